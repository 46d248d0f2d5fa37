// The quick to and fro that pictures, gauges and the whole world make when something hits them.
#pragma once

#include "engine/actions/action.h"
#include "state/engine_names.h"

#include <initializer_list>
#include <vector>

namespace jolvak {

inline Action shakeBy(float secondsPerMove, std::initializer_list<Vec2> moves) {
    std::vector<Action> steps;
    steps.reserve(moves.size());
    for (const Vec2 move : moves)
        steps.push_back(act::moveBy(secondsPerMove, move));
    return act::sequence(std::move(steps));
}

} // namespace jolvak
