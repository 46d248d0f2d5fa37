// A temporary folder for the player's data.
#pragma once

#include <filesystem>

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

} // namespace rig
