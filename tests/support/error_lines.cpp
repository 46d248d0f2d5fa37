/*
 * Installs a log sink that copies error lines into a list, and replaces it with an empty one at
 * destruction.
 */
#include "tests/support/error_lines.h"

#include "engine/base/log.h"

namespace rig {

ErrorLines::ErrorLines() {
    engine::log::setSink([this](engine::log::Level level, std::string_view line) {
        if (level == engine::log::Level::Error)
            errors.emplace_back(line);
    });
}

ErrorLines::~ErrorLines() {
    engine::log::setSink({});
}

} // namespace rig
