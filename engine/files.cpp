#include "engine/files.h"

#include <fcntl.h>
#include <unistd.h>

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
    return fs::is_regular_file(path, ignored);
}

bool writeAll(int descriptor, std::string_view content) {
    while (!content.empty()) {
        const ssize_t written = ::write(descriptor, content.data(), content.size());
        if (written <= 0)
            return false;
        content.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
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
    content << stream.rdbuf();
    return std::move(content).str();
}

bool writeAtomically(const fs::path& file, std::string_view content) {
    const std::string temporary = file.string() + ".new";
    const int descriptor = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (descriptor < 0)
        return false;
    const bool written = writeAll(descriptor, content) && ::fdatasync(descriptor) == 0;
    ::close(descriptor);
    return written && ::rename(temporary.c_str(), file.c_str()) == 0;
}

} // namespace engine::files
