/*
 * Chooses which kind of pattern set comes next on a floor. patternCycle lists the alternatives for
 * each step, setNextPatternType keeps those that fit the step and the previous choice, and
 * patternRotation draws one of them by weight.
 */
#include "run/patterns/pattern_slot.h"

#include "engine/base/log.h"
#include "run_view/run_units.h"

#include <algorithm>
#include <cstdlib>

namespace jolvak {
namespace {

// Inclusive: the fourth jump is still early, the fifth is not.
constexpr int kEarlyJumps = 4;

} // namespace

PatternSlot PatternSlot::patternRotation(std::span<const PatternSlot> candidates) {
    float sum = 0;
    for (const PatternSlot& slot : candidates)
        sum += slot.weight;
    // Without candidates the result is a default slot, so the type is FloorNormal. This also keeps
    // the remainder below from dividing by zero.
    if (sum < 1)
        return {};

    auto roll = static_cast<float>(lrand48() % static_cast<long>(sum) + 1);
    for (const PatternSlot& slot : candidates) {
        // With weights 50 and 50, a roll of 70 passes the first slot, drops to 20 and takes the
        // second.
        if (roll <= slot.weight)
            return slot;
        roll -= slot.weight;
    }
    // Only float rounding could lead here, as the roll never exceeds the sum.
    return candidates.back();
}

PatternSetType PatternSlot::setNextPatternType(int step, int previousChoice, std::span<const PatternSlot> slots) {
    std::vector<PatternSlot> candidates;
    std::ranges::copy_if(slots, std::back_inserter(candidates), [&](const PatternSlot& slot) {
        return slot.step == step && std::ranges::count(slot.predecessors, previousChoice) > 0;
    });
    return patternRotation(candidates).setType;
}

std::vector<PatternSlot> patternCycle(int floor, int jumpsOnFloor) {
    using enum PatternSetType;
    // A floor out of range has no steps at all.
    if (floor < 1 || floor > kTopFloor)
        return {};

    const PatternSetType opening = jumpsOnFloor <= kEarlyJumps ? AirFever : AirItem;
    if (opening == AirFever)
        engine::log::debug("virtualJumpCount ; {}", jumpsOnFloor);
    engine::log::debug("floor = {}", floor);
    // clang-format off
    if (floor == 1) {
        // Weights matter only within a step, so a lone 10 is as certain as a lone 100.
        return {{0, 0, opening, 100},
                {1, 0, AirSpeed, 100},
                {2, 0, AirNormal, 100},
                {3, 0, AirItem, 10},
                {4, 0, AirSpeed, 50}, {4, 1, AirNormal, 50}};
    }
    // Shared by all floors above the first. A step after one with several choices lists each of
    // them as a predecessor.
    return {{0, 0, opening, 100},
            {1, 0, AirSpeed, 50}, {1, 1, AirObstacle, 50},
            {2, 0, AirNormal, 100, {0, 1}},
            {3, 0, AirFever, 10}, {3, 1, AirItem, 10}, {3, 2, AirNormal, 10},
            {4, 0, AirSpeed, 50, {0, 1, 2}},
            {5, 0, AirObstacle, 50}};
    // clang-format on
}

} // namespace jolvak
