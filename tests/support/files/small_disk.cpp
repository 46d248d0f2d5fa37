/*
 * Mounts a tmpfs of limited size on a new temporary folder and makes it the engine's writable
 * directory, restoring the previous one at the end. If mounting fails, whyNot gives the reason and
 * the engine's directory is left as it was.
 */
#include "tests/support/files/small_disk.h"

#include "engine/platform/files.h"

#include <fmt/core.h>
#include <sys/mount.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

namespace rig {

SmallDisk::SmallDisk(const std::filesystem::path& from, int megabytes) : before(engine::files::writableDirectory()) {
    std::string name = (std::filesystem::temp_directory_path() / "jolvak-disk-XXXXXX").string();
    if (!mkdtemp(name.data()))
        throw std::runtime_error("cannot make " + name);
    mountPoint = name;
    const std::string size = fmt::format("size={}m", megabytes);
    if (::mount("tmpfs", mountPoint.c_str(), "tmpfs", 0, size.c_str()) != 0) {
        whyNot = std::string("cannot mount a file system here: ") + std::strerror(errno);
        return;
    }
    if (!from.empty())
        std::filesystem::copy(from, mountPoint, std::filesystem::copy_options::recursive);
    engine::files::setWritableDirectory(mountPoint);
}

SmallDisk::~SmallDisk() {
    if (isMounted()) {
        // The engine leaves the disk before it is detached.
        engine::files::setWritableDirectory(before);
        ::umount2(mountPoint.c_str(), MNT_DETACH);
    }
    std::error_code ignored;
    // Unlike remove_all, this deletes only an empty folder.
    std::filesystem::remove(mountPoint, ignored);
}

void SmallDisk::fill(std::size_t spare) {
    const std::filesystem::path filler = mountPoint / "filler";
    std::FILE* stream = std::fopen(filler.c_str(), "a");
    const std::string block(4096, 'f');
    // Flushing after each block makes a full disk show at once, not later from the buffer.
    while (std::fwrite(block.data(), 1, block.size(), stream) == block.size() && std::fflush(stream) == 0) {
    }
    std::fclose(stream);
    // Cutting the filler's end frees the space. spare must not exceed the filler's size, or the
    // subtraction wraps.
    std::filesystem::resize_file(filler, std::filesystem::file_size(filler) - spare);
}

void SmallDisk::makeRoom() {
    std::filesystem::remove(mountPoint / "filler");
}

void SmallDisk::setReadOnly(bool readOnly) {
    // A remount keeps the files, and without MS_RDONLY it allows writing again.
    const unsigned long flags = readOnly ? MS_REMOUNT | MS_RDONLY : MS_REMOUNT;
    if (::mount("tmpfs", mountPoint.c_str(), "tmpfs", flags, nullptr) != 0)
        throw std::runtime_error(std::string("cannot remount: ") + std::strerror(errno));
}

} // namespace rig
