#include "run/climb/jump/take_off.h"

#include "engine/base/log.h"
#include "run/climb/chase/life_drain.h"
#include "run/climb/jump/tap_judge.h"
#include "run/climb/trap_hold.h"
#include "run/rules/landing_rules.h"
#include "run/stage/run_stage.h"
#include "run_view/hero/hero_sprite.h"
#include "run_view/hud/game_hud_layer.h"
#include "run_view/world/plates/plate_sprite.h"
#include "ui/sound_play.h"

namespace jolvak {

TakeOff::TakeOff(RunStage& stage, TapJudge& tapJudge, TrapHold& trapHold, LifeDrain& lifeDrain)
    : layers(stage.layers), world(stage.world), body(stage.body), track(stage.track), judge(tapJudge), trap(trapHold),
      life(lifeDrain) {}

void TakeOff::jumpUp() {
    const JumpCheck style = judge.judgement() == JumpCheck::Perfect ? JumpCheck::Perfect : JumpCheck::Good;
    layers.figure().jumpUp(style, track.current().jumpInfo.riseTime);
    leavePlate();

    // Any plate can be followed by one that is judged, since a floor spring may be put in anywhere.
    if (track.next().isAutoJump)
        judge.hideZone();
    else
        judge.showZone(body.landingPoint());
    judge.setWide(track.next().plateOption == PlateOption::WideZone);
}

void TakeOff::leavePlate() {
    const PlateOption option = track.current().plateOption;
    switch (option) {
    case PlateOption::Spring:
    case PlateOption::ItemSpring: jumpFromSpring(); break;
    case PlateOption::BigSpring: jumpFromBigSpring(); break;
    case PlateOption::FloorSpring: jumpToNextFloor(); break;
    case PlateOption::HopTrap: hop(); break;
    case PlateOption::DetourTrap: detour(); break;
    case PlateOption::Life20:
    case PlateOption::Life10:
    case PlateOption::Life5:
        life.gain(lifeGain(option));
        jumpToNextPlate();
        break;
    default:
        jumpToNextPlate();
        engine::log::debug("gra = {:f}, {:f}", body.jump().gravity, track.distancePx());
        cheer(false);
    }
}

void TakeOff::launch(const JumpInfo& info) {
    body.launch({.velocityY = info.startSpeed * kPixelsPerMetre,
                 .velocityX = info.sideSpeed * kPixelsPerMetre,
                 .gravity = info.gravity,
                 .targetY = body.height() + info.risePx});
}

void TakeOff::jumpToNextPlate() {
    launch(track.current().jumpInfo);
    track.leavePlate();
}

void TakeOff::jumpFromSpring() {
    layers.figure().fxSpringShow();
    track.plate().showAction();
    jumpToNextPlate();
    judge.hideBothZones();
    cheer(false);
}

void TakeOff::jumpFromBigSpring() {
    layers.hud.popTextActionSprite->showPopText(PopTextType::StartBigJump);
    track.plate().showAction();
    jumpToNextPlate();
    showBigJump();
    layers.hud.runAfter(0.3f, [] { playEffect("sound/game_bigjump_01.mp3"); });
}

void TakeOff::jumpToNextFloor() {
    if (world.floor() >= kTopFloor) {
        track.current().plateOption = PlateOption::None;
        jumpToNextPlate();
        return;
    }
    body.launch(floorJump(body.height(), world.floorBaseY(), track.gravity()));
    world.beginFloorChange(body.landingPoint().y);
    track.restartOnNewFloor();
    showBigJump();
}

void TakeOff::hop() {
    track.plate().showAction();
    if (!trap.hasHopsLeft()) {
        trap.release();
        jumpToNextPlate();
        return;
    }
    const JumpInfo& info = track.current().extraJumpInfo;
    body.launch({.velocityY = info.startSpeed * kPixelsPerMetre, .gravity = info.gravity, .targetY = body.height()});
    trap.struggle();
}

void TakeOff::detour() {
    const Patterns& entry = track.current();
    trap.release();
    if (!takesDetour(judge.judgement(), entry.plateLimit)) {
        jumpToNextPlate();
        return;
    }
    track.plate().showAction();
    launch(entry.extraJumpInfo);
    track.restart(FreshPlates::Normal, body.landingPoint());
    cheer(true);
}

void TakeOff::showBigJump() {
    HeroSprite& figure = layers.figure();
    figure.bigJumpSonic->show();
    figure.bigJumpFlame->show();
    figure.fxBigJumpShow();
    judge.hideBothZones();
    cheer(true);
}

void TakeOff::cheer(bool isSpecial) {
    SoundPlayClass::getInstance()->SoundJumpUp(layers.figure().characterNumber, judge.judgement(), isSpecial);
}

} // namespace jolvak
