/*
 * A release turns the drag's length into a speed, and coast() pays it out frame by frame until
 * friction brings it to 0.
 */
#include "ui/lists/flick.h"

#include <algorithm>

namespace jolvak {
namespace {

constexpr float kSpeedPerStep = 5;
constexpr float kFriction = 5;

} // namespace

void Flick::begin(float y) {
    startY = y;
    dragged = false;
    heldTime = 0;
    speed = 0;
}

void Flick::end(float y) {
    if (startY && dragged && heldTime < slowTime)
        speed = y - *startY;
    startY.reset();
}

float Flick::coast() {
    const float step = speed / kSpeedPerStep;
    // The clamp takes off what is left below 5, so the speed lands on exactly 0, as isCoasting()
    // needs: 12, 7, 2, 0.
    speed -= std::clamp(speed, -kFriction, kFriction);
    return step;
}

} // namespace jolvak
