// The life that runs out during the climb, and the warnings that follow it: the pursuer, the music and the alarm.
#pragma once

#include "run_view/hud/gauges/life.h"

namespace jolvak {

class HUD_EnemySprite;
class PursuerChase;

class LifeDrain {
public:
    LifeDrain(HUD_EnemySprite& lifeGauge, PursuerChase& chase) : gauge(lifeGauge), pursuer(chase) {}

    /// Takes one unit a second.
    void drain(float dt);
    void gain(float amount);

    /// Stays true, whatever is gained, until the run is continued.
    bool isOut() const { return isLifeOut; }
    void renew() { isLifeOut = false; }

private:
    void updateChase(bool isFull);
    void warn(LifeWarning level, float dt);

    HUD_EnemySprite& gauge;
    PursuerChase& pursuer;
    /// The worst level that the pursuer has attacked for.
    LifeWarning lifeWarning = LifeWarning::None;
    bool isLifeOut = false;
    bool isFastBgm = false;
    float alertTimer = 0;
};

} // namespace jolvak
