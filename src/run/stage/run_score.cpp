/*
 * Updates the run's counters and, for score, coins and distance, writes the new total to the HUD
 * in the same call.
 */
#include "run/stage/run_score.h"

#include "run_view/hud/game_hud_layer.h"

namespace jolvak {

void RunScore::addPoints(int points) {
    run.score += points;
    hud.scoreSprite->setNumber(run.score);
}

void RunScore::addtotalCoinAndScore(float coin, float points) {
    run.coins += coin;
    hud.coinSprite->setNumber(run.coinTotal());
    // The cast drops the fraction: 12.9 points add 12.
    addPoints(static_cast<int>(points));
}

void RunScore::addDistance(float pixels) {
    run.distancePx += pixels;
    hud.meterSprite->setNumber(run.distanceMetres());
}

void RunScore::reachHeight(float height) {
    run.heightPx = std::max(run.heightPx, height);
}

bool RunScore::redeemPerfects(int limit) {
    // With a limit of 5, a streak of 4 is left to grow; one of 5 goes back to 0 and gives true
    // once.
    if (run.perfectLimitStreak != limit)
        return false;
    run.perfectLimitStreak = 0;
    return true;
}

} // namespace jolvak
