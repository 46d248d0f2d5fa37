// The measures of the run's world. Lengths are pixels unless a name says metres.
#pragma once

#include "run_view/run_units.h"

namespace jolvak {

inline constexpr float kFloorHeight = 40 * kPixelsPerMetre;
inline constexpr int kTopFloor = 4;

/// Moves `value` by at most `step` and stops on `target`.
constexpr float approach(float value, float target, float step) {
    if (value < target)
        return value + step < target ? value + step : target;
    return value - step > target ? value - step : target;
}

} // namespace jolvak
