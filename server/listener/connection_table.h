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

namespace server {

/// Handed out in the order of the accepts, so that a smaller one is older.
using ConnectionId = std::uint64_t;
/// What the limits count a connection under, as `connectionHolder` writes it.
using Holder = std::string;

/// At the cap of one holder, its newcomer takes the place of its oldest silent connection, else of its oldest that is
/// not being answered. At the bound on all, the holders that hold the most give way first, and of those that hold as
/// many, the oldest silent connection of any of them, else the oldest not being answered of any; a holder that holds
/// fewer than the newcomer's would never gives way to it, and a connection that is being answered never does.
class ConnectionTable {
public:
    enum class Stage {
        Silent,    ///< has said nothing yet
        Spoken,    ///< has said something, and is not being answered
        Answering, ///< its request is with the handler, or its reply on the way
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

    /// Every id is greater than those before it. A newcomer comes in silent.
    Admission admit(ConnectionId id, const Holder& holder);
    /// Of one that is in the table; nothing otherwise.
    void setStage(ConnectionId id, Stage stage);
    /// Nothing when it is not in the table.
    void remove(ConnectionId id);
    /// What gives way when the process runs out of files: the first to go of the holders that hold the most.
    std::optional<ConnectionId> firstToGo() const;

    bool contains(ConnectionId id) const { return entries.contains(id); }
    std::size_t size() const { return entries.size(); }
    std::size_t holds(const Holder& holder) const;

private:
    /// Of one holder, or of all the holders that hold as many: who may give way, oldest first.
    struct Idle {
        std::set<ConnectionId> silent;
        std::set<ConnectionId> spoken;

        std::optional<ConnectionId> firstToGo() const;
        void add(ConnectionId id, Stage stage);
        void drop(ConnectionId id, Stage stage);
    };
    struct Holding {
        std::size_t count = 0;
        Idle idle;
    };
    struct Level {
        std::size_t holders = 0;
        Idle idle;
    };
    struct Entry {
        Holder holder;
        Stage stage = Stage::Silent;
    };

    /// Of the holders that hold at least `least`, the heaviest first; then of the newcomer's own.
    std::optional<ConnectionId> firstToGo(std::size_t least, const Holding* own) const;
    /// The holding moves from the level of `from` connections to that of `to`, taking its idle ones along.
    void move(const Holding& holding, std::size_t from, std::size_t to);

    const Limits limits;
    std::map<ConnectionId, Entry> entries;
    std::map<Holder, Holding> holdings;
    std::map<std::size_t, Level, std::greater<>> levels;
};

} // namespace server
