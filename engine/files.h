// Where resources are read from and where the player's data is written.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::files {

void setResourceDirectory(std::filesystem::path directory);

/// Sub-folders of the resource directory in which a name is looked for first, in this order.
void setResolutionDirectories(std::vector<std::string> directories);

/// The file that a resource name stands for, if there is one.
std::optional<std::filesystem::path> find(std::string_view name);

void setWritableDirectory(std::filesystem::path directory);
const std::filesystem::path& writableDirectory();

std::optional<std::string> read(const std::filesystem::path& file);

/// Replaces the file in one step, readable by its owner only: a crash leaves the old content or the new.
bool writeAtomically(const std::filesystem::path& file, std::string_view content);

} // namespace engine::files
