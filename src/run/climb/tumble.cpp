#include "run/climb/tumble.h"

#include "run/climb/chase/pursuer_chase.h"
#include "run/climb/jump/tap_judge.h"
#include "run/stage/run_stage.h"
#include "run_view/hero/hero_sprite.h"
#include "run_view/hud/game_hud_layer.h"
#include "run_view/world/plates/plate_sprite.h"
#include "ui/sound_play.h"

namespace jolvak {
namespace {

constexpr float kGroundSlide = 3 * kPixelsPerMetre;

} // namespace

Tumble::Tumble(RunStage& stage, TapJudge& tapJudge, PursuerChase& chase)
    : layers(stage.layers), world(stage.world), body(stage.body), track(stage.track), judge(tapJudge), pursuer(chase) {}

MoveState Tumble::miss() {
    const PlateOption option = track.current().plateOption;
    layers.figure().miss();
    playEffect("sound/miss_sound.wav");
    if (option == PlateOption::BombTrap)
        track.plate().showAction();

    slideSpeed = 0;
    if (layers.hud.itemBoxSprite->showUseItemBox(InGameItemType::Parachute))
        return MoveState::ParachuteUp;
    if (option == PlateOption::LastFever) {
        body.launch({.targetY = body.height()});
        return MoveState::Miss;
    }
    body.launch(missFall(body.height(), world.floorBaseY()));
    if (body.jump().targetY == world.floorBaseY())
        slideSpeed = kGroundSlide;
    track.restart(FreshPlates::Level, body.landingPoint() + Vec2{slideSpeed, 0});
    return MoveState::Miss;
}

MoveState Tumble::sch_miss(float dt) {
    if (body.hasArrived())
        return MoveState::Down;
    world.zoomTo(kFullZoom, kJumpZoomRate * dt);
    body.fly(dt);
    return MoveState::Miss;
}

void Tumble::parachuteUp() {
    layers.figure().parachuteUp(track.current().jumpInfo.riseTime);
    judge.hideZone();
    body.launch(parachuteJump(body.height(), world.floorBaseY()));
    track.restart(FreshPlates::Normal, body.landingPoint());
}

MoveState Tumble::sch_parachuteUp(float dt) {
    const MoveState next = body.isRising() ? MoveState::ParachuteUp : MoveState::ParachuteDown;
    world.zoomTo(kFullZoom, kJumpZoomRate * dt);
    body.fly(dt);
    return next;
}

void Tumble::parachuteDown() {
    layers.figure().parachuteDown();
}

MoveState Tumble::sch_parachuteDown(float dt) {
    world.zoomTo(kFullZoom, kJumpZoomRate * dt);
    if (body.hasArrived()) {
        body.touchDown();
        return MoveState::Down;
    }
    body.fly(dt);
    return MoveState::ParachuteDown;
}

void Tumble::down() {
    layers.figure().down();
    pursuer.attackFallenHero();
    playEffect("sound/miss_sliding_sound.mp3");
}

MoveState Tumble::sch_down() {
    return std::exchange(layers.figure().isDownComplete, false) ? MoveState::Sliding : MoveState::Down;
}

void Tumble::sliding() {
    layers.figure().sliding();
    layers.figure().fxSlidingShow();
    slidPx = 0;
}

MoveState Tumble::sch_sliding(float dt) {
    world.zoomTo(kFullZoom, dt);
    body.blowTrail({slideSpeed, 0});
    if (slidPx >= slideSpeed)
        return MoveState::StandUp;
    slidPx += slideSpeed * dt;
    world.advance(slideSpeed * dt);
    return MoveState::Sliding;
}

void Tumble::standUp() {
    layers.figure().fxSmogHide();
    layers.figure().standup();
    track.arrive();
    body.pullOntoPlate();
}

MoveState Tumble::sch_standUp() {
    return std::exchange(layers.figure().isStandUpComplete, false) ? MoveState::Stand : MoveState::StandUp;
}

} // namespace jolvak
