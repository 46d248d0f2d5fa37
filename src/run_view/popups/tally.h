// The score at the end of a run: the formula that is credited, and the count-up that the player watches.
#pragma once

#include "run_view/run_units.h"

namespace jolvak {

/// What the run hands to the result pop-up.
struct RunTotals {
    int score = 0;
    int perfectCount = 0;
    int goodCount = 0;
    int missCount = 0;
    float playTime = 0;
    int maxCombo = 0;
    int maxPerfectStreak = 0;
    float distancePx = 0;
    float heightPx = kGroundY;
    float coins = 0;

    /// Points per metre, from the bonus level: the set-up's `bonusLevel2` and `bonusLevel1`.
    float heightBonusRate = 0;
    float distanceBonusRate = 0;
    /// The pet's abilities 1, 2 and 6.
    float petHeightScoreRate = 0;
    float petDistanceScoreRate = 0;
    float petCoinRate = 0;
    /// Items 706 and 707.
    float scoreItemRate = 0;
    float coinItemRate = 0;

    int wholeSeconds() const { return static_cast<int>(playTime); }
    int wholeCoins() const { return static_cast<int>(coins); }
    int distanceMetres() const;
    int heightMetres() const;
    /// Shown during the count-up, but not paid.
    float coinBonus() const { return coins * (petCoinRate + coinItemRate); }
    int coinPreview() const { return wholeCoins() + static_cast<int>(coinBonus()); }
};

/// In the order of the count-up.
enum class TallyRow { Perfect, Good, Miss, Time, Combo, Streak, Distance, Height, Bonus };

/// The rows that stand for one of the run's counters: all but the bonus.
inline constexpr TallyRow kCounterRows[] = {TallyRow::Perfect, TallyRow::Good,   TallyRow::Miss,     TallyRow::Time,
                                            TallyRow::Combo,   TallyRow::Streak, TallyRow::Distance, TallyRow::Height};

/// How many units a row starts with.
int unitsOf(TallyRow row, const RunTotals& run);

/// The score that the player is credited with.
int finalScore(const RunTotals& run);

/// Moves the rows into a running total, a few units at a time. Its bonus row rounds to tens and takes the item rate
/// before the level bonus, so it may end a few points away from `finalScore`.
class CountUp {
public:
    explicit CountUp(const RunTotals& totals = {});

    void tick();
    /// Starts the next row. False when there is none.
    bool loadNextRow();

    TallyRow row() const { return current; }
    bool isRowDrained() const { return unitsMoved == unitTarget; }
    int unitsLeft() const { return unitTarget - unitsMoved; }
    /// The row has a counter on the pop-up, and it is running down.
    bool isCounterMoving() const { return unitsMoved > 0 && current != TallyRow::Bonus; }
    /// Seconds between two ticks of this row.
    float tickDelay() const;
    int total() const { return runningTotal; }
    /// 0 until the bonus row is reached.
    int bonus() const { return bonusPoints; }

private:
    void load(TallyRow next);

    RunTotals run;
    TallyRow current = TallyRow::Perfect;
    int unitPoints = 0;
    int unitsMoved = 0;
    int unitTarget = 0;
    int runningTotal = 0;
    int bonusPoints = 0;
};

} // namespace jolvak
