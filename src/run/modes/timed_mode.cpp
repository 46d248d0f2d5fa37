/*
 * Leads a mode through its steps, one call of update per frame, and back to the first step for the
 * next time. A step is begun in one call and ended in a later one: Run ends when the derived mode
 * says so, the others when the figure reports that its animation is complete. Derived modes act
 * through the hooks, which are called after the frame's own work at a beginning and before it at
 * an end. The time left is set when Run begins and is only spent by fly.
 */
#include "run/modes/timed_mode.h"

#include "run/flow/run_flow.h"
#include "run/flow/tutorial_flow.h"
#include "run/stage/run_stage.h"
#include "run_view/hero/hero_sprite.h"
#include "run_view/hud/game_hud_layer.h"
#include "run_view/world/game_back_layer.h"

namespace jolvak {
namespace {

// Up and down use the same distance, as both are relative moves and have to cancel out.
constexpr float kFeverBarSlide = 32;
constexpr float kFeverBarSlideTime = 0.3f;

// The numbers of the enum do not follow the order of the steps: Run is 4 and TransformBack is 2.
// Adding one would go wrong, so the order is spelled out.
ModeStep stepAfter(ModeStep step) {
    switch (step) {
    case ModeStep::Enter: return ModeStep::Transform;
    case ModeStep::Transform: return ModeStep::Run;
    case ModeStep::Run: return ModeStep::TransformBack;
    case ModeStep::TransformBack: return ModeStep::Return;
    case ModeStep::Return: break;
    }
    return ModeStep::Enter;
}

} // namespace

void TimedMode::update(float dt) {
    accompany(dt);
    if (!isStepBegun) {
        // While the tutorial page opens, the step stays unbegun and is tried again at the next
        // update. The mode's time does not start until then.
        if (!opensTutorial())
            begin();
        return;
    }
    const bool isOver = modeStep == ModeStep::Run ? !run(dt) : stage.figure().isTransitionComplete;
    if (isOver)
        finish();
}

bool TimedMode::opensTutorial() {
    return modeStep == ModeStep::Run && form.page && tutorial.open(*form.page);
}

void TimedMode::begin() {
    // The flag has to be cleared before an animation starts, or update would take an old
    // completion for the end of this step.
    HeroSprite& figure = stage.figure();
    // The giant's moves and the relay hero's entrance raise it with nobody waiting.
    figure.isTransitionComplete = false;
    switch (modeStep) {
    case ModeStep::Enter:
        figure.feverIn();
        figure.fxChange->show();
        break;
    case ModeStep::Transform: (figure.*form.changeOut)(); break;
    case ModeStep::Run: modeTimeLeft = stage.party.modeTime(flow.mode()); break;
    case ModeStep::TransformBack:
        (figure.*form.changeBack)();
        figure.fxChange->show();
        break;
    case ModeStep::Return: figure.feverInReverse(); break;
    }
    // Set before the hook, so isRunning is already true inside beginStep for Run. The time left is
    // set by then too, and showTimer relies on that.
    isStepBegun = true;
    beginStep(modeStep);
}

// The step moves on last, since the hook and the test for Return both need the one that has just
// ended. The game mode is still the old one during the hook, and becomes the climb only
// afterwards.
void TimedMode::finish() {
    endStep(modeStep);
    isStepBegun = false;
    if (modeStep == ModeStep::Return) {
        stage.figure().setPositionX(homeX());
        flow.setMode(GameMode::Climb);
    }
    modeStep = stepAfter(modeStep);
}

// Does not stop at zero: with 0.01 left, a frame of 0.016 leaves -0.006. Callers test for zero or
// less.
void TimedMode::fly(float dt) {
    modeTimeLeft -= dt;
    stage.world.advance(runSpeed * kPixelsPerMetre * dt);
}

float TimedMode::glideTo(float x, float pixels) {
    HeroSprite& figure = stage.figure();
    const float from = figure.getPositionX();
    figure.setPositionX(approach(from, x, pixels));
    // The result has a sign, negative for a move to the left, and is zero once the figure stands
    // at x.
    return figure.getPositionX() - from;
}

float TimedMode::homeX() {
    return GameBackLayer::startPoint().x;
}

void TimedMode::showTimer(ModeTimer& timer) {
    timer.showSuper(modeTimeLeft);
    stage.layers.hud.enemySprite->setVisible(false);
}

void TimedMode::hideTimer(ModeTimer& timer) {
    timer.setVisible(false);
    timer.completeSuper();
    stage.layers.hud.enemySprite->setVisible(true);
    stage.layers.hud.enemySprite->showDosaFaceAction();
}

void TimedMode::raiseFeverBar() {
    stage.layers.hud.feverNomalSprite->runAction(act::moveBy(kFeverBarSlideTime, {0, kFeverBarSlide}));
}

void TimedMode::lowerFeverBar() {
    stage.layers.hud.feverNomalSprite->runAction(act::moveBy(kFeverBarSlideTime, {0, -kFeverBarSlide}));
}

} // namespace jolvak
