// The start of a jump: each kind of plate sends the hero off in its own way.
#pragma once

#include "run/run_layers.h"

namespace jolvak {

class HeroBody;
class LifeDrain;
class PlateTrack;
class RunStage;
class TapJudge;
class TrapHold;
class WorldScroller;
struct JumpInfo;

class TakeOff {
public:
    TakeOff(RunStage& stage, TapJudge& tapJudge, TrapHold& trapHold, LifeDrain& lifeDrain);

    void jumpUp();

private:
    void leavePlate();
    void launch(const JumpInfo& info);
    void jumpToNextPlate();
    void jumpFromSpring();
    void jumpFromBigSpring();
    void jumpToNextFloor();
    void hop();
    void detour();
    void showBigJump();
    void cheer(bool isSpecial);

    const RunLayers& layers;
    WorldScroller& world;
    HeroBody& body;
    PlateTrack& track;
    TapJudge& judge;
    TrapHold& trap;
    LifeDrain& life;
};

} // namespace jolvak
