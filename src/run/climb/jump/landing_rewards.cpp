#include "run/climb/jump/landing_rewards.h"

#include "run/stage/jump_coins.h"
#include "run/stage/run_stage.h"
#include "run_view/hero/hero_sprite.h"

namespace jolvak {

LandingRewards::LandingRewards(RunStage& stage)
    : layers(stage.layers), party(stage.party), score(stage.score), friends(stage.friends) {}

void LandingRewards::beginJump(bool wasJudged) {
    if (wasJudged)
        jumpChanceCount.countTry();
    jumpPoints = 0;
    showJumpPoints = false;
}

int LandingRewards::coinsFor(JumpCheck judgement) const {
    const HeroValues& hero = party.hero();
    const int coins = hero.jumpCoin + (judgement == JumpCheck::Perfect ? 1 : 0);
    return static_cast<int>(static_cast<float>(coins) * hero.coinRate);
}

void LandingRewards::payCoins(int coins) {
    constexpr int kPetsExtraCoins = 2;
    if (coins <= 0)
        return;
    const GameData& pet = party.setUp();
    if (isProbabilityJump(pet.petAbility14))
        coins += kPetsExtraCoins;
    if (isProbabilityJump(pet.petAbility18))
        coins *= pet.petAbility18Count;
    scatterCoins(layers, coins);
}

void LandingRewards::payPoints(JumpCheck judgement) {
    jumpPoints += score.counters().streakPoints();
    score.keepRecords();
    if (jumpPoints <= 0)
        return;

    const GameData& pet = party.setUp();
    if (isProbabilityJump(pet.petAbility17)) {
        jumpPoints *= pet.petAbility17Count;
        showJumpPoints = true;
    }
    score.addPoints(jumpPoints);
    if (showJumpPoints)
        layers.figure().showScore(jumpPoints, judgement);
    friends.pass(score.counters().score);
}

} // namespace jolvak
