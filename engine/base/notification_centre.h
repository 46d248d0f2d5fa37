// Named notifications, delivered at once to whoever observes the name.
#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class NotificationCentre {
public:
    using CallBack = std::function<void(const std::any& payload)>;

    /// One call-back for each observer and name. The observer removes itself before it dies.
    void addObserver(const void* observer, std::string_view name, CallBack callBack);
    void removeAllObservers(const void* observer);

    void postNotification(std::string_view name, const std::any& payload = {});

private:
    struct Entry {
        const void* observer;
        std::string name;
        CallBack callBack;
    };

    std::vector<std::shared_ptr<Entry>> entries;
};

NotificationCentre& notificationCentre();

} // namespace engine
