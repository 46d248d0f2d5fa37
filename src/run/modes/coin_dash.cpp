/*
 * Flies the hero through a strip of coins until the mode's time is up. Touches only set a flag,
 * which steer() turns into vertical speed each frame while run() moves the strip towards him. The
 * step hooks put up the gauges, flames and coins and take them down again; the strip fades when
 * the run ends, but is cleared only after the return.
 */
#include "run/modes/coin_dash.h"

#include "engine/base/director.h"
#include "run/stage/run_stage.h"
#include "run_view/hero/game_hero_layer.h"
#include "run_view/hud/game_hud_layer.h"
#include "ui/sound_play.h"

#include <algorithm>

namespace jolvak {
namespace {

constexpr float kRunSpeed = 10;
constexpr float kStripSpeed = 800;
constexpr float kGlideSpeed = 800;
constexpr float kLift = 1600;
constexpr float kTopSpeed = 1600;
// In window heights.
constexpr float kLowest = 0.1f;
constexpr float kHighest = 0.8f;

} // namespace

CoinDash::CoinDash(RunStage& runStage, RunFlow& runFlow, TutorialFlow& tutorialFlow)
    : TimedMode(runStage, runFlow, tutorialFlow,
                {&HeroSprite::feverOutNormal, &HeroSprite::feverOutNormalReverse, TutorialPage::CoinFever}),
      strip(*runStage.layers.hero.coinBatch) {}

void CoinDash::accompany(float dt) {
    stage.world.zoomTo(kFullZoom, dt);
    HeroSprite& figure = stage.figure();
    // Moves the figure only if the body is at cruising height or above; lower down, the figure is
    // left where it is.
    if (isChangingBack() && stage.body.height() >= kCruiseY)
        figure.setPositionY(approach(figure.getPositionY(), kCruiseY, kGlideSpeed * dt));
}

void CoinDash::beginStep(ModeStep begun) {
    if (begun == ModeStep::Run)
        takeOff();
    else if (begun == ModeStep::TransformBack)
        hideTimer(*stage.layers.hud.feverNoramlGuageSprite);
}

void CoinDash::endStep(ModeStep ended) {
    HUD_FeverNomalSprite& feverBar = *stage.layers.hud.feverNomalSprite;
    switch (ended) {
    case ModeStep::Enter: raiseFeverBar(); break;
    case ModeStep::Transform: stage.layers.tutorial.placeFeverGauge(feverBar.getPosition()); break;
    case ModeStep::Run:
        stage.figure().heroFever->feverFlame->hide();
        stage.figure().heroFever->feverSonic->hide();
        feverBar.endedFever();
        strip.fadeOut();
        break;
    case ModeStep::TransformBack: lowerFeverBar(); break;
    case ModeStep::Return: strip.clear(); break;
    }
}

void CoinDash::takeOff() {
    HeroSprite& figure = stage.figure();
    figure.feverNomalRun();
    figure.heroFever->feverFlame->show();
    figure.heroFever->feverSonic->show();
    showTimer(*stage.layers.hud.feverNoramlGuageSprite);
    runSpeed = kRunSpeed;
    // Touches reach the mode before its run begins too. Clearing the flag and the speed makes each
    // flight start level, without an earlier press or the last flight's speed.
    isFeverUp = false;
    feverVelocityY = 0;
    strip.drowCoinMap(engine::winSize().at(1, kLowest) + Vec2{30, 0});
}

bool CoinDash::run(float dt) {
    if (modeTimeLeft <= 0)
        return false;
    // Plays one sound for each coin paid, so several in one frame sound together.
    for (int paid = strip.dropPaidCoins(); paid > 0; --paid)
        playEffect("sound/coin_sound.wav");
    // Comes before steer(), so the strip is given the hero's position from the end of the last
    // frame.
    strip.advance(stage.figure().getPosition(), -kStripSpeed * dt);
    steer(dt);
    fly(dt);
    stage.layers.hud.feverNomalSprite->setTimer(modeTimeLeft);
    stage.layers.hud.feverNoramlGuageSprite->setTimer(modeTimeLeft);
    return true;
}

void CoinDash::steer(float dt) {
    HeroSprite& figure = stage.figure();
    const float height = engine::winSize().height;
    // Without a hold the target is full speed downwards. The speed changes by 1600 a second, so it
    // takes one second from rest to the top speed and two from full fall to full rise.
    feverVelocityY = approach(feverVelocityY, isFeverUp ? kTopSpeed : -kTopSpeed, kLift * dt);
    const float y = figure.getPositionY() + feverVelocityY * dt;
    figure.setPositionY(std::clamp(y, kLowest * height, kHighest * height));
    // A difference means that the clamp has stopped him at an edge. In a window 1000 high, a y of
    // 820 becomes 800 and the speed 0, so he can leave the edge at once instead of first working
    // off the speed that he had built up.
    if (figure.getPositionY() != y)
        feverVelocityY = 0;
}

} // namespace jolvak
