/*
 * Flies the hero forward for the mode's whole time with no input from the player. The base class
 * calls the step hooks: the start of Run lights the flame and picks a first speed, then run
 * adjusts that speed every frame and passes it to fly, which spends the time and moves the world.
 * The ramps at both ends also slide the figure between its home and the window's centre. The
 * couple fever shares all of this but replaces the speed with one worked out from a distance.
 */
#include "run/modes/item_fever.h"

#include "engine/base/director.h"
#include "engine/base/log.h"
#include "run/flow/run_flow.h"
#include "run/stage/run_stage.h"
#include "run_view/hero/hero_sprite.h"
#include "run_view/hud/game_hud_layer.h"
#include "ui/sound_play.h"

namespace jolvak {
namespace {

constexpr float kPlainSpeed = 15;
constexpr float kStrongSpeed = 30;
constexpr float kTopSpeed = 20;
constexpr float kAcceleration = 2;
constexpr float kRampSeconds = 1;
constexpr float kGlideSpeed = 320;
constexpr std::string_view kRush = "sound/game_start_fever_01.mp3";

} // namespace

// The third part of the form is empty, so no tutorial page can hold back the step Run.
ItemFever::ItemFever(RunStage& runStage, RunFlow& runFlow, TutorialFlow& tutorialFlow)
    : TimedMode(runStage, runFlow, tutorialFlow,
                {&HeroSprite::feverOutNormal, &HeroSprite::feverOutNormalReverse, std::nullopt}) {}

void ItemFever::accompany(float dt) {
    stage.world.zoomTo(kFullZoom, dt);
}

void ItemFever::beginStep(ModeStep begun) {
    if (begun == ModeStep::Run)
        takeOff();
    else if (begun == ModeStep::TransformBack)
        playEffect("sound/post_trans_sound.wav");
}

void ItemFever::endStep(ModeStep ended) {
    if (ended == ModeStep::Enter) {
        playEffect("sound/pre_trans_sound.wav");
    } else if (ended == ModeStep::Transform) {
        playEffect(kRush);
    } else if (ended == ModeStep::Run) {
        stage.figure().heroFever->noneFeverFlame->hide();
        stage.figure().heroFever->noneFeverSonic->hide();
    }
}

void ItemFever::takeOff() {
    HeroSprite& figure = stage.figure();
    figure.feverNomalRun();
    figure.heroFever->noneFeverFlame->show();
    figure.heroFever->noneFeverSonic->show();
    // Only the item fever uses up an item. Any other mode starts plain, and for the couple fever
    // run replaces the value before it is first flown.
    runSpeed = flow.mode() == GameMode::ItemFever ? spendItem() : kPlainSpeed;
}

/// Gives the speed that the item starts with.
float ItemFever::spendItem() {
    using enum InGameItemType;
    HUD_ItemBoxSprite& items = *stage.layers.hud.itemBoxSprite;
    // The plate under way tells which pair of items is meant, as both fevers run in the same game
    // mode.
    const bool isLast = stage.track.current().plateOption == PlateOption::LastFever;
    // The plain item is asked for first, and the strong one only if that fails. With neither, the
    // fever still runs at the plain speed.
    if (items.showUseItemBox(isLast ? LastFever : StartFever)) {
        engine::log::debug("fever check{}", isLast ? 2 : 1);
        return kPlainSpeed;
    }
    return items.showUseItemBox(isLast ? StrongLastFever : StrongStartFever) ? kStrongSpeed : kPlainSpeed;
}

bool ItemFever::run(float dt) {
    // The frame that uses up the time may leave it below zero, and the step ends on the next one.
    if (modeTimeLeft <= 0)
        return false;
    const float duration = stage.party.modeTime(flow.mode());
    // With a duration of 5 the first ramp lasts while more than 4 seconds are left, and the second
    // starts at 1. In a mode shorter than two ramps the first one wins where they overlap.
    if (modeTimeLeft > duration - kRampSeconds)
        speedUp(dt);
    else if (modeTimeLeft <= kRampSeconds)
        slowDown(dt);

    // This comes after the ramps so that their speed is dropped, while their glide stays. At a
    // distance of 102 and a duration of 5 the speed is 100 / 5 = 20, which brings the hero 2
    // metres short of his partner. A distance under 2 gives zero, not a flight backwards.
    if (flow.mode() == GameMode::CoupleFever) {
        constexpr float kMetresShort = 2;
        runSpeed = std::max(stage.start.partnerDistance - kMetresShort, 0.0f) / duration;
    }
    fly(dt);
    return true;
}

void ItemFever::speedUp(float dt) {
    if (runSpeed < kTopSpeed)
        glideTo(engine::winCentre().x, kGlideSpeed * dt);
    // A full ramp from the plain speed adds 2, so it ends near 17 and the cap is not reached.
    runSpeed = std::min(runSpeed + kAcceleration * dt, kTopSpeed);
}

void ItemFever::slowDown(float dt) {
    // Asked before the glide, which takes the figure off the centre, so the sound comes once and
    // not on every frame of the ramp.
    if (stage.figure().getPositionX() == engine::winCentre().x)
        playEffect(kRush);
    glideTo(homeX(), kGlideSpeed * dt);
    runSpeed = std::max(runSpeed - kAcceleration * dt, kPlainSpeed);
}

} // namespace jolvak
