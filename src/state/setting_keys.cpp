/*
 * Builds the numbered setting keys, and writes one value at a time with a flush of the store
 * straight after it.
 */
#include "state/setting_keys.h"

#include "engine/platform/settings.h"

#include <fmt/core.h>

namespace jolvak::setting {

// Two digits at least, padded with zeros: step 3 gives "IsTuto03", step 10 "IsTuto10".
std::string tutorialStep(int step) {
    return fmt::format("IsTuto{:02}", step);
}

std::string testHero(int heroCode) {
    return fmt::format("isTestHero{:02}", heroCode);
}

void saveBool(std::string_view key, bool value) {
    engine::settings().setBool(key, value);
    engine::settings().flush();
}

void saveInteger(std::string_view key, int value) {
    engine::settings().setInteger(key, value);
    engine::settings().flush();
}

void saveString(std::string_view key, std::string_view value) {
    engine::settings().setString(key, value);
    engine::settings().flush();
}

} // namespace jolvak::setting
