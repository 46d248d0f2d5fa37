/*
 * Writes a finished run into the player's items and the DAO: records are raised, totals added, and
 * then unlocks and achievements checked. recordRun() is the only way in, and its order matters,
 * because the checks read the totals that the steps before them have just written.
 */
#include "run/flow/run_record.h"

#include "engine/base/clock.h"
#include "run/rules/run_counters.h"
#include "state/dao.h"
#include "store/item_changes.h"

#include <algorithm>

namespace jolvak {
namespace {

struct RowValue {
    int code;
    int value;
};

/// The counters whose achievements are checked after a run.
constexpr int kWatchedCounters[] = {item::TotalBoastCount,      item::TotalSinglePlayCount, item::TotalSuperChangeCount,
                                    item::TotalGetItemBoxCount, item::TotalGoodCount,       item::TotalPerfectCount,
                                    item::TotalWinCount,        item::TotalHeavenMapCount,  item::TotalSpaceMapCount,
                                    item::TotalSkyMapCount,     item::TotalCouplePlayCount};

void extendPlayStreak() {
    changeItem(item::BonusLevel, [](VeltraItemDTO& row) {
        ++row.nItemCount;
        row.strUpdateTime = std::to_string(engine::clock::now());
    });
}

void raiseRecords(const RunCounters& run) {
    const RowValue results[] = {{item::MaxSingleScore, run.score},
                                {item::MaxHeight, run.heightMetres()},
                                {item::MaxDistance, run.distanceMetres()},
                                {item::MaxCombo, run.maxCombo},
                                {item::MaxPerfectCombo, run.maxPerfectStreak}};
    for (const auto& [code, value] : results) {
        // A result that only equals the record leaves the row alone.
        if (value > inventory().count(code))
            setItemCount(code, value);
    }
}

void addToTotals(const RunCounters& run, int floor) {
    // The comparisons count runs, adding 1 or 0: floor 3 adds to the sky and space counts but not
    // to heaven, and a run with four item boxes adds 1. Super changes are added in full, and play
    // time loses its fraction, so 59.9 adds 59.
    const RowValue gains[] = {{item::TotalMissCount, run.missCount},
                              {item::TotalSkyMapCount, floor > 1},
                              {item::TotalSpaceMapCount, floor > 2},
                              {item::TotalHeavenMapCount, floor > 3},
                              {item::TotalPlayTime, static_cast<int>(run.playTime)},
                              {item::TotalGetGameCoin, run.coinTotal()},
                              {item::TotalPerfectCount, run.perfectCount},
                              {item::TotalGoodCount, run.goodCount},
                              {item::TotalSinglePlayCount, 1},
                              {item::TotalPlayCount, 1},
                              {item::TotalGetItemBoxCount, run.itemBoxCount > 0},
                              {item::TotalSuperChangeCount, run.superChangeCount}};
    for (const auto& [code, value] : gains)
        addItemCount(code, value);
}

void markReached(int code) {
    // A value of 1 or more is kept, so a row already marked is not written again.
    if (inventory().attribute(code) < 1)
        changeItem(code, [](VeltraItemDTO& row) { row.nItemAttr = 1; });
}

void unlockSecondHero() {
    constexpr int kRunsNeeded = 50;
    // The run just added is in this count, so the fiftieth run itself unlocks the hero.
    if (inventory().count(item::TotalPlayCount) >= kRunsNeeded)
        markReached(item::heroCode(2));
}

void countTowardsPlayReward(DAO& dao) {
    constexpr int kCycle = 9;
    const int count = dao.getThePlayCount();
    // Goes from 1 to 9 and round again: 8 becomes 9, and 9 becomes 1.
    dao.setThePlayCount(count < kCycle ? count + 1 : 1);
}

void markAchievements() {
    for (int code = item::Achievements.first; code <= item::Achievements.last; ++code) {
        const VeltraAchieveObjDTO* goal = catalogues().achieveObjDict.find(code);
        // A code in the range may have no catalogue entry, so the pointer is tested before its
        // type is read.
        if (!goal || item::isLeftOutAchievement(code) || std::ranges::count(kWatchedCounters, goal->nAchieveType) == 0)
            continue;
        if (inventory().count(goal->nAchieveType) >= goal->nConditionNum)
            markReached(code);
    }
}

} // namespace

void recordRun(const RunCounters& run, int floor) {
    // Held until the function returns, so that it spans every change below.
    const ItemBatch batch;
    DAO& dao = *DAO::getInstance();
    extendPlayStreak();
    raiseRecords(run);
    addToTotals(run, floor);
    unlockSecondHero();
    countTowardsPlayReward(dao);
    markAchievements();
    dao.setIsCheckEndGame(false);
}

} // namespace jolvak
