// Keeps the run's counters, and the numbers on the HUD in step with them.
#pragma once

#include "run/rules/run_counters.h"

namespace jolvak {

class GameHUDLayer;

class RunScore {
public:
    explicit RunScore(GameHUDLayer& display) : hud(display) {}

    const RunCounters& counters() const { return run; }

    void addPoints(int points);
    void addtotalCoinAndScore(float coin, float points);
    void addDistance(float pixels);
    void reachHeight(float height);
    void addPlayTime(float seconds) { run.playTime += seconds; }

    void countJudgement(JumpCheck judgement) { run.count(judgement); }
    void keepRecords() { run.keepRecords(); }
    void countItem() { ++run.itemBoxCount; }
    void countSuperChange() { ++run.superChangeCount; }
    /// True when `limit` Perfects in a row have been reached, which are then counted anew.
    bool redeemPerfects(int limit);

    /// From the result's tally; the HUD keeps what was scored in play.
    void setFinalScore(int score) { run.score = score; }

private:
    GameHUDLayer& hud;
    RunCounters run;
};

} // namespace jolvak
