/*
 * Shares out a fixed number of turns, and at least one. `ask` grants a free turn or queues the id
 * under its holder, and `leave` passes a freed turn straight to the next in rotation, so that
 * `granted` stays full while anyone waits.
 */
#include "server/listener/turn_order.h"

#include <algorithm>

namespace server {

bool TurnOrder::ask(ConnectionId id, const Holder& holder) {
    // Hellos wait only while every turn is taken.
    if (granted.size() < std::max<std::size_t>(turns, 1)) {
        granted.insert(id);
        return true;
    }
    const auto [found, isNew] = queues.try_emplace(holder);
    if (isNew)
        found->second.inRotation = rotation.insert(rotation.end(), holder);
    found->second.hellos.push_back(id);
    waitsUnder.emplace(id, holder);
    return false;
}

std::optional<ConnectionId> TurnOrder::leave(ConnectionId id) {
    if (const auto waits = waitsUnder.find(id); waits != waitsUnder.end()) {
        const auto queue = queues.find(waits->second);
        std::erase(queue->second.hellos, id);
        // One that was still waiting frees no turn. A holder with none left goes out of the
        // rotation, since the code below takes the front holder's first hello unchecked.
        if (queue->second.hellos.empty()) {
            rotation.erase(queue->second.inRotation);
            queues.erase(queue);
        }
        waitsUnder.erase(waits);
        return std::nullopt;
    }
    if (granted.erase(id) == 0 || rotation.empty())
        return std::nullopt;
    const auto queue = queues.find(rotation.front());
    const ConnectionId next = queue->second.hellos.front();
    queue->second.hellos.pop_front();
    waitsUnder.erase(next);
    // Served once this round, it goes behind those that wait.
    if (queue->second.hellos.empty()) {
        rotation.pop_front();
        queues.erase(queue);
    } else {
        // Splicing moves the node itself, so `inRotation` stays valid. With 1 and 2 waiting for A,
        // and 3 for B, the turns go 1, 3, 2.
        rotation.splice(rotation.end(), rotation, queue->second.inRotation);
    }
    granted.insert(next);
    return next;
}

} // namespace server
