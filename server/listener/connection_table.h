// The open connections of a listener counted by holder, as plain data: whether a newcomer is let in, and which
// connection gives way to it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>

namespace server {

/// Handed out in the order of the accepts, so that a smaller one is older.
using ConnectionId = std::uint64_t;
/// What the limits count a connection under, as `connectionHolder` writes it.
using Holder = std::string;

/// Each connection waits from its accept, and again from each time that it gets somewhere (`advance`, `answered`): its
/// whole hello, the server's answer to it, its finished handshake. Whoever has waited longest without getting anywhere
/// gives way first, and only one that waits on its client can, once it has waited longer than every hello that the
/// server owes a turn or works on, and once its client has had a round of turns to reply to the server's answer. At the
/// cap of one holder, its newcomer takes the place of the one of its connections that has waited longest, of those
/// whose handshake is not done, else of the others not being answered, else of those whose round is not over, else of
/// those whose bytes or hellos wait for the server. At the
/// bound on all, the holders that hold the most give way first, each its own first as at its cap, and of the holders
/// that hold as many, the one whose first has waited longest: so a newcomer never gives way while an older one that has
/// got nowhere since is there. A holder that holds fewer than the newcomer's would never gives way to it, and a
/// connection that the server works for or owes work, its bytes unread, its whole hello waiting for a turn, in its
/// handshake or its answer, never does; nor does any at the bound while the server owes work to a round of them.
class ConnectionTable {
public:
    enum class Stage {
        Silent,      ///< has said nothing yet
        Unread,      ///< came with bytes that the server has not read yet: the server owes it work, not its client
        Spoken,      ///< has said something, and its handshake is not done or its reply is written
        Queued,      ///< its whole hello waits for a turn of handshake: the server owes it work, not its client
        Handshaking, ///< has a turn of handshake: the server works for it, and it waits for nothing of its own
        Asking,      ///< its handshake is done, and its request is not whole
        Answering,   ///< its request is with the handler, or its reply on the way
    };

    struct Limits {
        std::size_t perHolder = 0;
        std::size_t bound = 0;
        /// The turns of handshake that end after the server has answered a connection before it may give way to
        /// another holder's newcomer: its client's round to reply, counted by the server's own progress rather than
        /// by a clock. Fewer than the bound are taken, so that some place can always be freed or is being worked for.
        std::size_t round = 0;
    };

    struct Admission {
        bool admitted = false;
        /// Taken out of the table to make room; the caller closes it.
        std::optional<ConnectionId> displaced;
        /// Refused at the bound for want of room, not by its holder's cap nor by the rule among holders: it may come
        /// in once there is room.
        bool full = false;
    };

    explicit ConnectionTable(Limits limits);

    /// Every id is greater than those before it. A newcomer comes in silent, and begins to wait.
    Admission admit(ConnectionId id, const Holder& holder);
    /// Of one that is in the table; nothing otherwise. Its wait goes on.
    void setStage(ConnectionId id, Stage stage);
    /// It has got somewhere, such as the whole of its hello or the end of its handshake: its wait begins again. Of one
    /// that is in the table; nothing otherwise.
    void advance(ConnectionId id);
    /// Its turn of handshake is over, the server's answer written: it has got somewhere, and waits for its client,
    /// which has until `Limits::round` more turns are over before it may give way. Of one that is in the table; nothing
    /// otherwise.
    void answered(ConnectionId id);
    /// Nothing when it is not in the table.
    void remove(ConnectionId id);
    /// What gives way when the process runs out of files: the first to go of the holders that hold the most.
    std::optional<ConnectionId> firstToGo() const;
    /// How many newcomers the bound can take now, up to `most`: the places free, and those that could give way to them.
    /// While it is none, the server owes work to the oldest or is behind, and frees a place without any client's help.
    std::size_t room(std::size_t most) const;

    bool contains(ConnectionId id) const { return entries.contains(id); }
    std::size_t size() const { return entries.size(); }
    std::size_t holds(const Holder& holder) const;

private:
    /// When a connection began to wait, on the table's own count of events, and which: the smaller, the longer.
    using Wait = std::pair<std::uint64_t, ConnectionId>;

    /// Of one holder: who may give way, the longest waiting first.
    struct Idle {
        /// Silent or spoken.
        std::set<Wait> arriving;
        std::set<Wait> asking;

        std::optional<Wait> firstToGo() const;
        /// Whether it is one that may give way, and so was added or dropped.
        bool add(const Wait& wait, Stage stage);
        bool drop(const Wait& wait, Stage stage);
    };
    struct Holding {
        std::size_t count = 0;
        Idle idle;
        /// `idle.firstToGo()`, as its level holds it.
        std::optional<Wait> first;
        /// Those whose clients have their round to reply, and those whose bytes or hellos wait for the server: at its
        /// cap, its newcomer takes the place of the oldest of these, in this order, when none of its others may go, as
        /// the holder only competes with itself there.
        std::set<Wait> replying;
        std::set<Wait> waitingForTheServer;

        /// At its cap, or when its newcomer finds none of the others' to take: the first of its own to go.
        std::optional<ConnectionId> firstOfItsOwn() const;
    };
    /// Of the holders that hold as many: the first to go of each.
    struct Level {
        std::size_t holders = 0;
        std::set<Wait> firsts;
    };
    struct Entry {
        Holder holder;
        Stage stage = Stage::Silent;
        std::uint64_t since = 0;
        /// Until `answers` reaches this, its client has its round to reply.
        std::uint64_t answeredUntil = 0;
    };

    /// Of the holders that hold at least `least`, the heaviest first.
    std::optional<ConnectionId> firstToGo(std::size_t least) const;
    /// One that waits on its client gives way only once it has waited longer than every hello that the server owes a
    /// turn or works on: so one that has just got somewhere is not cut off while the server is behind.
    bool outwaitsTheQueue(const Wait& wait) const { return owed.empty() || wait < *owed.begin(); }
    /// While the server owes work to a round of connections, it makes no room by cutting one off: the newcomers wait
    /// for it to catch up, so that no client that it has answered waits behind more work of the server's than its
    /// round has turns.
    bool isBehind() const { return round > 0 && owed.size() >= round; }
    /// The entry goes into what its stage and its wait make it: owed work, answered, or one that may give way.
    void enter(ConnectionId id, const Entry& entry, Holding& holding);
    void quit(ConnectionId id, const Entry& entry, Holding& holding);
    /// The entry leaves its holder's idle ones, changes, and comes back: its level hears of the holder's new first.
    void change(ConnectionId id, const std::function<void(Entry&)>& how);
    /// The holding's first to go as its level holds it, once its idle ones have changed.
    void refresh(Holding& holding);
    /// The holding moves from the level of `from` connections to that of `to`, taking its first to go along.
    void move(const Holding& holding, std::size_t from, std::size_t to);

    const Limits limits;
    const std::size_t round;
    std::uint64_t events = 0;
    /// Turns of handshake over so far.
    std::uint64_t answers = 0;
    /// Of all holders, those that may give way, those whose whole hellos wait for a turn or have it, and those whose
    /// clients have their round to reply, by its end.
    std::set<Wait> giving;
    std::set<Wait> owed;
    std::set<std::pair<std::uint64_t, ConnectionId>> replying;
    std::map<ConnectionId, Entry> entries;
    std::map<Holder, Holding> holdings;
    std::map<std::size_t, Level, std::greater<>> levels;
};

} // namespace server
