// The machine of the hero's move states during the climb.
#pragma once

#include "run/climb/jump/apex.h"
#include "run/climb/jump/landing.h"
#include "run/climb/jump/landing_rewards.h"
#include "run/climb/jump/take_off.h"
#include "run/climb/jump/tap_judge.h"
#include "run/climb/trap_hold.h"
#include "run/climb/tumble.h"

namespace jolvak {

class TutorialFlow;
class RunFlow;
class RunStage;

class HeroMotion {
public:
    /// The hero stands.
    HeroMotion(RunStage& runStage, RunFlow& runFlow, TutorialFlow& tutorialFlow, LifeDrain& lifeDrain,
               PursuerChase& pursuer);

    /// Enters the state if it is new, and otherwise does a frame of it.
    void update(float dt);
    void tap();

    MoveState state() const { return moveState; }
    /// He stands, and has been shown so.
    bool isStanding() const { return moveState == MoveState::Stand && shownState == moveState; }
    const TapJudge& tapJudge() const { return judge; }

    /// Has him crouch and jump with no tap.
    void jumpOn() { moveState = MoveState::Ready; }
    /// Gives him more life, and new plates to go on with from where he stands.
    void revive(float amount);
    /// A new figure has come in mid-air and falls to the plates.
    void dropIn();

private:
    MoveState enterState();
    MoveState continueState(float dt);
    MoveState sch_ready(float dt);
    void jumpUp();
    MoveState sch_jumpUp(float dt);
    void jumpDown();
    MoveState sch_jumpDown(float dt);
    MoveState land();
    MoveState sch_land(float dt);
    MoveState sch_stunned();

    RunStage& stage;
    RunFlow& flow;
    TutorialFlow& tutorial;
    LifeDrain& life;

    TrapHold trap;
    TapJudge judge;
    LandingRewards rewards;
    TakeOff takeOff;
    Apex apex;
    Landing landing;
    Tumble tumble;

    MoveState moveState = MoveState::Stand;
    /// The state that was entered last.
    MoveState shownState = MoveState::Stand;
};

} // namespace jolvak
