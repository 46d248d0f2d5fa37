// The arithmetic of the blue mode's boosts and of the green mode's gauge.
#pragma once

namespace jolvak {

struct Boost {
    int level = 0;
    /// Metres per second gained each second, and also the factor of the tap's points.
    float strength = 0;
    float seconds = 0;
};

/// The fuller the swinging bar is at the tap, the harder and shorter the boost.
Boost boostFor(float barPercent);
/// The speed as the blue mode's display shows it: pixels per frame.
float displaySpeed(float metresPerSecond);

/// What the green gauge, of 100, loses each second.
float greenDrain(float gauge);
/// 1 to 3.
int greenChargeLevel(float gauge);
float giantJumpMetres(float gauge);
/// Paid for every tap, and once more for the leap.
int greenBonus(float height, float gauge);

} // namespace jolvak
