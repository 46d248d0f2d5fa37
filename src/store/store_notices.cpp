#include "store/store_notices.h"

#include "engine/platform/files.h"

#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>

namespace jolvak {

DiskTrouble StoreNoticeRule::troubleOf(StoreNotice notice, FolderState folder) {
    if (notice == StoreNotice::Renewed)
        return DiskTrouble::Damaged;
    if (folder.isReadOnly)
        return DiskTrouble::ReadOnly;
    return folder.freeBytes < kRoom ? DiskTrouble::Full : DiskTrouble::Other;
}

bool StoreNoticeRule::stands(DiskTrouble trouble, FolderState folder) {
    switch (trouble) {
    case DiskTrouble::Full: return !folder.isReadOnly && folder.freeBytes < kRoom;
    case DiskTrouble::ReadOnly: return folder.isReadOnly;
    case DiskTrouble::Damaged:
    case DiskTrouble::Other: return true;
    }
    return true;
}

void StoreNoticeRule::raise(StoreNotice notice, FolderState folder) {
    const DiskTrouble trouble = troubleOf(notice, folder);
    const auto standing = std::ranges::find(causes, notice, &Cause::notice);
    if (standing != causes.end()) {
        // The same trouble again is the same cause, but for a damage, each of which is one of its own.
        if (standing->trouble == trouble && (trouble != DiskTrouble::Damaged || !standing->isTold))
            return;
        causes.erase(standing);
    }
    causes.push_back({notice, trouble});
}

void StoreNoticeRule::settle(FolderState folder) {
    std::erase_if(causes, [&](const Cause& cause) {
        return !stands(cause.trouble, folder) || (cause.trouble == DiskTrouble::Damaged && cause.isTold);
    });
}

std::optional<StoreNotice> StoreNoticeRule::take() {
    const auto waiting = std::ranges::find(causes, false, &Cause::isTold);
    if (waiting == causes.end())
        return std::nullopt;
    waiting->isTold = true;
    return waiting->notice;
}

void StoreNoticeRule::putBack(StoreNotice notice) {
    const auto told = std::ranges::find(causes, notice, &Cause::notice);
    if (told == causes.end() || !told->isTold)
        return;
    Cause cause = *told;
    cause.isTold = false;
    causes.erase(told);
    causes.insert(causes.begin(), cause);
}

namespace store_notices {
namespace {

StoreNoticeRule& rule() {
    static StoreNoticeRule notices;
    return notices;
}

} // namespace

void raise(StoreNotice notice) {
    rule().raise(notice, lookAtDataFolder());
}

void settle() {
    if (rule().hasCauses())
        rule().settle(lookAtDataFolder());
}

std::optional<StoreNotice> take() {
    return rule().take();
}

void putBack(StoreNotice notice) {
    rule().putBack(notice);
}

void reset() {
    rule() = {};
}

FolderState lookAtDataFolder() {
    const std::filesystem::path& folder = engine::files::writableDirectory();
    struct statvfs found {};
    if (statvfs(folder.c_str(), &found) != 0)
        return {};
    return {.isReadOnly = (found.f_flag & ST_RDONLY) != 0 || access(folder.c_str(), W_OK) != 0,
            .freeBytes = static_cast<std::uintmax_t>(found.f_bavail) * found.f_frsize};
}

} // namespace store_notices
} // namespace jolvak
