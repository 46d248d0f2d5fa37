// The hero's way from a stumble back to his feet: the fall or the parachute, falling over, the slide and standing up.
#pragma once

#include "run/climb/move_state.h"
#include "run/run_layers.h"

namespace jolvak {

class HeroBody;
class PlateTrack;
class PursuerChase;
class RunStage;
class TapJudge;
class WorldScroller;

/// Each state has a function for its first frame and one for the others, which gives the state of the next frame.
class Tumble {
public:
    Tumble(RunStage& stage, TapJudge& tapJudge, PursuerChase& chase);

    MoveState miss();
    MoveState sch_miss(float dt);

    void parachuteUp();
    MoveState sch_parachuteUp(float dt);
    void parachuteDown();
    MoveState sch_parachuteDown(float dt);

    void down();
    MoveState sch_down();
    void sliding();
    MoveState sch_sliding(float dt);
    void standUp();
    MoveState sch_standUp();

private:
    const RunLayers& layers;
    WorldScroller& world;
    HeroBody& body;
    PlateTrack& track;
    TapJudge& judge;
    PursuerChase& pursuer;
    /// A slide lasts a second at this speed.
    float slideSpeed = 0;
    float slidPx = 0;
};

} // namespace jolvak
