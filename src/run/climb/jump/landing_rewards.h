// The points and coins of each landing, with the pet's chance bonuses.
#pragma once

#include "run/rules/chance.h"
#include "run/run_layers.h"
#include "run_view/run_types.h"

namespace jolvak {

class FriendRace;
class RunParty;
class RunScore;
class RunStage;

class LandingRewards {
public:
    explicit LandingRewards(RunStage& stage);

    /// At take-off.
    void beginJump(bool wasJudged);
    void addPoints(int points) { jumpPoints += points; }
    /// Has the landing's points float above the hero.
    void showPoints() { showJumpPoints = true; }

    /// What the hero earns on a plain plate.
    int coinsFor(JumpCheck judgement) const;
    void payCoins(int coins);
    /// Adds the streaks' points and moves all into the score.
    void payPoints(JumpCheck judgement);

    bool isProbabilityJump(float probability) { return jumpChanceCount.draw(probability); }
    bool isProbabilityGame(float probability) { return gameChanceCount.draw(probability); }

private:
    const RunLayers& layers;
    const RunParty& party;
    RunScore& score;
    FriendRace& friends;
    ChanceCounter jumpChanceCount;
    ChanceCounter gameChanceCount{100};
    int jumpPoints = 0;
    bool showJumpPoints = false;
};

} // namespace jolvak
