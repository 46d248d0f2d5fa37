/*
 * Tests the game-wide state behind the screens: saved settings, tutorial progress, list paging,
 * compression, and the counter and login values used for requests. Most tests change a value and
 * then restart the state, which separates what is stored from what lives in memory. The clock can
 * be fixed for the whole program, so the fixture releases it after each test.
 */
#include "engine/base/clock.h"
#include "engine/platform/settings.h"
#include "state/dao.h"
#include "state/network/brisk.h"
#include "state/setting_keys.h"
#include "state/util/compression.h"
#include "tests/support/loaded_state.h"

#include <gmock/gmock.h>

namespace jolvak {
namespace {

using testing::Each;

class GlobalState : public testing::Test {
protected:
    ~GlobalState() override { engine::clock::set(std::nullopt); }

    static DAO& dao() { return *DAO::getInstance(); }

    rig::LoadedState state;
};

TEST_F(GlobalState, FirstStartSettingsAreWrittenOnce) {
    EXPECT_TRUE(dao().getIsBGMSound());
    dao().setIsBGMSound(false);
    state.restart();
    // Still false after the restart, so the first-start defaults didn't overwrite the player's
    // choice.
    EXPECT_FALSE(dao().getIsBGMSound());
    EXPECT_TRUE(dao().getIsEffectSound());
    EXPECT_TRUE(dao().getIsCheckTuto());
    EXPECT_TRUE(engine::settings().getBool("firstGame"));
    EXPECT_EQ(engine::settings().getInteger("CoupleRegenCount"), 1800);
}

TEST_F(GlobalState, TutorialEndsWithItsLastStepAndCanBeReplayed) {
    TutorialStep steps;
    steps[9] = true;
    dao().setTuto(steps);
    EXPECT_TRUE(dao().getIsCheckTuto());
    EXPECT_TRUE(engine::settings().getBool("IsTuto09"));

    // Step 9 left the tutorial running; step 10 ends it. Replaying it later also clears every
    // played step.
    steps[10] = true;
    dao().setTuto(steps);
    state.restart();
    EXPECT_FALSE(dao().getIsCheckTuto());
    EXPECT_EQ(dao().getTuto().played, steps.played);

    dao().setIsCheckTuto(true);
    EXPECT_TRUE(dao().getIsCheckTuto());
    EXPECT_THAT(dao().getTuto().played, Each(false));
}

TEST_F(GlobalState, KeepsTheBestBoxUntilCleared) {
    using enum BoxType;
    // The order matters, as each value meets the box kept before: Bronze can't replace Silver,
    // Gold can, and None clears it.
    for (const auto& [won, kept] : {std::pair{Silver, Silver}, {Bronze, Silver}, {Gold, Gold}, {None, None}}) {
        dao().setTheBoxType(won);
        EXPECT_EQ(dao().getTheBoxType(), kept);
    }
}

TEST_F(GlobalState, PlayCountRewardStaysRaised) {
    for (const auto& [count, isRaised] : {std::pair{5, false}, {6, true}, {7, true}}) {
        dao().setThePlayCount(count);
        EXPECT_EQ(dao().history.isPlayCountReward, isRaised) << count;
    }
}

TEST_F(GlobalState, PagesThroughAList) {
    auto& friends = dao().friends.friendRowList;
    for (int index = 0; index < 25; ++index)
        friends.emplace_back(VeltraUserDTO::create());
    // Each call returns the rows from the previous end up to the new one, and a smaller end moves
    // the position back. With 25 rows, 30 gives the last 5, 5 gives none, and 8 then gives rows 5
    // to 7. After -1 it starts from the beginning, so 2 gives two rows and the next page begins at
    // index 2.
    for (const auto& [end, rows] : {std::pair{10, 10}, {20, 10}, {30, 5}, {30, 0}, {5, 0}, {8, 3}, {-1, 0}, {2, 2}})
        EXPECT_EQ(std::ssize(dao().getFriendArray(end)), rows) << end;
    EXPECT_EQ(dao().getFriendArray(3).front().get(), friends[2].get());
    dao().refreshFriendArray();
    EXPECT_EQ(dao().getFriendArray(10).front().get(), friends[0].get());
    EXPECT_EQ(dao().getFriendData(25), nullptr);
}

TEST_F(GlobalState, CompressionRoundTripsAndRefusesBadInput) {
    std::string text;
    for (unsigned number = 0; number < 40'000; ++number)
        text += std::to_string(number * 2654435761u);
    const std::string packed = DAO::compress_string(text, 9).value();
    EXPECT_LT(packed.size(), text.size());
    EXPECT_EQ(DAO::decompress_string(packed), text);
    EXPECT_EQ(DAO::decompress_string(DAO::compress_string("", 1).value()), "");

    EXPECT_EQ(DAO::compress_string(text, 99), std::nullopt);
    // One byte more than may be unpacked, though the packed form is small; the limit has to apply
    // to the unpacked size.
    const std::string bomb = DAO::compress_string(std::string(compression::kMaxUnpackedSize + 1, 'a'), 1).value();
    for (const std::string& data : {std::string(), std::string("not zlib"), packed.substr(0, 1000), bomb})
        EXPECT_FALSE(DAO::decompress_string(data).has_value());
}

TEST_F(GlobalState, RequestCounterCountsOnEveryReadAndWrite) {
    // With nothing stored, from the seconds since 2020.
    engine::clock::set((1'577'836'800 + 1000) * std::int64_t{1000});
    EXPECT_EQ(Brisk::_Get_ServerCount(), 1001);
    EXPECT_EQ(Brisk::_Get_ServerCount(), 1002);
    Brisk::_Set_ServerCount(5);
    // Writing counts as well: 5 becomes 6, and the read makes it 7.
    EXPECT_EQ(Brisk::_Get_ServerCount(), 7);
    // Purchase keys are made from it, and must not repeat in the next launch.
    state.restart();
    // Starting over from the same clock time would give 1001 again, so the counter has to go on
    // from earlier values.
    EXPECT_GT(Brisk::_Get_ServerCount(), 1002);
}

TEST_F(GlobalState, BuiltInCredentialsYieldToSettingsAndThenToTheServer) {
    EXPECT_EQ(Brisk::_Get_LoginID(), "582914736058291");
    setting::saveString(setting::kDefaultLoginID, "1");
    EXPECT_EQ(Brisk::_Get_LoginID(), "1");
    Brisk::_Set_LoginID("");
    EXPECT_EQ(Brisk::_Get_LoginID(), "");
    state.restart();
    // The value set at run time is gone after the restart, while the saved setting remains and
    // still comes before the built-in one.
    EXPECT_EQ(Brisk::_Get_LoginID(), "1");
}

TEST_F(GlobalState, MillisecondClockWraps) {
    // The upper part is dropped when the time is cut to 32 bits. What remains, 0x80000005, has the
    // sign bit set and reads as the smallest int plus 5.
    engine::clock::set((std::int64_t{400} << 32) + 0x8000'0005);
    EXPECT_EQ(Brisk::__timeGetTime(), std::numeric_limits<int>::min() + 5);
}

} // namespace
} // namespace jolvak
