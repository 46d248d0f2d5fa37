/*
 * Checks the rules of a run as plain calculations, with no scene or bot: how a landing is judged
 * and counted, what a plate does, how gravity and jumps behave, and how chances and prizes are
 * shared out. Most expected values sit right at a limit, so a changed comparison or constant shows
 * up at once. Distances are in pixels, at 160 to the metre.
 */
#include "run/rules/chance.h"
#include "run/rules/jumps.h"
#include "run/rules/landing_rules.h"
#include "run/rules/mode_rules.h"
#include "run/rules/run_counters.h"

#include <gmock/gmock.h>

#include <cmath>
#include <cstdlib>

namespace jolvak {
namespace {

using enum JumpCheck;

TEST(RunRules, WindowsLieOnBothSidesOfThePlateAndGrowWithTheZone) {
    const struct {
        float gap;
        float scale;
        JumpCheck expected;
    } cases[] = {{31, 1, Perfect},
                 {32, 1, Perfect},
                 {33, 1, Good},
                 {112, 1, Good},
                 {113, 1, Miss},
                 {38, kWideZoneScale, Perfect},
                 {134, kWideZoneScale, Good},
                 {135, kWideZoneScale, Miss}};
    // Limits belong to the better result: 32 is still Perfect and 112 still Good. The wide zone
    // stretches both by about 1.2, so 112 becomes roughly 134.4, which lets 134 in and keeps 135
    // out. Each gap is also tried with its sign reversed.
    for (const auto& [gap, scale, expected] : cases) {
        EXPECT_EQ(judge(gap, scale), expected) << gap;
        EXPECT_EQ(judge(-gap, scale), expected) << -gap;
    }
}

TEST(RunRules, AGoodEndsTheStreakAndAMissTheCombo) {
    RunCounters run;
    for (int i = 0; i < 20; ++i)
        run.count(Perfect);
    run.keepRecords();
    // Of the 18 points, 6 come from the combo and 12 from the streak of Perfects. The Good below
    // takes away only the 12, because the combo goes on to 21.
    EXPECT_EQ(run.streakPoints(), 6 + 12);

    run.count(Good);
    run.keepRecords();
    EXPECT_EQ(run.streakPoints(), 6);
    EXPECT_EQ(run.perfectLimitStreak, 0);

    run.count(Miss);
    run.keepRecords();
    EXPECT_EQ(run.streakPoints(), 0);
    EXPECT_EQ(run.maxCombo, 21);
    EXPECT_EQ(run.maxPerfectStreak, 20);
    // The Miss is not counted as a landing: 20 Perfects and one Good make 21.
    EXPECT_EQ(run.landCount, 21);
}

TEST(RunRules, PerfectOnlyPlatesAskForAPerfect) {
    EXPECT_EQ(modeStartedBy(Good, PlateOption::RedMode, PlateLimit::Perfect), GameMode::Climb);
    EXPECT_EQ(modeStartedBy(Perfect, PlateOption::RedMode, PlateLimit::Perfect), GameMode::Red);
    // Without a limit the judgement does not matter, so even a Miss starts the mode. Climb as a
    // result means that no mode starts.
    EXPECT_EQ(modeStartedBy(Miss, PlateOption::GreenMode, PlateLimit::None), GameMode::Green);

    EXPECT_EQ(trapOutcome(Perfect, PlateOption::BombTrap, PlateLimit::Perfect, true), TrapOutcome::Dodged);
    // The last argument is the shield. It counts only when the trap was not dodged, and a trap
    // without the limit cannot be dodged even by a Perfect.
    EXPECT_EQ(trapOutcome(Good, PlateOption::BombTrap, PlateLimit::Perfect, true), TrapOutcome::Shielded);
    EXPECT_EQ(trapOutcome(Perfect, PlateOption::HopTrap, PlateLimit::None, false), TrapOutcome::Sprung);
    EXPECT_EQ(trapOutcome(Good, PlateOption::Box, PlateLimit::Perfect, true), TrapOutcome::NoTrap);

    EXPECT_FALSE(opensBox(Good, PlateOption::Box, PlateLimit::Perfect));
    EXPECT_TRUE(opensBox(Good, PlateOption::Box, PlateLimit::None));
    EXPECT_FALSE(takesItem(Good, PlateOption::Life10));
    EXPECT_TRUE(takesItem(Good, PlateOption::Life5));
}

TEST(RunRules, CoinsFlyAsFivesThreesAndOnes) {
    // The largest pieces are taken first: 13 is 5 + 5 + 3, and 4 is 3 + 1.
    EXPECT_EQ(splitCoins(13), (CoinPieces{.fives = 2, .threes = 1}));
    EXPECT_EQ(splitCoins(4), (CoinPieces{.threes = 1, .ones = 1}));
    EXPECT_EQ(splitCoins(2), (CoinPieces{.ones = 2}));
}

TEST(RunRules, GravityGrowsWithDistanceUntilEverySecondMiss) {
    Gravity gravity(2);
    gravity.growTo(8000);
    // Gravity starts at 22 and grows by 1 for every 1600 pixels, so 8000 gives 22 + 5 = 27. The
    // second miss brings it back to 22, and growth is then counted from that place: 11200 is 1600
    // further on and gives 23.
    EXPECT_FLOAT_EQ(gravity.value(), 27);
    gravity.countMiss(8000);
    EXPECT_FLOAT_EQ(gravity.value(), 27);
    gravity.countMiss(9600);
    EXPECT_FLOAT_EQ(gravity.value(), 22);
    gravity.growTo(11200);
    EXPECT_FLOAT_EQ(gravity.value(), 23);
}

TEST(RunRules, JumpsComeDownWhereTheirClosedFormsSay) {
    // From 35 m the floor jump rises 10 m at gravity 20, then falls 5 m.
    const float from = kGroundY + 5600;
    // The rise takes 1 second and the fall sqrt(0.5), at 10 metres a second along the way, which
    // makes about 2731 pixels.
    EXPECT_NEAR(landingOffset(floorJump(from, kGroundY, 25), from).x, 10 * (1 + std::sqrt(0.5)) * 160, 0.1);
    EXPECT_NEAR(landingOffset(giantJump(from, 30), from).x, std::sqrt(600) * (std::sqrt(6) + std::sqrt(5)) * 160, 0.1);
    EXPECT_NEAR(landingOffset(parachuteJump(from, kGroundY), from).x, (std::sqrt(11 / 15.0) + 0.2581989) * 480, 0.1);

    EXPECT_EQ(landingOffset(missFall(from, kGroundY), from), Vec2(0, -1600));
    // A fall is normally 1600 pixels deep. From 1000 that would go below the ground, so it stops
    // there.
    EXPECT_EQ(missFall(1000, kGroundY).targetY, kGroundY);
}

TEST(RunRules, AFloorJumpFromAboveItsTopIsADrop) {
    const float from = kGroundY + 7500;
    const Jump jump = floorJump(from, kGroundY, 20);
    EXPECT_EQ(jump.velocityY, 0);
    // The floor jump aims at a plate 6400 pixels above the base and peaks 800 higher, at 7200.
    // From 7500 no rise is left, and the hero drops 1100 straight down.
    EXPECT_EQ(landingOffset(jump, from), Vec2(0, -1100));
}

TEST(RunRules, OddsRiseToCertaintyAndStartAgain) {
    srand48(1);
    for (int round = 0; round < 50; ++round) {
        EXPECT_FALSE(ChanceCounter(99).draw(0));
        EXPECT_TRUE(ChanceCounter(99).draw(0.015f));
    }
    // One counter is kept for all 1000 draws, so the rising odds must still average out at a
    // quarter, between 200 and 300 successes.
    ChanceCounter counter(99);
    int successes = 0;
    for (int round = 0; round < 1000; ++round)
        successes += counter.draw(0.25f);
    EXPECT_NEAR(successes, 250, 50);
}

TEST(RunRules, SlotPrizesHaveTheirShares) {
    std::array<int, 6> shares{};
    // Every roll from 0 to 99 is tried once, so the shares are exact percentages and not samples.
    // An index outside the six prizes would throw.
    for (int roll = 0; roll < 100; ++roll)
        ++shares.at(static_cast<std::size_t>(slotPrizeFor(roll)));
    EXPECT_THAT(shares, testing::ElementsAre(25, 25, 10, 1, 10, 29));
}

TEST(RunRules, BoundsBelongToTheLowerBand) {
    EXPECT_EQ(boostFor(48).level, 1);
    // A value of 88 still belongs to level 2, and the smallest step beyond it to level 3. The
    // drain works the same way: 90 stays in its band and 91 is in the next.
    EXPECT_EQ(boostFor(88).level, 2);
    EXPECT_EQ(boostFor(88.5f).level, 3);
    EXPECT_EQ(greenDrain(30), 7.5f);
    EXPECT_EQ(greenDrain(90), 37.5f);
    EXPECT_EQ(greenDrain(91), 45);
    EXPECT_FLOAT_EQ(giantJumpMetres(0), 9);
    EXPECT_FLOAT_EQ(giantJumpMetres(100), 30);
}

} // namespace
} // namespace jolvak
