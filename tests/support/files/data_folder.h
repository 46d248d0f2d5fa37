// A temporary folder for the player's data.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace rig {

/// While it lives it is the engine's writable directory, with empty settings.
class DataFolder {
public:
    DataFolder();
    ~DataFolder();
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;

    const std::filesystem::path& path() const { return folder; }

private:
    std::filesystem::path folder;
};

/// Bytes of `lrand48`, which a test may seed.
std::string noise(std::size_t size);
/// Writes over the bytes of a file from `offset` on, as a faulty disk does.
void overwrite(const std::filesystem::path& file, long offset, std::string_view bytes);

} // namespace rig
