/*
 * Works out the score in two ways from one table of points per unit. `finalScore` adds it up in
 * one pass, while `CountUp` moves the same rows into a running total step by step. Its owner calls
 * `tick` until the row is drained, then `loadNextRow`, until that returns false.
 */
#include "run_view/popups/tally.h"

#include <algorithm>

namespace jolvak {
namespace {

constexpr int kBonusUnits = 10;

struct RowRule {
    int unitPoints;
    float tickDelay;
};

// `ruleOf` indexes this by enumerator, so the order must be that of `TallyRow`.
constexpr RowRule kRowRules[] = {
    {10, 0.003f},  // Perfect
    {5, 0.003f},   // Good
    {1, 0.003f},   // Miss
    {20, 0.0001f}, // Time
    {10, 0.003f},  // Combo
    {50, 0.003f},  // Streak
    {5, 0.0001f},  // Distance
    {50, 0.03f},   // Height
    {0, 0.03f},    // Bonus: its points depend on the run
};

const RowRule& ruleOf(TallyRow row) {
    return kRowRules[static_cast<int>(row)];
}

/// Every bonus is worked out in single precision and cut to whole points before the next.
int plusShare(int points, int base, float rate) {
    return static_cast<int>(static_cast<float>(points) + static_cast<float>(base) * rate);
}

int plusLevelBonus(int points, const RunTotals& run) {
    points = plusShare(points, run.heightMetres(), run.heightBonusRate);
    return plusShare(points, run.distanceMetres(), run.distanceBonusRate);
}

int plusPetBonus(int points, const RunTotals& run) {
    points = plusShare(points, 10 * run.distanceMetres(), run.petDistanceScoreRate);
    return plusShare(points, 2 * run.heightMetres(), run.petHeightScoreRate);
}

// The step follows from the row's full count, not from what is left: 99 units take 20 ticks (19 of
// 5, then 4), 250 take 10.
int unitStepFor(int units) {
    if (units < 10)
        return 1;
    if (units < 100)
        return 5;
    return units < 200 ? 10 : 25;
}

} // namespace

int RunTotals::distanceMetres() const {
    return static_cast<int>(distancePx / kPixelsPerMetre);
}

int RunTotals::heightMetres() const {
    return static_cast<int>(metresAboveGround(heightPx));
}

int unitsOf(TallyRow row, const RunTotals& run) {
    switch (row) {
    case TallyRow::Perfect: return run.perfectCount;
    case TallyRow::Good: return run.goodCount;
    case TallyRow::Miss: return run.missCount;
    case TallyRow::Time: return run.wholeSeconds();
    case TallyRow::Combo: return run.maxCombo;
    case TallyRow::Streak: return run.maxPerfectStreak;
    case TallyRow::Distance: return run.distanceMetres();
    case TallyRow::Height: return run.heightMetres();
    case TallyRow::Bonus: break;
    }
    return kBonusUnits;
}

int finalScore(const RunTotals& run) {
    int points = run.score;
    for (const TallyRow row : kCounterRows)
        points += unitsOf(row, run) * ruleOf(row).unitPoints;
    points = plusLevelBonus(points, run);
    // Raises the level bonus as well, whereas the pet bonus is added afterwards and is not
    // multiplied.
    points = plusShare(points, points, run.scoreItemRate);
    return plusPetBonus(points, run);
}

CountUp::CountUp(const RunTotals& totals) : run(totals), runningTotal(totals.score) {
    load(TallyRow::Perfect);
}

void CountUp::tick() {
    // The last step is cut to what is left, since `isRowDrained` tests for equality: 12 units go
    // as 5, 5, 2.
    const int step = std::min(unitStepFor(unitTarget), unitsLeft());
    runningTotal += step * unitPoints;
    unitsMoved += step;
}

bool CountUp::loadNextRow() {
    if (current == TallyRow::Bonus)
        return false;
    load(static_cast<TallyRow>(static_cast<int>(current) + 1));
    return true;
}

float CountUp::tickDelay() const {
    return ruleOf(current).tickDelay;
}

void CountUp::load(TallyRow next) {
    current = next;
    unitsMoved = 0;
    unitTarget = unitsOf(next, run);
    unitPoints = ruleOf(next).unitPoints;
    if (next == TallyRow::Bonus) {
        // Starts from 0 to get the bonuses alone. `runningTotal` must already hold every counter
        // row, so drain a row before loading the next.
        bonusPoints = plusPetBonus(plusShare(plusLevelBonus(0, run), runningTotal, run.scoreItemRate), run);
        // Whole division: a bonus of 1234 gives 123 per unit and adds 1230 in all, while `bonus()`
        // reports 1234.
        unitPoints = bonusPoints / kBonusUnits;
    }
}

} // namespace jolvak
