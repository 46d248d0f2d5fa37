// The measures of the run's world. Lengths are pixels unless a name says metres.
#pragma once

namespace jolvak {

inline constexpr float kPixelsPerMetre = 160;
/// The height of the first floor's ground, and where on the screen any floor's ground lies.
inline constexpr float kGroundY = 70;
inline constexpr float kFloorHeight = 40 * kPixelsPerMetre;
inline constexpr int kTopFloor = 4;
/// The figure climbs the screen up to here; beyond it the world scrolls instead.
inline constexpr float kCruiseY = 320;

constexpr float metresAboveGround(float height) {
    return (height - kGroundY) / kPixelsPerMetre;
}

/// Moves `value` by at most `step` and stops on `target`.
constexpr float approach(float value, float target, float step) {
    if (value < target)
        return value + step < target ? value + step : target;
    return value - step > target ? value - step : target;
}

} // namespace jolvak
