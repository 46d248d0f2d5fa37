/*
 * Updates the counts and streaks after a judgement; `keepRecords` then compares the current
 * streaks with the best, so it has to run after `count`.
 */
#include "run/rules/run_counters.h"

#include <algorithm>

namespace jolvak {

void RunCounters::count(JumpCheck judgement) {
    if (judgement == JumpCheck::Miss) {
        ++missCount;
        combo = 0;
    } else {
        ++(judgement == JumpCheck::Perfect ? perfectCount : goodCount);
        ++landCount;
        ++combo;
    }
    // Separate from the branch above because a Good lengthens the combo yet ends both Perfect
    // streaks.
    if (judgement == JumpCheck::Perfect) {
        ++perfectStreak;
        ++perfectLimitStreak;
    } else {
        perfectStreak = 0;
        perfectLimitStreak = 0;
    }
}

void RunCounters::keepRecords() {
    maxCombo = std::max(maxCombo, combo);
    maxPerfectStreak = std::max(maxPerfectStreak, perfectStreak);
}

} // namespace jolvak
