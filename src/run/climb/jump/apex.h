// The top of a jump, where the modes begin, and the start of the fall, where the plates are laid anew after one.
#pragma once

#include "run/run_layers.h"
#include "run_view/run_types.h"

namespace jolvak {

class HeroBody;
class PlateTrack;
class RunParty;
class RunScore;
class RunStage;
class TapJudge;
class TrapHold;
class WorldScroller;

class Apex {
public:
    Apex(RunStage& stage, TapJudge& tapJudge, TrapHold& trapHold);

    /// The mode that begins here, or `Climb`.
    GameMode reach();
    /// The next fall starts in mid-air, with no plates below.
    void dropBackIn() { isChainRestart = true; }
    void jumpDown(bool isLifeOut);

private:
    bool fillFeverBar();
    void announce(GameMode mode);
    void endSpringEffects();
    void layPlatesBelow(bool isLifeOut);

    const RunLayers& layers;
    const RunParty& party;
    RunScore& score;
    WorldScroller& world;
    HeroBody& body;
    PlateTrack& track;
    TapJudge& judge;
    TrapHold& trap;
    bool isChainRestart = false;
};

} // namespace jolvak
