// The red super mode: meteors come in from the right, and each tap fires a missile at the first one in range.
#pragma once

#include "run/modes/super_mode.h"

namespace jolvak {

class MissileSprite;

class RedMode : public SuperMode {
public:
    RedMode(RunStage& runStage, RunFlow& runFlow, TutorialFlow& tutorialFlow);
    ~RedMode() override;

    void touchDown() override { isMissileFire = isRunning(); }

private:
    void accompany(float dt) override;
    void beginStep(ModeStep begun) override;
    void endStep(ModeStep ended) override;
    bool run(float dt) override;

    void spawn();
    void moveMissiles(float dt);
    void strike(MeteoSprite& meteor);
    void fire();
    void launchAt(int meteorIndex);

    std::vector<Ref<MissileSprite>> missiles;
    bool isMissileFire = false;
};

} // namespace jolvak
