// The log, on the error stream. Formats are fmt's.
#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

namespace engine::log {

enum class Level {
    Debug,   ///< shown only when verbose
    Error,   ///< always shown
    Missing, ///< a picture, frame, sound or glyph that is not there; fails a test
};

using Sink = std::function<void(Level, std::string_view)>;

/// Sends every line to `sink`; an empty one restores the error stream.
void setSink(Sink sink);
void setVerbose(bool verbose);
void write(Level level, std::string_view line);

template <class... Args>
void debug(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::Debug, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void error(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// Reports a missing resource, once for each name.
void missing(std::string_view kind, std::string_view name);

} // namespace engine::log
