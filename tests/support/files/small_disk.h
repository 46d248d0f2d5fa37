// A file system of a few megabytes of its own, which a test can fill or make read-only.
#pragma once

#include <filesystem>
#include <string>

namespace rig {

/// Mounted while it lives, and the engine's writable directory. It needs the right to mount: a test that lacks it
/// skips, with `whyNot`.
class SmallDisk {
public:
    /// In a temporary folder of its own; copies what `from` holds, if anything, onto it.
    explicit SmallDisk(const std::filesystem::path& from = {}, int megabytes = 3);
    ~SmallDisk();
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool isMounted() const { return whyNot.empty(); }
    const std::filesystem::path& path() const { return mountPoint; }

    /// Leaves `spare` bytes free.
    void fill(std::size_t spare = 0);
    void makeRoom();
    /// Takes no writes at all from now on, or again all.
    void setReadOnly(bool readOnly);

    std::string whyNot;

private:
    std::filesystem::path mountPoint;
    std::filesystem::path before;
};

} // namespace rig
