// What every stage of the baker needs: errors that say where, files, and work spread over threads.
#pragma once

#include <fmt/core.h>
#include <json/value.h>

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace baker {

namespace fs = std::filesystem;

template <typename... Args>
[[noreturn]] void fail(fmt::format_string<Args...> format, Args&&... args) {
    throw std::runtime_error(fmt::format(format, std::forward<Args>(args)...));
}

/// Runs `work`; an error from it gains `where` as a prefix.
template <typename Work>
auto within(std::string_view where, Work&& work) {
    try {
        return work();
    } catch (const std::exception& error) {
        fail("{}: {}", where, error.what());
    }
}

std::string readFile(const fs::path& file);
void writeFile(const fs::path& file, std::string_view content);
/// Comments are allowed; a key given twice is an error.
Json::Value readJson(const fs::path& file);
/// Sorted, so that baking is repeatable. A missing folder has no files.
std::vector<fs::path> filesUnder(const fs::path& folder, std::string_view extension = {});
/// A source named from the file `from`: beside that file, or else under `artRoot`.
fs::path locate(const std::string& name, const fs::path& from, const fs::path& artRoot);

std::vector<std::string> split(std::string_view text, char separator);

/// Calls `work` with 0 to `count` - 1 on all cores, and then throws the errors of all calls as one.
void inParallel(size_t count, const std::function<void(size_t)>& work);

} // namespace baker
