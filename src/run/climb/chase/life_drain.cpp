/*
 * Takes the life down and turns the level that is left into what the pursuer, the music and the
 * alarm do. drain settles the chase first and the warnings after it. Once the life is out it
 * returns before both, so they stay as they were.
 */
#include "run/climb/chase/life_drain.h"

#include "run/climb/chase/pursuer_chase.h"
#include "run/stage/music.h"
#include "run_view/hud/gauges/life_gauge.h"

namespace jolvak {

void LifeDrain::drain(float dt) {
    if (!gauge.editLife(-dt)) {
        isLifeOut = true;
        return;
    }
    const LifeWarning level = lifeWarningFor(gauge.getLifePercent());
    // Must come before warn: startChase sets the step to Follow, which would undo an attack begun
    // in the same frame.
    updateChase(level == LifeWarning::None);
    if (level >= LifeWarning::Near)
        warn(level, dt);
}

void LifeDrain::gain(float amount) {
    gauge.editLife(amount);
    // Lowers the mark again, so that falling back to Near after a full recovery brings a new
    // attack.
    lifeWarning = lifeWarningFor(gauge.getLifePercent());
}

void LifeDrain::updateChase(bool isFull) {
    // Equal values mean that a change is due: chasing with a full life, or resting with a lowered
    // one.
    if (pursuer.isChasing() != isFull)
        return;
    if (isFull)
        pursuer.rest();
    else
        pursuer.startChase();
    isFastBgm = false;
}

void LifeDrain::warn(LifeWarning level, float dt) {
    constexpr float kAlertInterval = 0.26f;
    if (level > lifeWarning) {
        lifeWarning = level;
        pursuer.attack();
    }

    const bool isClose = level == LifeWarning::Close;
    if (isClose != isFastBgm) {
        isFastBgm = isClose;
        loopMusic(isClose ? kHurryMusic : kClimbMusic);
        alertTimer = kAlertInterval;
    } else if (isClose && (alertTimer -= dt) <= 0) {
        playEffect("sound/game_alert_01.mp3");
        // Set anew, not added to, so a long frame sounds one alarm. At 60 frames a second it comes
        // every 16th frame, about 0.27 s.
        alertTimer = kAlertInterval;
    }
}

} // namespace jolvak
