// The log's error lines, kept for a test to look at.
#pragma once

#include <string>
#include <vector>

namespace rig {

/// While it lives, it takes the log's lines and keeps those of errors.
class ErrorLines {
public:
    ErrorLines();
    ~ErrorLines();
    ErrorLines(const ErrorLines&) = delete;
    ErrorLines& operator=(const ErrorLines&) = delete;

    const std::vector<std::string>& lines() const { return errors; }

private:
    std::vector<std::string> errors;
};

} // namespace rig
