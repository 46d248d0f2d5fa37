#include "server/listener/connection_table.h"

#include <algorithm>

namespace server {

std::optional<ConnectionTable::Wait> ConnectionTable::Idle::firstToGo() const {
    // Of one holder, one whose handshake is not done loses the least, and a client that keeps reopening such ones
    // cannot push out a player behind the same address who is halfway through his request.
    if (!arriving.empty())
        return *arriving.begin();
    if (!asking.empty())
        return *asking.begin();
    return std::nullopt;
}

void ConnectionTable::Idle::add(const Wait& wait, Stage stage) {
    if (stage == Stage::Silent || stage == Stage::Spoken)
        arriving.insert(wait);
    else if (stage == Stage::Asking)
        asking.insert(wait);
}

void ConnectionTable::Idle::drop(const Wait& wait, Stage stage) {
    if (stage == Stage::Silent || stage == Stage::Spoken)
        arriving.erase(wait);
    else if (stage == Stage::Asking)
        asking.erase(wait);
}

ConnectionTable::Admission ConnectionTable::admit(ConnectionId id, const Holder& holder) {
    const auto own = holdings.find(holder);
    const Holding* const holding = own == holdings.end() ? nullptr : &own->second;
    const std::size_t holds = holding ? holding->count : 0;
    const std::size_t cap = std::max<std::size_t>(limits.perHolder, 1);
    Admission admission{.admitted = true, .displaced = std::nullopt};
    if (holds >= cap || entries.size() >= limits.bound) {
        if (holds >= cap) {
            if (const std::optional<Wait> first = holding->idle.firstToGo())
                admission.displaced = first->second;
        } else {
            admission.displaced = firstToGo(holds + 1, holding);
        }
        if (!admission.displaced)
            return {};
        remove(*admission.displaced);
    }
    Holding& entered = holdings[holder];
    move(entered, entered.count, entered.count + 1);
    ++entered.count;
    const Entry& entry = entries.emplace(id, Entry{holder, Stage::Silent, ++events}).first->second;
    entered.idle.add({entry.since, id}, entry.stage);
    refresh(entered);
    return admission;
}

void ConnectionTable::setStage(ConnectionId id, Stage stage) {
    change(id, [&](Entry& entry) { entry.stage = stage; });
}

void ConnectionTable::advance(ConnectionId id) {
    change(id, [&](Entry& entry) { entry.since = ++events; });
}

void ConnectionTable::change(ConnectionId id, const std::function<void(Entry&)>& how) {
    const auto found = entries.find(id);
    if (found == entries.end())
        return;
    Entry& entry = found->second;
    Holding& holding = holdings.at(entry.holder);
    holding.idle.drop({entry.since, id}, entry.stage);
    how(entry);
    holding.idle.add({entry.since, id}, entry.stage);
    refresh(holding);
}

void ConnectionTable::remove(ConnectionId id) {
    const auto found = entries.find(id);
    if (found == entries.end())
        return;
    const auto own = holdings.find(found->second.holder);
    Holding& holding = own->second;
    holding.idle.drop({found->second.since, id}, found->second.stage);
    entries.erase(found);
    refresh(holding);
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
        if (!level.firsts.empty())
            return level.firsts.begin()->second;
    }
    if (const std::optional<Wait> first = own ? own->idle.firstToGo() : std::nullopt)
        return first->second;
    return std::nullopt;
}

void ConnectionTable::refresh(Holding& holding) {
    const std::optional<Wait> first = holding.idle.firstToGo();
    if (first == holding.first)
        return;
    Level& level = levels.at(holding.count);
    if (holding.first)
        level.firsts.erase(*holding.first);
    if (first)
        level.firsts.insert(*first);
    holding.first = first;
}

void ConnectionTable::move(const Holding& holding, std::size_t from, std::size_t to) {
    if (from > 0) {
        Level& level = levels.at(from);
        if (holding.first)
            level.firsts.erase(*holding.first);
        if (--level.holders == 0)
            levels.erase(from);
    }
    if (to > 0) {
        Level& level = levels[to];
        ++level.holders;
        if (holding.first)
            level.firsts.insert(*holding.first);
    }
}

} // namespace server
