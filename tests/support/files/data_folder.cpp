/*
 * Gives a test its own temporary folder as the engine's writable directory, set before the
 * settings load and withdrawn before the folder is deleted. Two free functions make pseudo-random
 * bytes and write bytes into an existing file.
 */
#include "tests/support/files/data_folder.h"

#include "engine/platform/files.h"
#include "engine/platform/settings.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

namespace rig {

DataFolder::DataFolder() {
    std::string name = (std::filesystem::temp_directory_path() / "jolvak-test-XXXXXX").string();
    // mkdtemp replaces the six X's in place, so name then holds the real path.
    if (!mkdtemp(name.data()))
        throw std::runtime_error("cannot make " + name);
    folder = name;
    engine::files::setWritableDirectory(folder);
    engine::settings().load();
}

DataFolder::~DataFolder() {
    engine::files::setWritableDirectory({});
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

std::string noise(std::size_t size) {
    std::string bytes(size, 0);
    std::ranges::generate(bytes, [] { return static_cast<char>(lrand48()); });
    return bytes;
}

void overwrite(const std::filesystem::path& file, long offset, std::string_view bytes) {
    // This mode needs an existing file and keeps its other bytes, where "w" would empty it.
    std::FILE* stream = std::fopen(file.c_str(), "r+b");
    if (!stream)
        throw std::runtime_error("cannot open " + file.string());
    const bool written =
        std::fseek(stream, offset, SEEK_SET) == 0 && std::fwrite(bytes.data(), 1, bytes.size(), stream) == bytes.size();
    std::fclose(stream);
    if (!written)
        throw std::runtime_error("cannot write into " + file.string());
}

} // namespace rig
