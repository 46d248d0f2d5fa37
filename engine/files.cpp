/*
 * Resolves resource names to files, and replaces, removes or renames files so that the change
 * outlasts a crash. The folders sit in one shared state without a lock, and find depends on the
 * setters having run before it. The functions that change files take whole paths and don't consult
 * that state. They report success only once the folder is synced as well, so a failure can also
 * mean that the change is visible but not yet sure to be on the disk.
 */
#include "engine/files.h"

#include "engine/clock.h"

#include <fcntl.h>
#include <unistd.h>

#include <ctime>
#include <fstream>
#include <sstream>

namespace engine::files {
namespace {

namespace fs = std::filesystem;

struct Directories {
    fs::path resources;
    std::vector<std::string> resolutions;
    fs::path writable;
};

Directories& directories() {
    static Directories instance;
    return instance;
}

bool isFile(const fs::path& path) {
    std::error_code ignored;
    // With an error code the call doesn't throw, and a path that cannot be examined counts as no
    // file.
    return fs::is_regular_file(path, ignored);
}

bool writeAll(int descriptor, std::string_view content) {
    // One write may take only part of the content: if 4 of 10 bytes went out, the next turn offers
    // the other 6.
    while (!content.empty()) {
        const ssize_t written = ::write(descriptor, content.data(), content.size());
        if (written <= 0)
            return false;
        content.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

/// A rename or removal is only on the disk once its folder is.
bool syncFolderOf(const fs::path& file) {
    // A bare file name has an empty parent path, which open would refuse, so the current folder
    // stands in.
    const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0)
        return false;
    const bool synced = ::fsync(descriptor) == 0;
    ::close(descriptor);
    return synced;
}

} // namespace

void setResourceDirectory(fs::path directory) {
    directories().resources = std::move(directory);
}

void setResolutionDirectories(std::vector<std::string> names) {
    directories().resolutions = std::move(names);
}

std::optional<fs::path> find(std::string_view name) {
    for (const std::string& resolution : directories().resolutions) {
        // The first match wins: with the resolutions "hd" and "sd", a file in hd hides its
        // namesakes in sd and in the resource directory itself.
        if (fs::path path = directories().resources / resolution / name; isFile(path))
            return path;
    }
    if (fs::path path = directories().resources / name; isFile(path))
        return path;
    return std::nullopt;
}

void setWritableDirectory(fs::path directory) {
    directories().writable = std::move(directory);
}

const fs::path& writableDirectory() {
    return directories().writable;
}

std::optional<std::string> read(const fs::path& file) {
    const std::ifstream stream(file, std::ios::binary);
    if (!stream)
        return std::nullopt;
    std::ostringstream content;
    // An empty file sets the fail bit of content, but str still gives an empty string, so the
    // caller can tell it from a file that would not open.
    content << stream.rdbuf();
    return std::move(content).str();
}

bool writeAtomically(const fs::path& file, std::string_view content) {
    // In the target's own folder, because rename replaces in one step only within one file system.
    const std::string temporary = file.string() + ".new";
    const int descriptor = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (descriptor < 0)
        return false;
    // The data must reach the disk before the rename, or a crash could leave the final name on
    // incomplete content.
    const bool written = writeAll(descriptor, content) && ::fdatasync(descriptor) == 0;
    const bool closed = ::close(descriptor) == 0;
    if (!written || !closed || ::rename(temporary.c_str(), file.c_str()) != 0) {
        ::unlink(temporary.c_str());
        return false;
    }
    return syncFolderOf(file);
}

bool removeDurably(const fs::path& file) {
    std::error_code error;
    // A file that is already gone is no error here, so removing it twice succeeds.
    fs::remove(file, error);
    return !error && syncFolderOf(file);
}

std::optional<fs::path> setAside(const fs::path& file) {
    const std::time_t now = clock::now();
    std::tm local{};
    localtime_r(&now, &local);
    char date[32];
    std::strftime(date, sizeof date, "%Y%m%d-%H%M%S", &local);
    fs::path aside = file.string() + ".damaged-" + date;
    // Two in one second keep both.
    for (int copy = 2; isFile(aside) && copy < 100; ++copy)
        aside = file.string() + ".damaged-" + date + "-" + std::to_string(copy);
    std::error_code error;
    fs::rename(file, aside, error);
    if (error || !syncFolderOf(file))
        return std::nullopt;
    return aside;
}

} // namespace engine::files
