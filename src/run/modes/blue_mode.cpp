/*
 * Alternates between cruising and boosting until the mode's time is up. While cruising, the speed
 * sinks towards a floor and the bar swings; a tap turns the bar's reading into points and a boost,
 * and the end of the boost starts the next cruise. Whether `boost` holds a value decides which of
 * the two runs. The flow's moveStateTime counts down the boost's seconds.
 */
#include "run/modes/blue_mode.h"

#include "engine/base/director.h"
#include "run/flow/run_flow.h"
#include "run/stage/jump_coins.h"
#include "run/stage/music.h"
#include "run/stage/run_stage.h"
#include "run_view/hero/hero_sprite.h"
#include "run_view/hud/game_hud_layer.h"
#include "run_view/hud/gauges/blue_hud.h"
#include "run_view/world/meteors/meteo_sprite.h"

namespace jolvak {
namespace {

constexpr float kCruiseSpeed = 10;
/// The share of the speed that is lost each second between boosts.
constexpr float kDrag = 0.1f;
constexpr float kBoostZoomRate = 0.6f;
constexpr float kMeteorParallax = 0.75f;
/// In window widths.
constexpr float kCruiseX = 0.425f;
constexpr float kAdvanceSpeed = 480;
constexpr float kHomingSpeed = 800;
constexpr float kBarSwing = 0.5f;
constexpr float kSpawnInterval = 0.5f;
constexpr int kBoostCoins = 5;

void showEffects(bool isShown, std::initializer_list<EffectSprite*> effects) {
    for (EffectSprite* effect : effects) {
        if (isShown)
            effect->show();
        else
            effect->hide();
    }
}

} // namespace

BlueMode::BlueMode(RunStage& runStage, RunFlow& runFlow, TutorialFlow& tutorialFlow)
    : SuperMode(runStage, runFlow, tutorialFlow,
                {&HeroSprite::blueOut, &HeroSprite::blueOutReverse, TutorialPage::BlueMode},
                *runStage.layers.hud.feverGuardSprite, kBlueMusic) {}

void BlueMode::accompany(float dt) {
    // Takes back the glide to kCruiseX that run() makes, so that the hero is heading home while he
    // changes back.
    if (isChangingBack())
        stage.world.scrollHorizen(glideTo(homeX(), kHomingSpeed * dt));
}

void BlueMode::beginStep(ModeStep begun) {
    SuperMode::beginStep(begun);
    if (begun == ModeStep::Transform)
        stage.figure().fxBlueWindShow();
    if (begun != ModeStep::Run)
        return;
    stage.figure().blueRun();
    // Time can run out in the middle of a boost, and endStep leaves `boost` set. Without this call
    // the next blue run would start with the old one.
    beginCruise();
    runSpeed = kCruiseSpeed;
    isBlueBarUp = true;
    spawnTimer = 0;
}

void BlueMode::endStep(ModeStep ended) {
    SuperMode::endStep(ended);
    FX_Blue_HUD_Sprite& panel = *stage.figure().blueHud;
    if (ended == ModeStep::Transform) {
        panel.keepWordsClearOf(stage.layers.hud.topParts());
        panel.startHudAction();
    } else if (ended == ModeStep::Run) {
        panel.setVisible(false);
        panel.ActionComplete();
        showExhaust(Exhaust::None);
    }
}

bool BlueMode::run(float dt) {
    if (modeTimeLeft <= 0)
        return false;
    const float width = engine::winSize().width;
    if (spawnTimer >= kSpawnInterval) {
        // Subtracting keeps the remainder, so the rhythm holds at uneven frame rates: a timer at
        // 0.52 goes on from 0.02. One call adds one meteor at most.
        spawnTimer -= kSpawnInterval;
        addMeteor(width, kPixelsPerMetre);
    }
    if (boost)
        accelerate(dt);
    else
        cruise(dt);

    spawnTimer += dt;
    fly(dt);
    showTimeLeft();
    stage.figure().blueHud->setSpeedValue(displaySpeed(runSpeed));
    for (const Ref<MeteoSprite>& meteor : meteors)
        meteor->moveBy({-kMeteorParallax * runSpeed * kPixelsPerMetre * dt, 0});
    glideTo(kCruiseX * width, kAdvanceSpeed * dt);
    return true;
}

void BlueMode::touchDown() {
    // A tap during a boost is ignored, so a boost can be neither stacked nor prolonged.
    if (!isRunning() || boost)
        return;
    FX_Blue_HUD_Sprite& panel = *stage.figure().blueHud;
    const Boost earned = boostFor(panel.gaugeBar->getPercentage());
    // Uses the speed before the boost, so a tap pays more when speed is left over from the last
    // one. The cast drops the fraction.
    const int points = static_cast<int>(displaySpeed(runSpeed) * earned.strength);
    stage.score.addPoints(points);
    panel.setScoreValue(points);
    panel.showTextAction(earned.level);
    startBoost(earned);
}

void BlueMode::startBoost(const Boost& earned) {
    boost = earned;
    flow.moveStateTime = earned.seconds;
    showExhaust(Exhaust::Boosting);
    stage.figure().fxBlueWindSetSpeed();
    playEffect(earned.level > 1 ? "sound/blue_acc_02.mp3" : "sound/blue_acc_01.mp3");
    playEffect("sound/fever_missile_fire.wav");
    for (int i = 0; i < kBoostCoins; ++i) {
        // No coin may be had, in which case the boost simply shows fewer than five.
        if (CoinSprite* coin = takeJumpCoin(stage.layers, CoinType::Coin1, stage.figure()))
            coin->showBlueChangeCoin();
    }
}

void BlueMode::accelerate(float dt) {
    stage.world.zoomTo(kFullZoom, kBoostZoomRate * dt);
    // The speed grows by the strength each second: a strength of 4 held for 2 seconds adds about
    // 8. The gain is not taken away at the end; the drag in cruise() wears it down.
    if (flow.moveStateTime > 0) {
        runSpeed += boost->strength * dt;
        flow.moveStateTime -= dt;
        return;
    }
    beginCruise();
    playEffect("sound/blue_stop_01.mp3");
}

void BlueMode::beginCruise() {
    boost.reset();
    flow.moveStateTime = 1;
    blueBarValue = 0;
    showExhaust(Exhaust::Cruising);
}

void BlueMode::cruise(float dt) {
    stage.world.zoomTo(kWideZoom, dt);
    // At speed 20, a frame of 0.1 s costs 20 * 0.1 * 0.1 = 0.2. The maximum stops the loss at the
    // cruising speed.
    runSpeed = std::max(runSpeed - runSpeed * kDrag * dt, kCruiseSpeed);

    const float turningPoint = isBlueBarUp ? kBarSwing : 0;
    // The value is in seconds, so the bar fills in 0.5 s and empties in another 0.5 s; 0.25 shows
    // as 50 percent. The comparison below needs approach() to stop exactly on the turning point,
    // or the bar would never turn.
    blueBarValue = approach(blueBarValue, turningPoint, dt);
    if (blueBarValue == turningPoint)
        isBlueBarUp = !isBlueBarUp;
    stage.figure().blueHud->gaugeBar->setPercentage(blueBarValue / kBarSwing * 100);
}

void BlueMode::showExhaust(Exhaust exhaust) {
    const Hero_Blue& booster = *stage.figure().heroBlue;
    // Both pairs are set on each call, so changing to one hides the other, and None hides both.
    showEffects(exhaust == Exhaust::Cruising, {booster.normalFlame, booster.normalSonic});
    showEffects(exhaust == Exhaust::Boosting, {booster.accelerationFlame, booster.accelerationSonic});
}

} // namespace jolvak
