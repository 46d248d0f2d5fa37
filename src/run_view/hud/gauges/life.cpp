/*
 * Keeps the life between 0 and the total capacity and splits it into the fill of two bars.
 */
#include "run_view/hud/gauges/life.h"

#include <algorithm>

namespace jolvak {
namespace {

float percentOf(float part, float capacity) {
    return capacity > 0 ? std::clamp(part, 0.f, capacity) / capacity * 100 : 0;
}

} // namespace

LifeWarning lifeWarningFor(float mainPercent) {
    if (mainPercent >= 100)
        return LifeWarning::None;
    if (mainPercent >= 60)
        return LifeWarning::Far;
    return mainPercent >= 30 ? LifeWarning::Near : LifeWarning::Close;
}

bool Life::edit(float delta) {
    // Notes the extra bar's size before the total can drop back: with a start of 100 and a total
    // raised to 150 it is 50. A later fall to 90 sets the total to 100 again.
    if (extraCapacity == 0)
        extraCapacity = totalCapacity - mainCapacity;
    life = std::max(std::min(life + delta, totalCapacity), 0.f);
    if (life <= mainCapacity)
        totalCapacity = mainCapacity;
    return life > 0;
}

float Life::mainPercent() const {
    return percentOf(life, mainCapacity);
}

float Life::extraPercent() const {
    return percentOf(life - mainCapacity, extraCapacity);
}

} // namespace jolvak
