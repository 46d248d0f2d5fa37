/*
 * Keeps the causes that stand, each moving from waiting to shown to seen, and picks the next one
 * to tell. Raising and overcoming change the list without a look at the disk; `settle` weighs it
 * against the state of the data folder and drops what has ended. The free functions work on one
 * rule shared by the whole program, and settling an empty list does not touch the disk.
 */
#include "store/store_notices.h"

#include "engine/platform/files.h"

#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>

namespace jolvak {

void StoreNoticeRule::raise(StoreNotice notice) {
    const auto standing = std::ranges::find(causes, notice, &Cause::notice);
    if (standing == causes.end()) {
        causes.push_back({notice});
        return;
    }
    // Each damage is one of its own; any other failure is the same cause again, which has not ended.
    if (notice == StoreNotice::Renewed && standing->telling != Telling::Waiting) {
        // The new damage goes to the back as Waiting, so a late `seen` meant for the old notice
        // does not mark it as told.
        causes.erase(standing);
        causes.push_back({notice});
        return;
    }
    // The telling stays as it was: a failure that returns before its cause was dropped is not told
    // a second time.
    standing->isOvercome = false;
}

void StoreNoticeRule::overcome(StoreNotice notice) {
    const auto standing = std::ranges::find(causes, notice, &Cause::notice);
    if (standing == causes.end())
        return;
    // What is no longer so is not told; what the player has been told ends only on a folder with room.
    if (standing->telling == Telling::Waiting)
        causes.erase(standing);
    else
        standing->isOvercome = true;
}

bool StoreNoticeRule::hasEnded(const Cause& cause, FolderState folder) const {
    // Overcoming and the folder's state play no part for a damage; the player's closing it is
    // enough.
    if (cause.notice == StoreNotice::Renewed)
        return cause.telling == Telling::Seen;
    return cause.isOvercome && hasRoom(folder);
}

void StoreNoticeRule::settle(FolderState folder) {
    // What the player heard of with a notice that ends has been told.
    for (const auto& [telling, told] : kToldWith) {
        // Take a seen and overcome PurchaseInMemory beside a waiting NotWritable: on a folder with
        // room the second becomes Seen, though it was never shown itself.
        const auto ending = std::ranges::find(causes, telling, &Cause::notice);
        const auto with = std::ranges::find(causes, told, &Cause::notice);
        if (ending != causes.end() && with != causes.end() && ending->telling == Telling::Seen &&
            hasEnded(*ending, folder))
            with->telling = Telling::Seen;
    }
    // Must follow the loop, which needs the ending cause still in the list. A cause just marked
    // Seen stays, untold, until it is overcome too.
    std::erase_if(causes, [&](const Cause& cause) { return hasEnded(cause, folder); });
}

bool StoreNoticeRule::isToldWithAnother(StoreNotice notice) const {
    // The first of a pair holds the second back in whatever state it is, even Seen, for as long as
    // it is listed.
    return std::ranges::any_of(kToldWith, [&](const auto& pair) {
        return pair.second == notice && std::ranges::find(causes, pair.first, &Cause::notice) != causes.end();
    });
}

std::optional<StoreNotice> StoreNoticeRule::take() {
    const auto waiting = std::ranges::find_if(causes, [&](const Cause& cause) {
        return cause.telling == Telling::Waiting && !isToldWithAnother(cause.notice);
    });
    if (waiting == causes.end())
        return std::nullopt;
    waiting->telling = Telling::Shown;
    return waiting->notice;
}

void StoreNoticeRule::seen(StoreNotice notice) {
    const auto shown = std::ranges::find(causes, notice, &Cause::notice);
    if (shown != causes.end() && shown->telling == Telling::Shown)
        shown->telling = Telling::Seen;
}

void StoreNoticeRule::putBackShown() {
    // Has to come before the loop, which wipes out the mark that it sorts by. With A waiting, B
    // shown and C waiting, the order becomes B, A, C.
    std::stable_partition(causes.begin(), causes.end(),
                          [](const Cause& cause) { return cause.telling == Telling::Shown; });
    for (Cause& cause : causes) {
        if (cause.telling == Telling::Shown)
            cause.telling = Telling::Waiting;
    }
}

namespace store_notices {
namespace {

StoreNoticeRule& rule() {
    static StoreNoticeRule notices;
    return notices;
}

} // namespace

void raise(StoreNotice notice) {
    rule().raise(notice);
}

void overcome(StoreNotice notice) {
    rule().overcome(notice);
}

void settle() {
    if (rule().hasCauses())
        rule().settle(lookAtDataFolder());
}

std::optional<StoreNotice> take() {
    return rule().take();
}

void seen(StoreNotice notice) {
    rule().seen(notice);
}

void putBackShown() {
    rule().putBackShown();
}

void reset() {
    rule() = {};
}

FolderState lookAtDataFolder() {
    const std::filesystem::path& folder = engine::files::writableDirectory();
    struct statvfs found {};
    // The defaults are writable with boundless room, so a failed look does not keep an overcome
    // failure standing.
    if (statvfs(folder.c_str(), &found) != 0)
        return {};
    // The cast widens the block count before the multiplication, which could overflow where both
    // fields are 32 bits wide.
    return {.isReadOnly = (found.f_flag & ST_RDONLY) != 0 || access(folder.c_str(), W_OK) != 0,
            .freeBytes = static_cast<std::uintmax_t>(found.f_bavail) * found.f_frsize};
}

} // namespace store_notices
} // namespace jolvak
