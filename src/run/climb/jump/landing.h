// Applies the judgement of a landing: the counters, the plate's prize or trap, the shields and the cost of a Miss.
#pragma once

#include "run/climb/move_state.h"
#include "run/run_layers.h"
#include "run_view/run_types.h"

namespace jolvak {

class LandingRewards;
class PlateTrack;
class RunScore;
class RunStage;
class TapJudge;
class TrapHold;

class Landing {
public:
    Landing(RunStage& stage, TapJudge& tapJudge, LandingRewards& landingRewards, TrapHold& trapHold);

    /// What the hero does next; `Land` while there is no judgement yet.
    MoveState landCheck();

private:
    MoveState landAutomatically();
    MoveState landBadly();
    MoveState landWell(JumpCheck judgement);
    int takePrize(JumpCheck judgement);
    MoveState meetTrap(JumpCheck judgement);
    MoveState springTrap(JumpCheck judgement);
    MoveState missJudgement();
    bool hasShieldItem() const;
    void spendShield();

    const RunLayers& layers;
    RunScore& score;
    PlateTrack& track;
    TapJudge& judge;
    LandingRewards& rewards;
    TrapHold& trap;
    /// Absorbs one Miss, but no trap.
    bool hasPetShield = false;
};

} // namespace jolvak
