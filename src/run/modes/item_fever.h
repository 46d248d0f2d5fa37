// The fevers that carry the hero forward by themselves: those of the start and last fever items, and the couple
// fever, which takes him to where his partner's run ended.
#pragma once

#include "run/modes/timed_mode.h"

namespace jolvak {

class ItemFever : public TimedMode {
public:
    ItemFever(RunStage& runStage, RunFlow& runFlow, TutorialFlow& tutorialFlow);

private:
    void accompany(float dt) override;
    void beginStep(ModeStep begun) override;
    void endStep(ModeStep ended) override;
    bool run(float dt) override;

    void takeOff();
    float spendItem();
    void speedUp(float dt);
    void slowDown(float dt);
};

} // namespace jolvak
