// Where resources are read from and where the player's data is written.
#pragma once

#include <filesystem>
#include <functional>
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

// A rename or removal is synced to the disk with its folder. Should that sync fail, the change has still happened:
// it is logged, and the folder is synced again before the next change of any file.

/// Replaces the file in one step, readable by its owner only: a crash or a power cut leaves the old content or the new.
/// True once the new content is in place.
bool writeAtomically(const std::filesystem::path& file, std::string_view content);
/// True when the file is gone. A missing file is no failure.
bool removeDurably(const std::filesystem::path& file);
/// Renames a damaged file to its name with ".damaged-" and the local date and time, and keeps it. Gives the new name.
std::optional<std::filesystem::path> setAside(const std::filesystem::path& file);
/// Gives the file a second name, the one that `setAside` would give it and then `suffix`, and leaves it in place: the
/// bytes stay under that name when the file is later replaced. Gives the new name.
std::optional<std::filesystem::path> keepAside(const std::filesystem::path& file, std::string_view suffix);

/// Whether the renames and removals in the file's folder are known to be on the disk: none of its syncs is owed.
bool isSynced(const std::filesystem::path& file);
/// Gives the file a second name and takes away its first, never in place of a file that holds the new name already. It
/// is done only once the folder's earlier changes are on the disk, so that what made the rename safe is there before
/// it; false, and the file left as it was, when they cannot be. A crash leaves it under either name, or both.
bool renameDurably(const std::filesystem::path& from, const std::filesystem::path& to);

/// Replaces the sync of a folder, as a disk whose syncs fail does; none restores the real one.
void setFolderSync(std::function<bool(const std::filesystem::path&)> sync);

} // namespace engine::files
