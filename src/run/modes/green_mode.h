// The green super mode: the giant comes down on a plate, taps charge his gauge, and he spends it in one huge leap.
#pragma once

#include "run/modes/super_mode.h"

namespace jolvak {

class HeroMotion;

enum class GreenStep { Descend = 0, Charge = 1, Leap = 2, Fall = 3, Quake = 4 };

class GreenMode : public SuperMode {
public:
    GreenMode(RunStage& runStage, RunFlow& runFlow, TutorialFlow& tutorialFlow, HeroMotion& heroMotion);

    void touchDown() override { isGreenTap = true; }

    GreenStep phase() const { return greenStep; }

private:
    void accompany(float dt) override;
    void beginStep(ModeStep begun) override;
    void endStep(ModeStep ended) override;
    bool run(float dt) override;

    bool comeDown(float dt);
    void beginCharge();
    void charge(float dt);
    void rewardTap();
    void beginLeap();
    void leap(float dt);
    void beginQuake();
    bool quake(float dt);

    HeroMotion& motion;
    GreenStep greenStep = GreenStep::Descend;
    float greenGauge = 0;
    bool isGreenTap = false;
    int shakeCount = 0;
};

} // namespace jolvak
