// What a run counts, and what a landing adds to it.
#pragma once

#include "run/rules/units.h"
#include "run_view/run_types.h"

namespace jolvak {

struct RunCounters {
    int missCount = 0;
    int goodCount = 0;
    int perfectCount = 0;
    int landCount = 0;
    int combo = 0;
    int maxCombo = 0;
    int perfectStreak = 0;
    int maxPerfectStreak = 0;
    /// Perfects in a row towards the hero's free fever.
    int perfectLimitStreak = 0;
    int itemBoxCount = 0;
    int superChangeCount = 0;
    float playTime = 0;
    float distancePx = 0;
    /// The greatest height reached.
    float heightPx = kGroundY;
    int score = 0;
    float coins = 0;

    /// Takes a Miss, a Good or a Perfect.
    void count(JumpCheck judgement);
    /// Once a landing is settled: a Good that a bomb spoils sets no record.
    void keepRecords();
    /// What the combo and the Perfect streak add to every landing.
    int streakPoints() const { return 3 * (combo / 10) + 6 * (perfectStreak / 10); }

    int distanceMetres() const { return static_cast<int>(distancePx / kPixelsPerMetre); }
    int heightMetres() const { return static_cast<int>(metresAboveGround(heightPx)); }
    int coinTotal() const { return static_cast<int>(coins); }
};

} // namespace jolvak
