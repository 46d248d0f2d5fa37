#include "engine/platform/files.h"

#include "engine/base/clock.h"
#include "engine/base/log.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <fstream>
#include <functional>
#include <mutex>
#include <set>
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

bool syncFolderNow(const fs::path& folder) {
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0)
        return false;
    const bool synced = ::fsync(descriptor) == 0;
    ::close(descriptor);
    return synced;
}

/// Folders whose sync failed after a rename or removal in them. The main thread writes files, and a worker may too.
struct OwedSyncs {
    std::mutex mutex;
    std::set<fs::path> folders;
    std::function<bool(const fs::path&)> sync = syncFolderNow;
};

OwedSyncs& owedSyncs() {
    static OwedSyncs instance;
    return instance;
}

/// Before each change of a file, the folders that still owe a sync are synced again.
void syncOwedFolders() {
    OwedSyncs& owed = owedSyncs();
    const std::lock_guard lock(owed.mutex);
    std::erase_if(owed.folders, [&](const fs::path& folder) {
        if (!owed.sync(folder))
            return false;
        log::debug("{}: synced at last", folder.string());
        return true;
    });
}

fs::path folderOf(const fs::path& file) {
    return file.has_parent_path() ? file.parent_path() : fs::path(".");
}

bool owesSync(const fs::path& folder) {
    OwedSyncs& owed = owedSyncs();
    const std::lock_guard lock(owed.mutex);
    return owed.folders.contains(folder);
}

/// A rename or removal is only on the disk once its folder is. It has happened all the same, and the folder is
/// synced again soon, so a failed sync is no failed change: it is logged, tried once more, and then owed.
void syncFolderOf(const fs::path& file) {
    const fs::path folder = folderOf(file);
    OwedSyncs& owed = owedSyncs();
    const std::lock_guard lock(owed.mutex);
    if (owed.sync(folder) || owed.sync(folder)) {
        owed.folders.erase(folder);
        return;
    }
    const int failure = errno;
    if (owed.folders.insert(folder).second)
        log::error("{}: the folder cannot be synced ({}); it is tried again at the next change of a file",
                   folder.string(), std::strerror(failure));
}

/// The file's name with ".damaged-", the local date and time, and `suffix`; two in one second keep both.
fs::path asideName(const fs::path& file, std::string_view suffix) {
    const std::time_t now = clock::now();
    std::tm local{};
    localtime_r(&now, &local);
    char date[32];
    std::strftime(date, sizeof date, "%Y%m%d-%H%M%S", &local);
    const std::string stem = file.string() + ".damaged-" + date;
    fs::path aside = stem + std::string(suffix);
    for (int copy = 2; isFile(aside) && copy < 100; ++copy)
        aside = stem + "-" + std::to_string(copy) + std::string(suffix);
    return aside;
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
    syncOwedFolders();
    const std::string temporary = file.string() + ".new";
    const int descriptor = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (descriptor < 0)
        return false;
    const bool written = writeAll(descriptor, content) && ::fdatasync(descriptor) == 0;
    const bool closed = ::close(descriptor) == 0;
    if (!written || !closed || ::rename(temporary.c_str(), file.c_str()) != 0) {
        ::unlink(temporary.c_str());
        return false;
    }
    syncFolderOf(file);
    return true;
}

bool removeDurably(const fs::path& file) {
    syncOwedFolders();
    std::error_code error;
    fs::remove(file, error);
    if (error)
        return false;
    syncFolderOf(file);
    return true;
}

std::optional<fs::path> setAside(const fs::path& file) {
    const fs::path aside = asideName(file, {});
    syncOwedFolders();
    std::error_code error;
    fs::rename(file, aside, error);
    if (error)
        return std::nullopt;
    syncFolderOf(file);
    return aside;
}

std::optional<fs::path> keepAside(const fs::path& file, std::string_view suffix) {
    const fs::path aside = asideName(file, suffix);
    syncOwedFolders();
    if (::link(file.c_str(), aside.c_str()) != 0)
        return std::nullopt;
    syncFolderOf(file);
    return aside;
}

bool isSynced(const fs::path& file) {
    return !owesSync(folderOf(file));
}

bool renameDurably(const fs::path& from, const fs::path& to) {
    syncOwedFolders();
    if (!isSynced(from))
        return false;
    // A link is refused where the name is taken; one left by a crash between the two steps is the file itself.
    std::error_code ignored;
    if (::link(from.c_str(), to.c_str()) != 0 && (errno != EEXIST || !fs::equivalent(from, to, ignored)))
        return false;
    if (::unlink(from.c_str()) != 0)
        return false;
    syncFolderOf(from);
    return true;
}

void setFolderSync(std::function<bool(const fs::path&)> sync) {
    OwedSyncs& owed = owedSyncs();
    const std::lock_guard lock(owed.mutex);
    owed.sync = sync ? std::move(sync) : syncFolderNow;
}

} // namespace engine::files
