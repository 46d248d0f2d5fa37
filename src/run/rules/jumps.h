// Ballistics: the jumps that no plate describes, and the gravity that grows as the run goes on.
#pragma once

#include "state/engine_names.h"

namespace jolvak {

/// A move through the air. Speeds are pixels per second, gravity is metres per second squared.
struct Jump {
    float velocityY = 0;
    float velocityX = 0;
    float gravity = 0;
    /// The height at which it ends.
    float targetY = 0;
};

/// Where a jump that starts at `fromY` comes down, relative to its start.
Vec2 landingOffset(const Jump& jump, float fromY);

/// From a floor spring to 5 m above the next floor's ground, and down onto it.
Jump floorJump(float fromY, float floorBaseY, float gravity);
/// The green form's leap of `metres`, which ends 5 m above its start.
Jump giantJump(float fromY, float metres);
/// Straight down by 10 m, or to the ground.
Jump missFall(float fromY, float floorBaseY);
Jump parachuteJump(float fromY, float floorBaseY);
/// How the relay hero enters; `dropHeight` gives its end.
Jump relayDrop(float gravity);
/// Where the plates are laid for a hero who drops back in at `fromY`.
float dropHeight(float fromY, float floorBaseY);

/// Grows by 1 m/s² with every 10 m run, which makes the jumps faster, until a new floor or a second miss eases it.
class Gravity {
public:
    explicit Gravity(float bonus = 0) : base(kStandard + bonus), current(base) {}

    float value() const { return current; }

    void setBonus(float bonus) { base = kStandard + bonus; }
    void growTo(float distancePx);
    void restartAt(float distancePx);
    void countMiss(float distancePx);

private:
    static constexpr float kStandard = 20;

    float base = 0;
    float current = 0;
    float distanceMark = 0;
    int gravityMissCount = 0;
};

} // namespace jolvak
