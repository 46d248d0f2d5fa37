// What the local store has to tell the player about the disk, kept until a screen that can tell it takes it, and told
// once for each cause.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace jolvak {

enum class StoreNotice {
    Renewed,          ///< a damaged file was set aside and made afresh
    PurchaseInMemory, ///< a paid purchase could be written nowhere
    NotWritable,      ///< the file takes no writes, for want of room or of the right to write
};

/// Why the store gives a notice. A file that another process holds gives none: the game plays on and stores later.
enum class DiskTrouble {
    Damaged,  ///< an event: each damage is told, once
    Full,     ///< until the data folder has room again
    ReadOnly, ///< until it takes writes again
    Other,    ///< the folder shows nothing that could clear: told once in a launch
};

/// The data folder as a look finds it.
struct FolderState {
    bool isReadOnly = false;
    std::uintmax_t freeBytes = UINTMAX_MAX;
};

/// The rule, as plain data. A cause is a notice and its trouble: it is told once while it stands, however often the
/// store meets it again (each retry does), and told again only once it has cleared or changed and comes back. One that
/// clears before it is told is not told. The screens decide when a notice can be shown; one that was put in the way
/// of a dialog goes back to wait.
class StoreNoticeRule {
public:
    /// A disk with less free than this counts as full: a write of the store needs some room, and a disk at the edge
    /// must not clear and come back at every write.
    static constexpr std::uintmax_t kRoom = std::uintmax_t{1} << 20;

    static DiskTrouble troubleOf(StoreNotice notice, FolderState folder);
    /// Whether the folder still shows the trouble.
    static bool stands(DiskTrouble trouble, FolderState folder);

    /// The store has met the notice's cause, again or anew.
    void raise(StoreNotice notice, FolderState folder);
    /// Forgets the causes that the folder no longer shows, and the damages already told.
    void settle(FolderState folder);
    /// The oldest that waits, which is told from now on.
    std::optional<StoreNotice> take();
    /// Told, but a dialog came over it before the player saw it through: it waits again, first.
    void putBack(StoreNotice notice);
    bool hasCauses() const { return !causes.empty(); }

private:
    struct Cause {
        StoreNotice notice{};
        DiskTrouble trouble{};
        bool isTold = false;
    };

    std::vector<Cause> causes; ///< at most one for each notice, in the order raised
};

namespace store_notices {

/// The store has met the notice's cause; the data folder says which trouble it is.
void raise(StoreNotice notice);
/// Looks at the data folder again, when a cause stands.
void settle();
std::optional<StoreNotice> take();
void putBack(StoreNotice notice);
void reset();
/// Of the engine's writable folder. A folder that cannot be looked at shows no trouble.
FolderState lookAtDataFolder();

} // namespace store_notices
} // namespace jolvak
