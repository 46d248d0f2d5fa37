/*
 * Steps the actions and timers of all running nodes, once for each call of tickAll. A node's
 * activity joins a shared list through setRunning and remembers its index there as its slot. Each
 * tick closes the gaps in that list, then walks it twice, first for actions and then for timers.
 * Every walk has a number of its own, and entries are stamped with the current number when they
 * are added, which is how a walk recognises those that began during it.
 */
#include "engine/internal/activity.h"

#include "engine/nodes/node.h"

#include <algorithm>

namespace engine {
namespace {

/// In the order in which they began to run; one that leaves empties its slot until the next frame.
std::vector<Activity*> runningActivities;
// An action started by another in pass 7 is stamped 7 and first moves in pass 9, the next one for
// actions. A timer started there runs in pass 8, still in the same tick.
std::uint64_t currentPass = 0;

// Frame times add up with rounding errors, so 0.0999999 has to count as having reached 0.1.
constexpr float kIntervalTolerance = 1e-6f;

} // namespace

void Activity::setRunning(bool running) {
    if (running && !slot) {
        slot = runningActivities.size();
        runningActivities.push_back(this);
    } else if (!running && slot) {
        // Emptied and not erased, because the other activities hold their indices and runPass may
        // be walking the list.
        runningActivities[*slot] = nullptr;
        slot.reset();
    }
}

void Activity::runAction(const Action& action) {
    // Held by pointer, so the entry stays in place when the list grows. stepActions still uses its
    // reference after a step that started another action.
    RunningAction& entry = *actions.emplace_back(new RunningAction{action, nullptr, currentPass});
    entry.runner = Recipe::run(entry.action, {node, entry.stopped});
}

void Activity::stopActions() {
    for (const auto& entry : actions)
        entry->stopped = true;
    sweep();
}

int Activity::countActions() const {
    return static_cast<int>(std::ranges::count_if(actions, [](const auto& entry) { return !entry->stopped; }));
}

void Activity::schedule(std::string_view key, std::function<void(float)> callBack, float interval) {
    for (const auto& timer : timers) {
        // A key that is already scheduled keeps its call-back and its elapsed time, and only the
        // interval changes. A stopped timer that awaits the sweep doesn't count, so a key can be
        // unscheduled and scheduled anew within a call-back.
        if (!timer->stopped && timer->key == key) {
            timer->interval = interval;
            return;
        }
    }
    timers.emplace_back(new Timer{std::string(key), std::move(callBack), interval, 0, currentPass});
}

void Activity::unschedule(std::string_view key) {
    for (const auto& timer : timers)
        timer->stopped = timer->stopped || timer->key == key;
    sweep();
}

void Activity::unscheduleAll() {
    for (const auto& timer : timers)
        timer->stopped = true;
    sweep();
}

template <class Entries>
void Activity::runPass(Entries Activity::*entries, void (Activity::*step)(float), float dt) {
    ++currentPass;
    // NOLINTNEXTLINE(modernize-loop-convert): a step may add to the list
    for (std::size_t i = 0; i < runningActivities.size(); ++i) {
        Activity* activity = runningActivities[i];
        if (!activity || (activity->*entries).empty())
            continue;
        // A step may let go of the node, whose activity is still needed for the sweep below.
        const Ref<Node> keepAlive = &activity->node;
        activity->stepping = true;
        (activity->*step)(dt);
        activity->stepping = false;
        activity->sweep();
    }
}

void Activity::tickAll(float dt) {
    // Slots move only here, before the passes. If slot 1 of three is empty, the activity in slot 2
    // moves to 1 and is told so.
    if (std::erase(runningActivities, nullptr) > 0) {
        for (std::size_t i = 0; i < runningActivities.size(); ++i)
            runningActivities[i]->slot = i;
    }
    runPass(&Activity::actions, &Activity::stepActions, dt);
    runPass(&Activity::timers, &Activity::stepTimers, dt);
}

void Activity::stepActions(float dt) {
    // The size is read on each turn because a step may append, and the loop ends once the node
    // stops running, since slot is then empty.
    for (std::size_t i = 0; i < actions.size() && slot; ++i) {
        RunningAction& entry = *actions[i];
        if (!entry.stopped && entry.startedInPass != currentPass && entry.runner->advance(dt))
            entry.stopped = true;
    }
}

void Activity::stepTimers(float dt) {
    for (std::size_t i = 0; i < timers.size() && slot; ++i) {
        Timer& timer = *timers[i];
        if (timer.stopped || timer.startedInPass == currentPass)
            continue;
        timer.elapsed += dt;
        // Elapsed returns to zero before the call-back runs, and any excess is passed on, not
        // carried over. With an interval of 0.5 and frames of 0.2, the third frame calls back with
        // 0.6. An interval of 0 fires on every frame.
        if (timer.elapsed >= timer.interval - kIntervalTolerance)
            timer.callBack(std::exchange(timer.elapsed, 0.0f));
    }
}

void Activity::sweep() {
    // Erasing during a walk would shift the indices and destroy the entry whose call-back is
    // running. runPass sweeps after the step.
    if (stepping)
        return;
    const auto isStopped = [](const auto& entry) { return entry->stopped; };
    std::erase_if(actions, isStopped);
    std::erase_if(timers, isStopped);
}

} // namespace engine
