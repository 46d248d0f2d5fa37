// The slot that gives a hero with no life left a super mode or a little more life.
#pragma once

#include "run/rules/chance.h"
#include "run/run_layers.h"
#include "state/engine_names.h"

namespace jolvak {

class HeroMotion;
class PlateTrack;
class RunFlow;
class RunParty;
class RunStage;

class LastChanceSlot {
public:
    LastChanceSlot(RunStage& stage, RunFlow& runFlow, HeroMotion& heroMotion);

    /// The first call starts the reel. It leaves the state by itself, ready for another time.
    void update(float dt);

    SlotPrize prize() const { return lastChanceItem; }

private:
    enum class Step { Spin = 0, SlowDown = 1, Approach = 2, ShowPick = 3, Idle = 4 };

    void start();
    void turn(float dt);
    void stopOnPrize();
    void award();
    const Node& prizeIcon() const;
    /// How far the prize's icon is right of the window's middle.
    float prizeOffset() const;

    const RunLayers& layers;
    const RunParty& party;
    PlateTrack& track;
    RunFlow& flow;
    HeroMotion& motion;
    Step lastChanceStep = Step::Idle;
    SlotPrize lastChanceItem = SlotPrize::Life5;
    float slotSpeed = 0;
    float clickTimer = 0;
};

} // namespace jolvak
