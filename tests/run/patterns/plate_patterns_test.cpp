/*
 * Checks the sets of six plates that the climb is built from, and the cycle that decides which
 * kind of set comes next. A set's variant is rolled from a seed taken from the clock's second, so
 * the tests step the clock to reach other variants and repeat the same roll to know which one to
 * expect. The seed is shared by the whole process, so the order of seeding and drawing matters.
 */
#include "engine/base/clock.h"
#include "run/patterns/pattern_slot.h"
#include "tests/support/stages/stage.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <set>

namespace jolvak {
namespace {

using enum PatternSetType;

class PatternSets : public testing::Test {
protected:
    /// Every entry of every variant that a minute of the clock brings.
    void forEachEntry(PatternSetType type, int floor, const std::function<void(const Patterns&)>& check) {
        for (int second = 0; second < 60; ++second) {
            stage.advanceClock(1);
            const PatternList set = sets.getPatterns(type, floor);
            // A failed assertion leaves only this helper and not the test that called it.
            ASSERT_EQ(set.size(), 6u);
            for (const Patterns* entry : set)
                check(*entry);
        }
    }

    rig::Stage stage;
    PlatePatterns sets{20};
};

TEST_F(PatternSets, AJumpFollowsFromItsHeightRiseAndGravity) {
    // A height of 2.5 metres at gravity 20 needs a take-off speed of sqrt(2 * 20 * 2.5) = 10. Rise
    // and fall take half a second each, and the hero covers 5 metres, or 800 pixels.
    const JumpInfo level = Patterns::setExtraJumpInfo({2.5f, 0, 20});
    EXPECT_EQ(level.startSpeed, 10);
    EXPECT_EQ(level.landingOffset(), Vec2(800, 0));

    // This jump rises 30 metres in sqrt(3) seconds and falls 10 metres in one, so it ends 20
    // metres, or 3200 pixels, higher.
    const JumpInfo bigJump = sets.getPatternsFloorSpring(1).front()->jumpInfo;
    EXPECT_NEAR(bigJump.riseTime, 1.732, 0.001);
    EXPECT_FLOAT_EQ(bigJump.fallTime, 1);
    EXPECT_NEAR(bigJump.spanPx, 7571, 1);
    EXPECT_EQ(bigJump.risePx, 3200);
}

TEST_F(PatternSets, EveryJumpLandsAndHasTheGravityOfItsOption) {
    using enum PlateOption;
    sets.setDefaultGravity(24);
    const std::map<PlateOption, float> gravities{{ItemSpring, 48}, {Accel, 48}, {Slow, 12}};
    const std::map<PlateOption, float> extraHeights{{DetourTrap, 10}, {HopTrap, 3.5f}};
    // The loop casts plain numbers to set types, so the types must be numbered without gaps from
    // 0, and one placed after AirSpeed would not be tested.
    for (int type = 0; type <= static_cast<int>(AirSpeed); ++type) {
        for (int floor = 1; floor <= 4; ++floor) {
            forEachEntry(static_cast<PatternSetType>(type), floor, [&](const Patterns& entry) {
                const PlateOption option = entry.plateOption;
                EXPECT_GT(entry.jumpInfo.fallTime, 0);
                EXPECT_EQ(entry.jumpInfo.gravity, gravities.contains(option) ? gravities.at(option) : 24);
                EXPECT_EQ(entry.extraJumpInfo.apexHeight, extraHeights.contains(option) ? extraHeights.at(option) : 0);
            });
        }
    }
}

TEST_F(PatternSets, TheClocksSecondPicksTheVariant) {
    using enum PlateOption;
    constexpr PlateOption kModeOfVariant[] = {BlueMode, RedMode, GreenMode, BlueMode};
    std::set<long> seen;
    for (int second = 0; second < 40; ++second) {
        stage.advanceClock(1);
        srand48(engine::clock::now());
        // Variants 0 and 3 open with the same mode, so the plates alone cannot show that all four
        // came up. The set of rolls does that.
        const long variant = lrand48() % 4;
        seen.insert(variant);
        for (int floor = 1; floor <= 4; ++floor)
            EXPECT_EQ(sets.getPatternsAirFever(floor).front()->plateOption, kModeOfVariant[variant]);
    }
    EXPECT_EQ(seen.size(), 4u);
}

TEST_F(PatternSets, TrapsAndTheGiftOfLifeBeginOnTheSecondFloor) {
    for (int floor = 1; floor <= 4; ++floor) {
        bool hasTraps = false;
        forEachEntry(AirObstacle, floor, [&](const Patterns& entry) {
            // The test for a trap relies on the trap options standing together in the enum, from
            // BombTrap to HopTrap.
            hasTraps |= entry.plateOption >= PlateOption::BombTrap && entry.plateOption <= PlateOption::HopTrap;
        });
        EXPECT_EQ(hasTraps, floor > 1);
        EXPECT_EQ(sets.getPatternsFloorNext(floor)[1]->plateOption == PlateOption::Life20, floor > 1);
    }
    EXPECT_TRUE(sets.getPatternsFloorNext(5).empty());
    EXPECT_TRUE(sets.getPatternsAirObstacle(0).empty());
    EXPECT_EQ(sets.getPatternsFloorNormal(5).size(), 6u);
}

TEST_F(PatternSets, AStepsAlternativesShareTheRollsByWeight) {
    const std::vector<PatternSlot> cycle = patternCycle(2, 0);
    constexpr PatternSetType kByTens[] = {AirFever, AirItem, AirNormal};
    for (long seed = 0; seed < 200; ++seed) {
        srand48(seed);
        const long roll = lrand48() % 30;
        // The draw above has used up the first number, so the seed is set again to let the chain
        // draw the same one. A roll of 17 has the tens digit 1 and must give AirItem.
        srand48(seed);
        EXPECT_EQ(PatternSlot::setNextPatternType(3, 0, cycle), kByTens[roll / 10]) << roll;
    }
    EXPECT_EQ(PatternSlot::setNextPatternType(0, 0, patternCycle(1, 4)), AirFever);
    EXPECT_EQ(PatternSlot::setNextPatternType(0, 0, patternCycle(1, 5)), AirItem);
}

} // namespace
} // namespace jolvak
