#include "run/climb/jump/apex.h"

#include "run/climb/jump/tap_judge.h"
#include "run/climb/trap_hold.h"
#include "run/rules/landing_rules.h"
#include "run/stage/music.h"
#include "run/stage/run_stage.h"
#include "run_view/hero/hero_sprite.h"
#include "run_view/hud/game_hud_layer.h"

namespace jolvak {

Apex::Apex(RunStage& stage, TapJudge& tapJudge, TrapHold& trapHold)
    : layers(stage.layers), party(stage.party), score(stage.score), world(stage.world), body(stage.body),
      track(stage.track), judge(tapJudge), trap(trapHold) {}

GameMode Apex::reach() {
    const Patterns& entry = track.current();
    GameMode mode = modeStartedBy(judge.judgement(), entry.plateOption, entry.plateLimit);
    if (mode == GameMode::Climb && !isSuperPlate(entry.plateOption) && fillFeverBar())
        mode = GameMode::CoinFever;
    if (mode != GameMode::Climb)
        announce(mode);
    return mode;
}

/// True when a coin dash starts now.
bool Apex::fillFeverBar() {
    // A dash would leave the new floor's plates behind. The bar and the Perfects keep until the next jump.
    const bool mustWait = world.isChangingFloor();
    const float points = feverPoints(judge.judgement()) * (1 + party.setUp().petAbility4);
    const bool isForced = !mustWait && score.redeemPerfects(party.hero().perfectLimitCount);
    if (!layers.hud.feverNomalSprite->addFever(points, isForced) || mustWait)
        return false;
    if (trap.isHeld())
        trap.skipHops();
    return !trap.isHeld();
}

void Apex::announce(GameMode mode) {
    HUD_PopTextActionSprite& banner = *layers.hud.popTextActionSprite;
    switch (mode) {
    case GameMode::ItemFever:
    case GameMode::CoupleFever: track.rewindCycle(); break;
    case GameMode::CoinFever:
        banner.showPopText(PopTextType::NoneFever);
        endSpringEffects();
        dropBackIn();
        break;
    default: banner.showSuperChangeText(mode); stopMusic();
    }
    judge.hideZone();
    playEffect("sound/fever.mp3");
}

void Apex::jumpDown(bool isLifeOut) {
    layers.figure().heroMain->jumpDown(track.current().jumpInfo.fallTime);
    endSpringEffects();
    layPlatesBelow(isLifeOut);
    judge.setJudgement(track.next().isAutoJump ? JumpCheck::Automatic : JumpCheck::None);
}

void Apex::endSpringEffects() {
    HeroSprite& figure = layers.figure();
    figure.bigJumpSonic->hide();
    figure.bigJumpFlame->hide();
    figure.fxSmogHide();
}

void Apex::layPlatesBelow(bool isLifeOut) {
    Patterns& entry = track.current();
    if (std::exchange(isChainRestart, false)) {
        entry.plateOption = PlateOption::None;
        body.drop();
        track.restart(FreshPlates::Automatic, body.landingPoint());
    } else if (entry.plateOption == PlateOption::FloorSpring) {
        world.raiseFloorBase();
    } else if (entry.plateOption == PlateOption::CoupleFever) {
        track.moveToLandingPoint();
    } else if (entry.plateOption == PlateOption::BigSpring && party.setUp().StartType == StartType::CoupleFromPartner) {
        track.moveToLandingPoint();
        layers.hud.itemBoxSprite->showUseItemBox(InGameItemType::BigJump);
    } else if (modeStartedBy(judge.judgement(), entry.plateOption, entry.plateLimit) != GameMode::Climb) {
        const bool isSpent = isLifeOut || entry.plateOption == PlateOption::LastFever;
        track.restart(isSpent ? FreshPlates::Level : FreshPlates::Automatic, body.landingPoint());
    }
}

} // namespace jolvak
