// Who goes next where the server shares out a few turns (of handshake, of a handler), as plain data: a queue of those
// waiting for each holder, served in rotation.
#pragma once

#include "server/listener/connection_table.h"

#include <cstddef>
#include <deque>
#include <list>
#include <map>
#include <optional>
#include <unordered_map>
#include <unordered_set>

namespace server {

/// A holder's connections wait in the order they came, and the holders with some waiting take one turn each in the
/// order they began to wait, so that one with many waiting is served once a round, as is a newcomer behind them.
class TurnOrder {
public:
    explicit TurnOrder(std::size_t turns) : turns(turns) {}

    /// Whether `id` has a turn at once; otherwise it waits behind the hellos of its holder.
    bool ask(ConnectionId id, const Holder& holder);
    /// Its turn is over, or it is gone: out of the order it goes. Returns the one whose turn comes now, if any.
    std::optional<ConnectionId> leave(ConnectionId id);

    std::size_t taken() const { return granted.size(); }
    std::size_t waiting() const { return waitsUnder.size(); }

private:
    struct Queue {
        std::deque<ConnectionId> hellos;
        std::list<Holder>::iterator inRotation;
    };

    const std::size_t turns;
    std::unordered_set<ConnectionId> granted;
    std::unordered_map<ConnectionId, Holder> waitsUnder;
    std::map<Holder, Queue> queues;
    /// The holders with hellos waiting, the next to be served first.
    std::list<Holder> rotation;
};

} // namespace server
