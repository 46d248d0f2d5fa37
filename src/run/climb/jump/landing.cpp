#include "run/climb/jump/landing.h"

#include "run/climb/jump/landing_rewards.h"
#include "run/climb/jump/tap_judge.h"
#include "run/climb/trap_hold.h"
#include "run/rules/landing_rules.h"
#include "run/stage/run_stage.h"
#include "run_view/hero/hero_sprite.h"
#include "run_view/hud/game_hud_layer.h"
#include "run_view/world/plates/plate_sprite.h"
#include "state/dao.h"
#include "ui/sound_play.h"

namespace jolvak {
namespace {

constexpr float kMissCost = 5;
constexpr int kBoxCoins = 10;

} // namespace

Landing::Landing(RunStage& stage, TapJudge& tapJudge, LandingRewards& landingRewards, TrapHold& trapHold)
    : layers(stage.layers), score(stage.score), track(stage.track), judge(tapJudge), rewards(landingRewards),
      trap(trapHold), hasPetShield(stage.party.setUp().petFlag20) {}

MoveState Landing::landCheck() {
    MoveState next = MoveState::Land;
    switch (judge.judgement()) {
    case JumpCheck::Automatic: next = landAutomatically(); break;
    case JumpCheck::Miss: next = landBadly(); break;
    case JumpCheck::Good:
    case JumpCheck::Perfect: next = landWell(judge.judgement()); break;
    default: return next;
    }

    // A shield may have made a Perfect of it.
    const JumpCheck outcome = judge.judgement();
    rewards.payPoints(outcome);
    if (outcome != JumpCheck::Automatic)
        layers.hud.jumpStateSprite->showState(outcome, score.counters().combo, score.counters().perfectStreak);
    return next;
}

MoveState Landing::landAutomatically() {
    if (layers.hud.itemBoxSprite->isInItemBox(InGameItemType::StartFever))
        layers.hud.popTextActionSprite->showPopText(PopTextType::StartFever);
    return MoveState::Ready;
}

MoveState Landing::landBadly() {
    layers.showAtFigure(FX_JumpCheck_Miss::create());
    if (!hasShieldItem() && !hasPetShield)
        return missJudgement();
    spendShield();
    trap.skipHops();
    return MoveState::Ready;
}

MoveState Landing::landWell(JumpCheck judgement) {
    if (judgement == JumpCheck::Perfect) {
        layers.showAtFigure(FX_JumpCheck_Perfect::create());
        layers.figure().jumpCheckPerfect->show();
    } else {
        layers.showAtFigure(FX_JumpCheck_Good::create());
        layers.figure().jumpCheckGood->show();
    }
    score.countJudgement(judgement);
    rewards.addPoints(judgementPoints(judgement, track.current().plateOption));

    const int coins = takePrize(judgement);
    const MoveState next = meetTrap(judgement);
    rewards.payCoins(coins);
    return next;
}

/// Gives the landing's coins.
int Landing::takePrize(JumpCheck judgement) {
    const Patterns& entry = track.current();
    if (takesItem(judgement, entry.plateOption))
        score.countItem();
    if (entry.plateOption == PlateOption::DoublePoints)
        rewards.showPoints();
    if (!opensBox(judgement, entry.plateOption, entry.plateLimit))
        return rewards.coinsFor(judgement) * (entry.plateOption == PlateOption::DoubleCoin ? 2 : 1);

    PlateSprite& plate = track.plate();
    plate.showAction();
    if (plate.boxKind != BoxType::None) {
        DAO::getInstance()->setTheBoxType(plate.boxKind);
        layers.hud.popTextActionSprite->showPopText(PopTextType::Box);
    }
    return kBoxCoins;
}

MoveState Landing::meetTrap(JumpCheck judgement) {
    const Patterns& entry = track.current();
    const TrapOutcome outcome = trapOutcome(judgement, entry.plateOption, entry.plateLimit, hasShieldItem());
    if (outcome == TrapOutcome::Sprung)
        return springTrap(judgement);
    if (outcome == TrapOutcome::Shielded)
        spendShield();
    trap.skipHops();
    return MoveState::Ready;
}

MoveState Landing::springTrap(JumpCheck judgement) {
    switch (track.current().plateOption) {
    case PlateOption::BombTrap:
        if (judgement == JumpCheck::Perfect)
            return MoveState::StandUp;
        // The Good stays counted, but its points go to the Miss that the bomb makes of it.
        rewards.addPoints(-judgementPoints(judgement, PlateOption::BombTrap));
        return missJudgement();
    case PlateOption::ShockTrap:
        trap.hold();
        track.plate().showAction();
        return MoveState::Stunned;
    default: trap.hold(); return MoveState::Ready;
    }
}

MoveState Landing::missJudgement() {
    PlateOption& option = track.current().plateOption;
    score.countJudgement(JumpCheck::Miss);
    rewards.addPoints(judgementPoints(JumpCheck::Miss, option));
    track.countMiss();
    trap.release();
    layers.hud.enemySprite->editLife(-kMissCost);

    playEffect("sound/miss_sound.wav");
    if (option == PlateOption::BombTrap) {
        layers.figure().missileExplosion->show();
        playEffect("sound/fever_missile_bomb.wav");
    }
    if (option != PlateOption::FloorSpring)
        option = PlateOption::None;
    return MoveState::StandUp;
}

bool Landing::hasShieldItem() const {
    const HUD_ItemBoxSprite& items = *layers.hud.itemBoxSprite;
    return items.isInItemBox(InGameItemType::StrongShield) || items.isInItemBox(InGameItemType::Shield);
}

void Landing::spendShield() {
    HUD_ItemBoxSprite& items = *layers.hud.itemBoxSprite;
    if (!items.showUseItemBox(InGameItemType::StrongShield) && !items.showUseItemBox(InGameItemType::Shield))
        hasPetShield = false;
    judge.setJudgement(JumpCheck::Perfect);
    layers.figure().fxSheild->show();
    playEffect("sound/game_shield_01.mp3");
}

} // namespace jolvak
