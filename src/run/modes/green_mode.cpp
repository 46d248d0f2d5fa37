/*
 * Plays the green run as a fixed chain of steps: descend, charge, leap, fall and quake. Each begin
 * method prepares a step and then sets greenStep, which run() switches on; only the quake ends the
 * run. The gauge filled while charging is kept to the end, as it sets the height of the leap, its
 * bonus and the coins of the landing.
 */
#include "run/modes/green_mode.h"

#include "run/climb/hero_motion.h"
#include "run/flow/run_flow.h"
#include "run/rules/mode_rules.h"
#include "run/stage/jump_coins.h"
#include "run/stage/music.h"
#include "run/stage/run_stage.h"
#include "run_view/hero/hero_green_score.h"
#include "run_view/hero/hero_sprite.h"
#include "run_view/hud/game_hud_layer.h"

#include <algorithm>

namespace jolvak {
namespace {

constexpr float kFullGauge = 100;
constexpr float kGaugePerTap = 5;
constexpr int kGaugePerCoin = 5;

constexpr int kFirstShake = 50;
constexpr int kShakeDecay = 4;
constexpr float kShakeInterval = 0.1f;
constexpr Vec2 kShakeDirections[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {-1, 1}, {1, 1}, {1, -1}, {-1, -1}};

} // namespace

GreenMode::GreenMode(RunStage& runStage, RunFlow& runFlow, TutorialFlow& tutorialFlow, HeroMotion& heroMotion)
    : SuperMode(runStage, runFlow, tutorialFlow,
                {&HeroSprite::greenOut, &HeroSprite::greenOutReverse, TutorialPage::GreenMode},
                *runStage.layers.hud.feverHulkSprite, kGreenMusic),
      motion(heroMotion) {}

void GreenMode::accompany(float dt) {
    if (step() == ModeStep::Enter)
        stage.world.zoomTo(kFullZoom, dt);
}

void GreenMode::beginStep(ModeStep begun) {
    SuperMode::beginStep(begun);
    if (begun == ModeStep::Run)
        greenStep = GreenStep::Descend;
}

void GreenMode::endStep(ModeStep ended) {
    SuperMode::endStep(ended);
    if (ended == ModeStep::Transform)
        stage.layers.hud.feverHulkSprite->greenScore->StartHulkNumber();
    else if (ended == ModeStep::Return)
        motion.jumpOn();
}

bool GreenMode::run(float dt) {
    switch (greenStep) {
    case GreenStep::Descend:
        if (comeDown(dt))
            beginCharge();
        break;
    case GreenStep::Charge:
        // Only the clock ends the charge. A full gauge does not start the leap early.
        if (modeTimeLeft > 0)
            charge(dt);
        else
            beginLeap();
        break;
    case GreenStep::Leap: leap(dt); break;
    case GreenStep::Fall:
        stage.world.zoomTo(kFullZoom, dt);
        if (comeDown(dt))
            beginQuake();
        break;
    case GreenStep::Quake: return quake(dt);
    }
    return true;
}

/// True once the giant stands on his plate.
bool GreenMode::comeDown(float dt) {
    // Flies first and then tests, so a landing is handled in the frame in which it happens. The
    // descent and the fall share this.
    stage.body.fly(dt);
    if (!stage.body.hasArrived())
        return false;
    stage.body.touchDown();
    return true;
}

void GreenMode::beginCharge() {
    stage.figure().greenGuage->setVisible(true);
    stage.figure().greenCharge(1);
    greenGauge = 0;
    // Drops a tap left from before the charge, which would otherwise be rewarded in its first
    // frame.
    isGreenTap = false;
    greenStep = GreenStep::Charge;
}

void GreenMode::charge(float dt) {
    HeroSprite& figure = stage.figure();
    // The last frame's drain may have taken the gauge below zero, and the level is chosen from it
    // next. There is no upper limit here: taps can carry it past 100 until beginLeap clamps it.
    greenGauge = std::max(greenGauge, 0.0f);
    figure.greenCharge(greenChargeLevel(greenGauge));
    figure.greenGuage->maxMark->setVisible(greenGauge >= kFullGauge);

    // Read before the tap is rewarded, so a tap does not change the drain of its own frame. The
    // exchange clears the flag as it reads it, so two taps between frames count as one.
    const float drain = greenDrain(greenGauge);
    if (std::exchange(isGreenTap, false))
        rewardTap();
    greenGauge -= drain * dt;
    figure.greenGuage->bar->setPercentage(greenGauge);
    modeTimeLeft -= dt;
    showTimeLeft();
}

void GreenMode::rewardTap() {
    greenGauge += kGaugePerTap;
    // Worked out after the gauge has risen, so the tap's own 5 points count towards its bonus.
    const int bonus = greenBonus(stage.body.height(), greenGauge);
    stage.layers.hud.feverHulkSprite->greenScore->setNumber(bonus);
    stage.score.addPoints(bonus);
    scatterCoins(stage.layers, 1);
    playEffect("sound/fever_hulk_running_l.mp3");
}

void GreenMode::beginLeap() {
    HeroSprite& figure = stage.figure();
    setDimmed(false);
    stage.layers.hud.feverHulkSprite->greenScore->setVisible(false);
    figure.greenGuage->setVisible(false);
    figure.greenJumpUp();
    figure.fxGreenBigJumpShow();
    stage.layers.showAtFigure(FX_Green_Explosion::create());
    playEffect("sound/fever_hulk_jump_up.mp3");

    // The charge can leave the gauge just outside its range at either end. The bonus, the leap and
    // the quake's coins all use the clamped value.
    greenGauge = std::clamp(greenGauge, 0.0f, kFullGauge);
    stage.score.addPoints(greenBonus(stage.body.height(), greenGauge));
    stage.body.launch(giantJump(stage.body.height(), giantJumpMetres(greenGauge)));
    // Follows the launch, because the plates are laid out anew from the landing point of the
    // body's new jump.
    stage.track.restart(FreshPlates::Automatic, stage.body.landingPoint());
    greenStep = GreenStep::Leap;
}

void GreenMode::leap(float dt) {
    // Taken before the body moves, so the turn to falling comes in the first call that finds it no
    // longer rising. The body still flies in that frame.
    const bool isAtTop = !stage.body.isRising();
    stage.world.zoomTo(kWidestZoom, dt);
    stage.body.fly(dt);
    if (!isAtTop)
        return;
    stage.figure().greenJumpDown();
    stage.figure().fxSmogHide();
    playEffect("sound/fever_hulk_jump_down.mp3");
    greenStep = GreenStep::Fall;
}

void GreenMode::beginQuake() {
    stage.track.arrive();
    stage.figure().greenLand();
    stage.layers.showAtFigure(FX_Green_Explosion::create());
    // Whole steps of 5 count: a gauge of 73 gives 14 coins, a full one 20.
    scatterCoins(stage.layers, static_cast<int>(greenGauge) / kGaugePerCoin);
    playEffect("sound/fever_hulk_landing.wav");
    flow.moveStateTime = 0;
    shakeCount = 0;
    greenStep = GreenStep::Quake;
}

/// False once it has died down.
bool GreenMode::quake(float dt) {
    // Weakens by 4 with each shake: 50, 46 and so on down to 2 for the thirteenth. The next value
    // would be -2, which ends the quake.
    const int shakeAmount = kFirstShake - kShakeDecay * shakeCount;
    if (shakeAmount < 1) {
        stage.world.corectionScreen();
        return false;
    }
    if (flow.moveStateTime > kShakeInterval) {
        flow.moveStateTime -= kShakeInterval;
        // After eight shakes the directions start again from the first.
        const Vec2 direction = kShakeDirections[shakeCount++ % std::ssize(kShakeDirections)];
        // Half the interval goes out and half comes back, so each shake is back where it began
        // before the next is due.
        const Action away = act::moveBy(kShakeInterval / 2, direction * static_cast<float>(shakeAmount));
        const Action shake = act::sequence({away, away.reverse()});
        stage.world.shake(shake, shake);
    }
    flow.moveStateTime += dt;
    return true;
}

} // namespace jolvak
