#include "server/listener/connection_table.h"

#include <algorithm>

namespace server {

std::optional<ConnectionId> ConnectionTable::Idle::firstToGo() const {
    // One that has said nothing loses the least, and a client that keeps reopening silent ones cannot push out a
    // player behind the same address who is halfway through his request.
    if (!silent.empty())
        return *silent.begin();
    if (!spoken.empty())
        return *spoken.begin();
    return std::nullopt;
}

void ConnectionTable::Idle::add(ConnectionId id, Stage stage) {
    if (stage == Stage::Silent)
        silent.insert(id);
    else if (stage == Stage::Spoken)
        spoken.insert(id);
}

void ConnectionTable::Idle::drop(ConnectionId id, Stage stage) {
    if (stage == Stage::Silent)
        silent.erase(id);
    else if (stage == Stage::Spoken)
        spoken.erase(id);
}

ConnectionTable::Admission ConnectionTable::admit(ConnectionId id, const Holder& holder) {
    const auto own = holdings.find(holder);
    const Holding* const holding = own == holdings.end() ? nullptr : &own->second;
    const std::size_t holds = holding ? holding->count : 0;
    const std::size_t cap = std::max<std::size_t>(limits.perHolder, 1);
    Admission admission{.admitted = true, .displaced = std::nullopt};
    if (holds >= cap || entries.size() >= limits.bound) {
        admission.displaced = holds >= cap ? holding->idle.firstToGo() : firstToGo(holds + 1, holding);
        if (!admission.displaced)
            return {};
        remove(*admission.displaced);
    }
    Holding& entered = holdings[holder];
    move(entered, entered.count, entered.count + 1);
    ++entered.count;
    entries.emplace(id, Entry{holder, Stage::Silent});
    entered.idle.add(id, Stage::Silent);
    levels.at(entered.count).idle.add(id, Stage::Silent);
    return admission;
}

void ConnectionTable::setStage(ConnectionId id, Stage stage) {
    const auto found = entries.find(id);
    if (found == entries.end() || found->second.stage == stage)
        return;
    Holding& holding = holdings.at(found->second.holder);
    Idle& level = levels.at(holding.count).idle;
    holding.idle.drop(id, found->second.stage);
    level.drop(id, found->second.stage);
    found->second.stage = stage;
    holding.idle.add(id, stage);
    level.add(id, stage);
}

void ConnectionTable::remove(ConnectionId id) {
    const auto found = entries.find(id);
    if (found == entries.end())
        return;
    const auto own = holdings.find(found->second.holder);
    Holding& holding = own->second;
    holding.idle.drop(id, found->second.stage);
    levels.at(holding.count).idle.drop(id, found->second.stage);
    entries.erase(found);
    move(holding, holding.count, holding.count - 1);
    if (--holding.count == 0)
        holdings.erase(own);
}

std::optional<ConnectionId> ConnectionTable::firstToGo() const {
    return firstToGo(1, nullptr);
}

std::size_t ConnectionTable::holds(const Holder& holder) const {
    const auto found = holdings.find(holder);
    return found == holdings.end() ? 0 : found->second.count;
}

std::optional<ConnectionId> ConnectionTable::firstToGo(std::size_t least, const Holding* own) const {
    // No holder is cut off for another that would then hold more than it; the newcomer's own gives way last, and
    // when none can, the newcomer is refused.
    for (const auto& [count, level] : levels) {
        if (count < least)
            break;
        if (const std::optional<ConnectionId> idle = level.idle.firstToGo())
            return idle;
    }
    return own ? own->idle.firstToGo() : std::nullopt;
}

void ConnectionTable::move(const Holding& holding, std::size_t from, std::size_t to) {
    if (from > 0) {
        Level& level = levels.at(from);
        for (const ConnectionId id : holding.idle.silent)
            level.idle.silent.erase(id);
        for (const ConnectionId id : holding.idle.spoken)
            level.idle.spoken.erase(id);
        if (--level.holders == 0)
            levels.erase(from);
    }
    if (to > 0) {
        Level& level = levels[to];
        ++level.holders;
        level.idle.silent.insert(holding.idle.silent.begin(), holding.idle.silent.end());
        level.idle.spoken.insert(holding.idle.spoken.begin(), holding.idle.spoken.end());
    }
}

} // namespace server
