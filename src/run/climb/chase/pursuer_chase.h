// The priest's chase: he hangs in the distance, lunges and misses as the life runs low, and at last catches the hero.
#pragma once

#include "run/climb/move_state.h"
#include "run/run_layers.h"
#include "run_view/world/pursuer_step.h"

namespace jolvak {

class DosaSprite;
class HeroBody;
class PlateTrack;
class RunFlow;
class RunStage;
class WorldScroller;

/// He rests while the life is full and during the modes.
enum class PursuerPhase { AtRest = 0, Chasing = 1 };

class PursuerChase {
public:
    PursuerChase(const RunStage& stage, RunFlow& runFlow);

    /// In every state of the run.
    void update(float dt, MoveState heroMove, bool isLifeOut);
    /// The work of the ending: leads from any step to the catch.
    void closeIn();

    PursuerStep step() const { return pursuerStep; }
    bool isChasing() const { return pursuerPhase == PursuerPhase::Chasing; }
    void startChase();
    void rest() { pursuerPhase = PursuerPhase::AtRest; }
    void attack() { pursuerStep = PursuerStep::Withdraw; }
    /// An attack that is already under way goes on.
    void attackFallenHero();
    void callOffAttack() { pursuerStep = PursuerStep::Follow; }

private:
    using Animation = void (DosaSprite::*)();

    bool beginsStep();
    bool play(Animation animation);
    void keepOut(float dt);
    void follow(float dt);
    void withdraw(float dt);
    void moveIn(Animation animation, PursuerStep next, float dt);
    void fall(float dt, bool isLifeOut);
    void hold(bool isLifeOut);
    bool parkIfLeftBehind();
    void leap(float dt);
    void bindHero();

    const RunLayers& layers;
    RunFlow& flow;
    const WorldScroller& world;
    const HeroBody& body;
    const PlateTrack& track;
    PursuerStep pursuerStep = PursuerStep::Follow;
    PursuerPhase pursuerPhase = PursuerPhase::AtRest;
    float pursuerY = 0;
    float pursuerVelocityY = 0;
};

} // namespace jolvak
