// A logger for the standard output, and the mask for what no log may show.
#pragma once

#include <string_view>

namespace jolvak {

namespace ErrorLog {

/// Formats as printf does, cut to 2047 bytes, and follows it with a line that holds a carriage return.
[[gnu::format(printf, 1, 2)]] void Write_Console(const char* format, ...);
[[gnu::format(printf, 3, 4)]] void Write_Console(int, int, const char* format, ...);

} // namespace ErrorLog

/// Tells only whether there is a secret.
inline std::string_view masked(std::string_view secret) {
    return secret.empty() ? "" : "********";
}

} // namespace jolvak
