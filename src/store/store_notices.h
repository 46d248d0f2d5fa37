// What the local store has to tell the player about the disk, kept until a screen that can tell it takes it, and told
// once for each cause.
#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace jolvak {

enum class StoreNotice {
    Renewed,          ///< a damaged file was set aside and made afresh
    PurchaseInMemory, ///< a paid purchase could be written nowhere
    NotWritable,      ///< the file takes no writes, for want of room or of the right to write
};

/// The data folder as a look finds it.
struct FolderState {
    bool isReadOnly = false;
    std::uintmax_t freeBytes = UINTMAX_MAX;
};

/// The rule, as plain data. A cause is a notice that the store has met: it is told once while it stands, however
/// often the store meets it again (each retry does). A failure to write stands until the store has overcome it (written
/// what it failed to, or has nothing left to write) on a folder that has room and takes writes: only then is it told
/// again when it comes back, so that a folder that has room for a moment, or a write that a disk at its edge still
/// takes, tells nothing more. One overcome before it is told is not told. A damage is an event: each is told once. A
/// notice counts as told once the player has closed it; one that left the screen otherwise, under a pop-up or with the
/// lobby, waits again. Some notices tell of another's cause too, which is then not told apart.
class StoreNoticeRule {
public:
    /// A disk with less free than this counts as full: a write of the store needs some room, and a disk at the edge
    /// must not clear and come back at every write.
    static constexpr std::uintmax_t kRoom = std::uintmax_t{1} << 20;

    static bool hasRoom(FolderState folder) { return !folder.isReadOnly && folder.freeBytes >= kRoom; }

    /// The store has met the notice's cause, again or anew.
    void raise(StoreNotice notice);
    /// The store has written what the notice's failure kept from the disk, or has nothing left to write.
    void overcome(StoreNotice notice);
    /// Forgets the causes that have ended.
    void settle(FolderState folder);
    /// The oldest that waits, which is shown from now on.
    std::optional<StoreNotice> take();
    /// The player has closed it.
    void seen(StoreNotice notice);
    /// Those shown that the player has not closed wait again, first.
    void putBackShown();
    bool hasCauses() const { return !causes.empty(); }

private:
    enum class Telling { Waiting, Shown, Seen };
    struct Cause {
        StoreNotice notice{};
        Telling telling = Telling::Waiting;
        bool isOvercome = false;
    };

    bool hasEnded(const Cause& cause, FolderState folder) const;
    bool isToldWithAnother(StoreNotice notice) const;

    /// While the first stands, its notice tells of the second too: a purchase that no file takes says that the folder
    /// takes no writes, and a second notice would tell the player of the same folder twice.
    static constexpr std::pair<StoreNotice, StoreNotice> kToldWith[] = {
        {StoreNotice::PurchaseInMemory, StoreNotice::NotWritable},
    };

    std::vector<Cause> causes; ///< at most one for each notice, in the order raised
};

namespace store_notices {

void raise(StoreNotice notice);
void overcome(StoreNotice notice);
/// Looks at the data folder, when a cause stands.
void settle();
std::optional<StoreNotice> take();
void seen(StoreNotice notice);
void putBackShown();
void reset();
/// Of the engine's writable folder. A folder that cannot be looked at shows no trouble.
FolderState lookAtDataFolder();

} // namespace store_notices
} // namespace jolvak
