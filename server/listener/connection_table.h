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

/// Each connection waits from its accept, and again from each time that it gets somewhere (`advance`); whoever has
/// waited longest without getting anywhere gives way first. At the cap of one holder, its newcomer takes the place of
/// the one of its connections that has waited longest, of those whose handshake is not done, else of the others not
/// being answered. At the bound on all, the holders that hold the most give way first, each its own first as at its
/// cap, and of the holders that hold as many, the one whose first has waited longest: so a newcomer never gives way
/// while an older one that has got nowhere since is there. A holder that holds fewer than the newcomer's would never
/// gives way to it, and a connection that the server works for, in its handshake or its answer, never does.
class ConnectionTable {
public:
    enum class Stage {
        Silent,      ///< has said nothing yet
        Spoken,      ///< has said something, and its handshake is not done or its reply is written
        Handshaking, ///< has a turn of handshake: the server works for it, and it waits for nothing of its own
        Asking,      ///< its handshake is done, and its request is not whole
        Answering,   ///< its request is with the handler, or its reply on the way
    };

    struct Limits {
        std::size_t perHolder = 0;
        std::size_t bound = 0;
    };

    struct Admission {
        bool admitted = false;
        /// Taken out of the table to make room; the caller closes it.
        std::optional<ConnectionId> displaced;
    };

    explicit ConnectionTable(Limits limits) : limits(limits) {}

    /// Every id is greater than those before it. A newcomer comes in silent, and begins to wait.
    Admission admit(ConnectionId id, const Holder& holder);
    /// Of one that is in the table; nothing otherwise. Its wait goes on.
    void setStage(ConnectionId id, Stage stage);
    /// It has got somewhere, such as the whole of its hello or the end of its handshake: its wait begins again. Of one
    /// that is in the table; nothing otherwise.
    void advance(ConnectionId id);
    /// Nothing when it is not in the table.
    void remove(ConnectionId id);
    /// What gives way when the process runs out of files: the first to go of the holders that hold the most.
    std::optional<ConnectionId> firstToGo() const;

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
        void add(const Wait& wait, Stage stage);
        void drop(const Wait& wait, Stage stage);
    };
    struct Holding {
        std::size_t count = 0;
        Idle idle;
        /// `idle.firstToGo()`, as its level holds it.
        std::optional<Wait> first;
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
    };

    /// Of the holders that hold at least `least`, the heaviest first; then of the newcomer's own.
    std::optional<ConnectionId> firstToGo(std::size_t least, const Holding* own) const;
    /// The entry leaves its holder's idle ones, changes, and comes back: its level hears of the holder's new first.
    void change(ConnectionId id, const std::function<void(Entry&)>& how);
    /// The holding's first to go as its level holds it, once its idle ones have changed.
    void refresh(Holding& holding);
    /// The holding moves from the level of `from` connections to that of `to`, taking its first to go along.
    void move(const Holding& holding, std::size_t from, std::size_t to);

    const Limits limits;
    std::uint64_t events = 0;
    std::map<ConnectionId, Entry> entries;
    std::map<Holder, Holding> holdings;
    std::map<std::size_t, Level, std::greater<>> levels;
};

} // namespace server
