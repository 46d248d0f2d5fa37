// The blue super mode: a bar swings to and fro, and a tap while it is high gives a hard boost.
#pragma once

#include "run/modes/super_mode.h"
#include "run/rules/mode_rules.h"

namespace jolvak {

class BlueMode : public SuperMode {
public:
    BlueMode(RunStage& runStage, RunFlow& runFlow, TutorialFlow& tutorialFlow);

    void touchDown() override;

private:
    enum class Exhaust { None, Cruising, Boosting };

    void accompany(float dt) override;
    void beginStep(ModeStep begun) override;
    void endStep(ModeStep ended) override;
    bool run(float dt) override;

    void startBoost(const Boost& earned);
    void accelerate(float dt);
    void beginCruise();
    void cruise(float dt);
    void showExhaust(Exhaust exhaust);

    /// While one lasts.
    std::optional<Boost> boost;
    /// Seconds into the bar's swing from empty to full.
    float blueBarValue = 0;
    bool isBlueBarUp = false;
    float spawnTimer = 0;
};

} // namespace jolvak
