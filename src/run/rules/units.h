// The measures of the floors, and the one way in which values glide.
#pragma once

#include "run_view/run_units.h"

#include <algorithm>

namespace jolvak {

inline constexpr float kFloorHeight = 40 * kPixelsPerMetre;

/// Moves `value` by at most `step` and stops on `target`.
constexpr float approach(float value, float target, float step) {
    return std::clamp(target, value - step, value + step);
}

} // namespace jolvak
