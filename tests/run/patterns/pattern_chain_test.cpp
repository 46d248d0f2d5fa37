/*
 * Checks the queue of plate entries that lies ahead of the hero, and how a run's start values are
 * worked out. The fixture plays the part of the run: it changes the climb state, which the chain
 * reads through a callback, and scrolls the world under a hero who stays in place. A jump is made
 * in two calls, setPattern at take-off and advance at landing, and the tests look at the queue and
 * the plates between or after them.
 */
#include "run/patterns/pattern_chain.h"
#include "run_view/world/plates/plate_sprite.h"
#include "state/game_data.h"
#include "tests/support/stages/world_stage.h"

#include <gmock/gmock.h>

namespace jolvak {
namespace {

using enum PlateOption;

class PatternQueue : public testing::Test {
protected:
    PatternQueue() { chain.initPatterns(false, {}); }

    /// Takes off, and lands with the next plate where the last one was.
    void jump() {
        // The offset must be taken before advance, which moves on to another entry with a jump of
        // its own. Scrolling by the negative offset brings the landing point to where the last
        // plate was.
        const Vec2 offset = chain.currentPattern->jumpInfo.landingOffset();
        chain.setPattern();
        world.back->scrollHorizen(-offset.x);
        world.back->scrollVirtical(-offset.y);
        chain.advance();
        ++climb.virtualJumpCount;
    }
    std::vector<PlateOption> options(std::size_t count) const {
        std::vector<PlateOption> found;
        for (std::size_t index = 0; index < count; ++index)
            found.push_back(chain.queue().at(index)->plateOption);
        return found;
    }

    rig::WorldStage world;
    ClimbState climb{.floor = 1, .gravity = 20};
    // The callback returns a fresh copy of the climb state at each call, so a test can change the
    // state between two steps and the chain will see it. The world is declared first because the
    // chain is built on its back layer.
    PatternChain chain{*world.back, [this] { return climb; }};
};

TEST_F(PatternQueue, TheStartItemsChooseTheFirstPlates) {
    struct Case {
        bool isCoupleFever;
        StartItems items;
        std::vector<PlateOption> plates;
    };
    // The big jump comes before a start fever, and the couple fever before both. In a couple start
    // the strong fever alone adds no plate, so that row ends in two plain plates.
    const Case cases[] = {
        {false, {}, {None, None, None}},
        {false, {.startFever = true}, {StartFever, None, None}},
        {false, {.bigJump = true}, {BigSpring, None, None}},
        {false, {.strongStartFever = true, .bigJump = true}, {BigSpring, StartFever, None}},
        {true, {.strongStartFever = true}, {CoupleFever, None, None}},
        {true, {.bigJump = true}, {CoupleFever, BigSpring, None}},
        {true, {.startFever = true}, {CoupleFever, StartFever, None}},
        {true, {.startFever = true, .bigJump = true}, {CoupleFever, BigSpring, StartFever}},
    };
    for (const Case& start : cases) {
        chain.initPatterns(start.isCoupleFever, start.items);
        EXPECT_EQ(options(3), start.plates);
        // The chain is set up again for each row, so a count of three also shows that the plates
        // of the row before are gone.
        EXPECT_EQ(world.plateCount(), 3);
    }
}

TEST_F(PatternQueue, TheHeroAlwaysLandsOnThePlateOfTheCurrentEntry) {
    for (int count = 0; count < 160; ++count) {
        // Forty jumps are made on each floor: counts 0 to 39 give floor 1, and 120 to 159 give
        // floor 4. The clock moves with each jump to bring other variants of the sets.
        climb.floor = 1 + count / 40;
        world.advanceClock(1);
        jump();
        const PlateSprite& plate = *world.back->currentPlate();
        ASSERT_NEAR(plate.getPositionX(), 200, 0.5) << count;
        ASSERT_NEAR(plate.getPositionY(), 70, 0.5) << count;
        ASSERT_EQ(plate.option, chain.currentPattern->plateOption) << count;
    }
    // Passed plates must be removed, or 160 jumps would leave far more than four.
    EXPECT_LE(world.plateCount(), 4);
}

TEST_F(PatternQueue, TheFirstFloorOpensWithASuperPlateAndLaterCyclesWithItems) {
    std::vector<Ref<Patterns>> entries;
    for (int count = 0; count < 42; ++count) {
        entries.push_back(chain.currentPattern);
        jump();
    }
    // Six plates lead up from the ground, and a cycle is five sets of six.
    EXPECT_EQ(entries[6]->plateLimit, PlateLimit::Perfect);
    EXPECT_EQ(entries[12]->plateOption, Accel);
    EXPECT_EQ(entries[18]->plateOption, None);
    EXPECT_EQ(entries[29]->plateOption, Life5);
    EXPECT_EQ(entries[41]->plateOption, Life5);
}

TEST_F(PatternQueue, NearTheTopOfAFloorTheSpringJoinsTheQueue) {
    struct Case {
        int floor;
        bool isShort;
        float height;
        std::size_t length;
        std::optional<std::size_t> springAt;
    };
    // The threshold is 5600 pixels in the third-floor rows and 6400 in the first-floor rows, with
    // one row just below and one exactly on it. The fourth floor gets no spring even at 9000.
    // Where the spring joins, the queue is two entries longer.
    for (const Case& at : {Case{3, true, 5599, 11, {}},
                           {3, true, 5600, 13, 6},
                           {4, true, 9000, 11, {}},
                           {1, false, 6399, 6, {}},
                           {1, false, 6400, 8, 5}}) {
        climb = {.floor = at.floor, .gravity = 20};
        chain.initPatterns(false, {});
        if (at.isShort)
            jump();
        climb.heightOnFloor = at.height;
        chain.setPattern();

        ASSERT_EQ(chain.queue().size(), at.length) << at.height;
        const std::vector<PlateOption> queue = options(at.length);
        const auto spring = static_cast<std::size_t>(std::ranges::find(queue, FloorSpring) - queue.begin());
        // A search that finds nothing gives the queue's length, so a row without a position
        // expects that length.
        EXPECT_EQ(spring, at.springAt.value_or(at.length)) << at.height;
    }
}

TEST_F(PatternQueue, AResetLaysThreeNewPlatesAndLeavesTheCurrentEntryAlone) {
    jump();
    // The reference keeps the old entry alive, so its address cannot be reused and equal pointers
    // do mean the same entry.
    const Ref<Patterns> left = chain.currentPattern;
    climb.gravity = 31;
    chain.resetPatterns_AirAuto({900, -40});

    EXPECT_EQ(world.plateCount(), 3);
    EXPECT_EQ(world.back->currentPlate()->getPosition(), Vec2(900, -40));
    EXPECT_EQ(chain.currentPattern.get(), left.get());
    EXPECT_TRUE(chain.nextPattern->isAutoJump);
    EXPECT_EQ(chain.nextPattern->jumpInfo.gravity, 31);

    chain.advance();
    EXPECT_EQ(chain.queue().size(), 6u) << "an entry of the old queue must not take one of the new with it";
}

TEST_F(PatternQueue, AShortRaceIsTakenOverAndALongOneFlown) {
    GameData& setUp = *GameData::create();
    setUp.raceMessage->bodyM = 7;
    setUp.raceMessage->bodyD = 49;
    setUp.StartType = StartType::CoupleFromPartner;
    EXPECT_THAT(RunStart::of(setUp), testing::FieldsAre(1, 0, 0, false));
    setUp.FriendType = FriendType::Messenger;
    // A distance of 49 metres is skipped, and the run starts 49 * 160 = 7840 pixels along. From 50
    // the start stays at zero and the last field asks for the flight.
    EXPECT_THAT(RunStart::of(setUp), testing::FieldsAre(4, 49, 49 * 160, false));
    setUp.raceMessage->bodyD = 50;
    EXPECT_THAT(RunStart::of(setUp), testing::FieldsAre(4, 50, 0, true));
}

} // namespace
} // namespace jolvak
