/*
 * Runs the hero's moves as a state machine. An update either enters a state that has just been set
 * or continues the one already shown, and both ways return the state for the next update. The
 * parts for taking off, the top of the jump, landing and tumbling share one judge; a tap in the
 * fall or on landing only has it judge, and the landing acts on that later. revive and dropIn set
 * the state directly.
 */
#include "run/climb/hero_motion.h"

#include "run/climb/chase/life_drain.h"
#include "run/flow/run_flow.h"
#include "run/flow/tutorial_flow.h"
#include "run/rules/landing_rules.h"
#include "run/stage/run_stage.h"
#include "run_view/hero/hero_sprite.h"

namespace jolvak {

HeroMotion::HeroMotion(RunStage& runStage, RunFlow& runFlow, TutorialFlow& tutorialFlow, LifeDrain& lifeDrain,
                       PursuerChase& pursuer)
    : stage(runStage), flow(runFlow), tutorial(tutorialFlow), life(lifeDrain), judge(stage.layers, stage.body),
      rewards(stage), takeOff(stage, judge, trap, life), apex(stage, judge, trap), landing(stage, judge, rewards, trap),
      tumble(stage, judge, pursuer) {
    stage.figure().stand();
}

void HeroMotion::update(float dt) {
    // Entering can already choose another state, as land() does with Miss. shownState then still
    // names the state that was entered, so the next update sees the new one as new.
    const bool isNew = std::exchange(shownState, moveState) != moveState;
    moveState = isNew ? enterState() : continueState(dt);
}

MoveState HeroMotion::enterState() {
    switch (moveState) {
    case MoveState::Stand: stage.figure().stand(); break;
    case MoveState::Ready:
        flow.moveStateTime = 0;
        stage.figure().heroMain->ready();
        break;
    case MoveState::JumpUp: jumpUp(); break;
    case MoveState::JumpDown: jumpDown(); break;
    case MoveState::Land: return land();
    case MoveState::Miss: return tumble.miss();
    case MoveState::Down: tumble.down(); break;
    case MoveState::Sliding: tumble.sliding(); break;
    case MoveState::ParachuteUp: tumble.parachuteUp(); break;
    case MoveState::ParachuteDown: tumble.parachuteDown(); break;
    case MoveState::StandUp: tumble.standUp(); break;
    case MoveState::Stunned: break;
    }
    return moveState;
}

MoveState HeroMotion::continueState(float dt) {
    switch (moveState) {
    case MoveState::Stand: break;
    case MoveState::Ready: return sch_ready(dt);
    case MoveState::JumpUp: return sch_jumpUp(dt);
    case MoveState::JumpDown: return sch_jumpDown(dt);
    case MoveState::Land: return sch_land(dt);
    case MoveState::Miss: return tumble.sch_miss(dt);
    case MoveState::Down: return tumble.sch_down();
    case MoveState::Sliding: return tumble.sch_sliding(dt);
    case MoveState::ParachuteUp: return tumble.sch_parachuteUp(dt);
    case MoveState::ParachuteDown: return tumble.sch_parachuteDown(dt);
    case MoveState::StandUp: return tumble.sch_standUp();
    case MoveState::Stunned: return sch_stunned();
    }
    return moveState;
}

void HeroMotion::tap() {
    // Once the life is out a tap can't start another jump; Climb::sch_stand decides what follows.
    if (life.isOut())
        return;
    switch (moveState) {
    case MoveState::Stand: moveState = MoveState::JumpUp; break;
    case MoveState::JumpDown:
        // Until the fall has begun, the judgement is still that of the last landing.
        if (shownState == moveState)
            judge.heroJumpCheck();
        break;
    case MoveState::Land: judge.heroJumpCheck(); break;
    case MoveState::Stunned: trap.struggle(); break;
    default: break;
    }
}

MoveState HeroMotion::sch_ready(float dt) {
    const Patterns& plate = stage.track.current();
    flow.moveStateTime += dt;
    // The time is 0 on entry and grows before the test. With a crouch of 0.05 s and frames of 0.02
    // s it reads 0.02, 0.04 and 0.06, so the jump is due on the third frame after entry.
    const bool isDue = flow.moveStateTime >= crouchTime(judge.judgement(), plate.plateOption, plate.plateLimit);
    return isDue ? MoveState::JumpUp : MoveState::Ready;
}

void HeroMotion::jumpUp() {
    // Everything but Automatic counts as judged, even None. It is read before takeOff runs, which
    // works with the same judge.
    const bool wasJudged = judge.judgement() != JumpCheck::Automatic;
    rewards.beginJump(wasJudged);
    stage.track.countJump(wasJudged);
    takeOff.jumpUp();
    tutorial.introduce(stage.track.next().plateOption);
}

MoveState HeroMotion::sch_jumpUp(float dt) {
    // Kept for the whole frame, so that reach() and fly() can't change the answer between the mode
    // change and the returned state.
    const bool isAtTop = !stage.body.isRising();
    if (isAtTop)
        flow.setMode(apex.reach());
    stage.world.zoomTo(kWideZoom, kJumpZoomRate * dt);
    judge.changeCheckZoneScale();
    stage.body.fly(dt);
    stage.body.blowTrail({stage.body.jump().velocityX, stage.body.jump().velocityY});
    return isAtTop ? MoveState::JumpDown : MoveState::JumpUp;
}

void HeroMotion::jumpDown() {
    apex.jumpDown(life.isOut());
    // Points for height are given once, as the fall begins, and not on plates that jump by
    // themselves.
    if (!stage.track.current().isAutoJump)
        rewards.addPoints(heightPoints(stage.body.height()));
}

MoveState HeroMotion::sch_jumpDown(float dt) {
    judge.changeCheckZoneScale();
    // Tested before flying, so an arrival is noticed one update after the flight that brought it
    // about, and land() runs in the update after that.
    if (stage.body.hasArrived()) {
        stage.body.touchDown();
        return MoveState::Land;
    }
    stage.body.fly(dt);
    return MoveState::JumpDown;
}

MoveState HeroMotion::land() {
    stage.figure().heroMain->land();
    // Climb::sch_stand enchants the track with LastFever when the life is out. That jump ends in a
    // miss, before the track's arrive() and without a landing check.
    if (stage.track.current().plateOption == PlateOption::LastFever)
        return MoveState::Miss;
    if (stage.world.isChangingFloor())
        stage.world.completeFloorChange();
    stage.track.arrive();
    return landing.landCheck();
}

MoveState HeroMotion::sch_land(float dt) {
    // While the judgement is None the landing stays open. A tap or missIfTooLate can settle it,
    // and the next update passes it to landCheck.
    if (judge.judgement() != JumpCheck::None)
        return landing.landCheck();
    stage.body.overrun(dt);
    judge.missIfTooLate();
    judge.changeCheckZoneScale();
    return MoveState::Land;
}

MoveState HeroMotion::sch_stunned() {
    // A life that is out also ends the stun, because tap() no longer lets him struggle. He then
    // gets up instead of crouching for a jump.
    if (!life.isOut() && !trap.hasShakenOffStun())
        return MoveState::Stunned;
    trap.release();
    return life.isOut() ? MoveState::StandUp : MoveState::Ready;
}

void HeroMotion::revive(float amount) {
    life.gain(amount);
    // Gaining life does not clear the flag. Left set, it would keep tap() refusing input and send
    // Climb on to its next fallback.
    life.renew();
    moveState = MoveState::Stand;
    stage.track.restartUnderHero();
}

void HeroMotion::dropIn() {
    // Clears the flag but, unlike revive, adds no life.
    life.renew();
    judge.changeCharacter();
    stage.body.launch(relayDrop(stage.track.gravity()));
    apex.dropBackIn();
    // He comes in as if falling from a jump, so that he lands through the usual states.
    moveState = MoveState::JumpDown;
}

} // namespace jolvak
