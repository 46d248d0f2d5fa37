/*
 * Files connections in ordered sets, so that the one to give way is found at a set's beginning
 * rather than by a scan. A change goes one way: `quit` takes the entry out under its old keys, the
 * entry changes, `enter` files it under its new ones, and `refresh` passes its holder's new first
 * on to `levels`, where `admit` looks among the heaviest holders. Waits are ticks of `events`, not
 * times, so no two entries share one. Nothing here locks, so calls must not overlap.
 */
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

// False tells `enter` to leave `giving` alone, which so stays the union of all holders' idle sets.
bool ConnectionTable::Idle::add(const Wait& wait, Stage stage) {
    if (stage == Stage::Silent || stage == Stage::Spoken)
        return arriving.insert(wait).second;
    if (stage == Stage::Asking)
        return asking.insert(wait).second;
    return false;
}

// The stage must be the one the wait was added under, as it picks the set to search.
bool ConnectionTable::Idle::drop(const Wait& wait, Stage stage) {
    if (stage == Stage::Silent || stage == Stage::Spoken)
        return arriving.erase(wait) > 0;
    if (stage == Stage::Asking)
        return asking.erase(wait) > 0;
    return false;
}

std::optional<ConnectionId> ConnectionTable::Holding::firstOfItsOwn() const {
    if (const std::optional<Wait> first = idle.firstToGo())
        return first->second;
    if (!replying.empty())
        return replying.begin()->second;
    if (!waitingForTheServer.empty())
        return waitingForTheServer.begin()->second;
    // A holder whose only connection is `Handshaking` ends here, and `admit` then refuses its
    // newcomer at the cap.
    return std::nullopt;
}

// A bound of 10 with a round of 20 gives 9. A bound of 0 or 1 gives 0, which turns `isBehind` off
// and lets an answered connection give way at once.
ConnectionTable::ConnectionTable(Limits limits)
    : limits(limits), round(std::min(limits.round, std::max<std::size_t>(limits.bound, 1) - 1)) {}

ConnectionTable::Admission ConnectionTable::admit(ConnectionId id, const Holder& holder) {
    const auto own = holdings.find(holder);
    const Holding* const holding = own == holdings.end() ? nullptr : &own->second;
    const std::size_t holds = holding ? holding->count : 0;
    const std::size_t cap = std::max<std::size_t>(limits.perHolder, 1);
    Admission admission{.admitted = true, .displaced = std::nullopt};
    if (holds >= cap || entries.size() >= limits.bound) {
        if (holds >= cap) {
            admission.displaced = holding->firstOfItsOwn();
        } else {
            // Another holder's gives way only while it waits on its client and the server is not behind; else the
            // newcomer's own holder's, which only competes with itself, as at its cap.
            const std::optional<ConnectionId> other = firstToGo(holds + 1);
            // A holder with 2 connections has asked only among those with 3 or more, so `other` is
            // never one of its own.
            if (other && !isBehind() && outwaitsTheQueue({entries.at(*other).since, *other}))
                admission.displaced = other;
            else if (holding)
                admission.displaced = holding->firstOfItsOwn();
            // Refused for want of room, it may wait for some; refused by the rule among holders, it may not.
            if (!admission.displaced)
                return {.admitted = false, .displaced = std::nullopt, .full = room(1) == 0};
        }
        // Only the cap leads here with nothing displaced; `full` stays false, as a free place
        // would not help this holder.
        if (!admission.displaced)
            return {};
        remove(*admission.displaced);
    }
    // Looked up afresh: `remove` erases a holding that drops to none, as with a cap of 1, and
    // `holding` would then dangle.
    Holding& entered = holdings[holder];
    // The level for the new count must exist before `refresh` looks it up by `count`.
    move(entered, entered.count, entered.count + 1);
    ++entered.count;
    const Entry& entry = entries.emplace(id, Entry{holder, Stage::Silent, ++events, 0}).first->second;
    enter(id, entry, entered);
    refresh(entered);
    return admission;
}

void ConnectionTable::setStage(ConnectionId id, Stage stage) {
    change(id, [&](Entry& entry) { entry.stage = stage; });
}

void ConnectionTable::advance(ConnectionId id) {
    change(id, [&](Entry& entry) { entry.since = ++events; });
}

void ConnectionTable::answered(ConnectionId id) {
    if (!entries.contains(id))
        return;
    // Counted before the round is set: with a round of 2, the fifth answer runs until 7, so the
    // second answer after it ends the round. The connection then joins the idle ones with the wait
    // it began when answered.
    ++answers;
    change(id, [&](Entry& entry) {
        entry.stage = Stage::Spoken;
        entry.since = ++events;
        entry.answeredUntil = answers + round;
    });
    // Those answered a round ago have had their time to reply, however fast or slow the turns went meanwhile.
    while (!replying.empty() && replying.begin()->first <= answers)
        change(replying.begin()->second, [](Entry& entry) { entry.answeredUntil = 0; });
}

void ConnectionTable::change(ConnectionId id, const std::function<void(Entry&)>& how) {
    const auto found = entries.find(id);
    if (found == entries.end())
        return;
    Entry& entry = found->second;
    Holding& holding = holdings.at(entry.holder);
    // The sets are keyed by the very fields that `how` may change, so changing first would leave
    // stale keys behind.
    quit(id, entry, holding);
    how(entry);
    enter(id, entry, holding);
    refresh(holding);
}

void ConnectionTable::remove(ConnectionId id) {
    const auto found = entries.find(id);
    if (found == entries.end())
        return;
    const auto own = holdings.find(found->second.holder);
    Holding& holding = own->second;
    quit(id, found->second, holding);
    entries.erase(found);
    // Must come before the count drops, as it finds the level by the old count; `move` then takes
    // the corrected first along.
    refresh(holding);
    move(holding, holding.count, holding.count - 1);
    if (--holding.count == 0)
        holdings.erase(own);
}

// Unlike `admit`, this picks an idle connection even while the server is behind.
std::optional<ConnectionId> ConnectionTable::firstToGo() const {
    return firstToGo(1);
}

std::size_t ConnectionTable::room(std::size_t most) const {
    std::size_t room = entries.size() < limits.bound ? limits.bound - entries.size() : 0;
    if (isBehind())
        return std::min(room, most);
    // Ordered by wait, so the first that fails ends the walk. With 2 places free, waits of 3, 4
    // and 7 giving and the oldest owed at 5, there is room for 4.
    for (auto each = giving.begin(); room < most && each != giving.end() && outwaitsTheQueue(*each); ++each)
        ++room;
    return std::min(room, most);
}

void ConnectionTable::enter(ConnectionId id, const Entry& entry, Holding& holding) {
    const Wait wait{entry.since, id};
    // Owed work comes before a running round: a connection queued again counts towards `isBehind`,
    // not among those replying.
    if (entry.stage == Stage::Unread || entry.stage == Stage::Queued || entry.stage == Stage::Handshaking) {
        owed.insert(wait);
        if (entry.stage != Stage::Handshaking)
            holding.waitingForTheServer.insert(wait);
    } else if (entry.answeredUntil > answers) {
        replying.emplace(entry.answeredUntil, id);
        holding.replying.insert(wait);
    } else if (holding.idle.add(wait, entry.stage)) {
        giving.insert(wait);
    }
}

void ConnectionTable::quit(ConnectionId id, const Entry& entry, Holding& holding) {
    // Wherever `enter` put it, whatever has happened to the count of answers since.
    const Wait wait{entry.since, id};
    owed.erase(wait);
    replying.erase({entry.answeredUntil, id});
    holding.replying.erase(wait);
    holding.waitingForTheServer.erase(wait);
    if (holding.idle.drop(wait, entry.stage))
        giving.erase(wait);
}

std::size_t ConnectionTable::holds(const Holder& holder) const {
    const auto found = holdings.find(holder);
    return found == holdings.end() ? 0 : found->second.count;
}

std::optional<ConnectionId> ConnectionTable::firstToGo(std::size_t least) const {
    // No holder is cut off for another that would then hold more than it.
    for (const auto& [count, level] : levels) {
        // Levels run from the heaviest down, so all that follow hold too few as well.
        if (count < least)
            break;
        if (!level.firsts.empty())
            return level.firsts.begin()->second;
    }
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
        // A level goes with its last holder, so `levels` has no empty counts to walk through.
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
