/*
 * Turns the blue mode's bar and the green mode's gauge into boosts, drain, levels, leap heights
 * and points, through fixed bands and simple formulas without any state.
 */
#include "run/rules/mode_rules.h"

#include "run/rules/units.h"

namespace jolvak {

// The bounds are exclusive, so 88 is still level 2. Strength times seconds gives 8, 3 and 1 m/s:
// the shorter boost still gains more.
Boost boostFor(float barPercent) {
    if (barPercent > 88)
        return {.level = 3, .strength = 20, .seconds = 0.4f};
    if (barPercent > 48)
        return {.level = 2, .strength = 5, .seconds = 0.6f};
    return {.level = 1, .strength = 1, .seconds = 1};
}

float displaySpeed(float metresPerSecond) {
    return metresPerSecond * kPixelsPerMetre / 60;
}

float greenDrain(float gauge) {
    constexpr struct {
        float upTo;
        float drain;
    } kBands[] = {{30, 7.5f}, {50, 12}, {60, 15}, {70, 22.5f}, {80, 30}, {90, 37.5f}};
    // The bounds must ascend and are inclusive: a gauge of 50 drains 12 a second, one just above
    // it 15.
    for (const auto& band : kBands) {
        if (gauge <= band.upTo)
            return band.drain;
    }
    return 45;
}

int greenChargeLevel(float gauge) {
    if (gauge < 50)
        return 1;
    return gauge < 80 ? 2 : 3;
}

float giantJumpMetres(float gauge) {
    // Runs from 9 m at an empty gauge to 30 m at 100.
    return (gauge * 0.007f + 0.3f) * 30;
}

int greenBonus(float height, float gauge) {
    return static_cast<int>((metresAboveGround(height) + giantJumpMetres(gauge)) * 5);
}

} // namespace jolvak
