// The rhythm of a floor: a cycle of steps, each a weighted choice among pattern sets.
#pragma once

#include "run/patterns/plate_patterns.h"

#include <span>

namespace jolvak {

/// One alternative of one step.
struct PatternSlot {
    int step = 0;
    /// Its number within the step.
    int choice = 0;
    PatternSetType setType = PatternSetType::FloorNormal;
    float weight = 0;
    /// The choices that it may follow.
    std::vector<int> predecessors{0};

    /// One of the candidates, by weight.
    static PatternSlot patternRotation(std::span<const PatternSlot> candidates);
    static PatternSetType setNextPatternType(int step, int previousChoice, std::span<const PatternSlot> slots);
};

/// In the order of its steps. A cycle that begins early on a floor opens with a super plate, a later one with items.
std::vector<PatternSlot> patternCycle(int floor, int jumpsOnFloor);

} // namespace jolvak
