// The fever that a full fever bar earns: the hero flies through a strip of coins, rising while the screen is held.
#pragma once

#include "run/modes/timed_mode.h"
#include "run/patterns/coin_strip.h"

namespace jolvak {

class CoinDash : public TimedMode {
public:
    CoinDash(RunStage& runStage, RunFlow& runFlow, TutorialFlow& tutorialFlow);

    void touchDown() override { isFeverUp = true; }
    void touchUp() override { isFeverUp = false; }

    const CoinStrip& coins() const { return strip; }

private:
    void accompany(float dt) override;
    void beginStep(ModeStep begun) override;
    void endStep(ModeStep ended) override;
    bool run(float dt) override;

    void takeOff();
    void steer(float dt);

    CoinStrip strip;
    bool isFeverUp = false;
    float feverVelocityY = 0;
};

} // namespace jolvak
