/*
 * Formats a printf-style message into a fixed buffer and prints it, with one writer behind both
 * public overloads.
 */
#include "host/error_log.h"

#include <cstdarg>
#include <cstdio>

namespace jolvak::ErrorLog {
namespace {

[[gnu::format(printf, 1, 0)]] void write(const char* format, std::va_list arguments) {
    char line[2048] = {};
    // Writes at most 2047 bytes and a closing zero, so a longer message is cut short.
    std::vsnprintf(line, sizeof line, format, arguments);
    std::printf("%s\r\n", line);
}

} // namespace

void Write_Console(const char* format, ...) {
    std::va_list arguments;
    va_start(arguments, format);
    write(format, arguments);
    va_end(arguments);
}

// The two leading integers do not reach the output.
void Write_Console(int, int, const char* format, ...) {
    std::va_list arguments;
    va_start(arguments, format);
    write(format, arguments);
    va_end(arguments);
}

} // namespace jolvak::ErrorLog
