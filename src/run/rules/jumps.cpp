/*
 * Works out the speeds, gravity and end height of moves through the air, and where such a move
 * comes down. The builders fill a `Jump` with speeds in pixels but gravity in metres, and
 * `landingOffset` brings the two units together. `Gravity` grows with the distance from a mark and
 * falls back to its base when that mark is moved.
 */
#include "run/rules/jumps.h"

#include "run/rules/units.h"

#include <algorithm>
#include <cmath>

namespace jolvak {
namespace {

constexpr float kTumbleGravity = 15;

float takeOffSpeed(float metres, float gravity) {
    return std::sqrt(2 * gravity * metres) * kPixelsPerMetre;
}

} // namespace

Vec2 landingOffset(const Jump& jump, float fromY) {
    const float pull = jump.gravity * kPixelsPerMetre;
    const float rise = jump.targetY - fromY;
    // The vertical speed on reaching `targetY`. A target above the top of the jump would make the
    // root negative; the clamp to 0 then gives the distance at the top.
    const float landingSpeed = std::sqrt(std::max(0.0f, jump.velocityY * jump.velocityY - 2 * pull * rise));
    // The time in the air is velocityY / pull up and landingSpeed / pull down, so gravity must not
    // be 0.
    return {jump.velocityX * (jump.velocityY + landingSpeed) / pull, rise};
}

Jump floorJump(float fromY, float floorBaseY, float gravity) {
    constexpr float kClearance = 5 * kPixelsPerMetre;
    const float nextGround = floorBaseY + kFloorHeight;
    // A gravity of 20 becomes 15 here. The take-off speed and the returned jump must share this
    // value, or the top would not lie 5 m above the next ground.
    const float eased = gravity - 5;
    // A hero who is already above the top of this jump just drops.
    const float speed = takeOffSpeed(std::max(0.0f, nextGround + kClearance - fromY) / kPixelsPerMetre, eased);
    return {.velocityY = speed, .velocityX = speed / 2, .gravity = eased, .targetY = nextGround};
}

Jump giantJump(float fromY, float metres) {
    constexpr float kGravity = 10;
    const float speed = takeOffSpeed(metres, kGravity);
    return {.velocityY = speed, .velocityX = speed, .gravity = kGravity, .targetY = fromY + 5 * kPixelsPerMetre};
}

Jump missFall(float fromY, float floorBaseY) {
    return {.gravity = kTumbleGravity, .targetY = std::max(fromY - 10 * kPixelsPerMetre, floorBaseY)};
}

Jump parachuteJump(float fromY, float floorBaseY) {
    return {.velocityY = takeOffSpeed(0.5f, kTumbleGravity),
            .velocityX = 3 * kPixelsPerMetre,
            .gravity = kTumbleGravity,
            .targetY = std::max(fromY - 5 * kPixelsPerMetre, floorBaseY)};
}

Jump relayDrop(float gravity) {
    return {.velocityX = 6.5f * kPixelsPerMetre, .gravity = gravity};
}

float dropHeight(float fromY, float floorBaseY) {
    return std::max(fromY - 3 * kPixelsPerMetre, floorBaseY);
}

void Gravity::growTo(float distancePx) {
    // Reckoned afresh from the mark, so repeated calls do not add up: 50 m past it gives the base
    // plus 5.
    current = base + (distancePx - distanceMark) / kPixelsPerMetre / 10;
}

void Gravity::restartAt(float distancePx) {
    // Without the new mark, the next `growTo` would bring the old gravity back.
    distanceMark = distancePx;
    current = base;
}

void Gravity::countMiss(float distancePx) {
    // The two misses need not follow one another, as no landing in between clears this count.
    if (++gravityMissCount < 2)
        return;
    gravityMissCount = 0;
    restartAt(distancePx);
}

} // namespace jolvak
