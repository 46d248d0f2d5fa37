#include "engine/base/notification_centre.h"

#include <algorithm>

namespace engine {

NotificationCentre& notificationCentre() {
    // Never destroyed: an observer that outlives it, such as a node that an exit in mid-frame leaves, still removes
    // itself.
    static NotificationCentre& instance = *new NotificationCentre;
    return instance;
}

void NotificationCentre::addObserver(const void* observer, std::string_view name, CallBack callBack) {
    std::erase_if(entries, [&](const auto& entry) { return entry->observer == observer && entry->name == name; });
    entries.push_back(std::make_shared<Entry>(Entry{observer, std::string(name), std::move(callBack)}));
}

void NotificationCentre::removeAllObservers(const void* observer) {
    std::erase_if(entries, [&](const auto& entry) { return entry->observer == observer; });
}

void NotificationCentre::postNotification(std::string_view name, const std::any& payload) {
    // Over a copy: a call-back may add and remove observers.
    for (const auto& entry : std::vector(entries)) {
        if (entry->name == name && std::ranges::find(entries, entry) != entries.end())
            entry->callBack(payload);
    }
}

} // namespace engine
