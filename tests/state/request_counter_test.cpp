#include "engine/base/clock.h"
#include "engine/platform/files.h"
#include "engine/platform/settings.h"
#include "state/network/brisk.h"
#include "state/network/request_counter.h"
#include "state/setting_keys.h"
#include "tests/support/files/small_disk.h"
#include "tests/support/loaded_state.h"

#include <gmock/gmock.h>

#include <fstream>
#include <set>

namespace jolvak {
namespace {

constexpr std::int64_t kNowMillis = (1'577'836'800 + 5000) * std::int64_t{1000};

class RequestCounter : public testing::Test {
protected:
    RequestCounter() { engine::clock::set(kNowMillis); }
    ~RequestCounter() override { engine::clock::set(std::nullopt); }

    /// A launch that sends `requests`; every number must be new.
    void launch(int requests, bool kept = true) {
        state.restart();
        for (int request = 0; request < requests; ++request) {
            EXPECT_EQ(request_counter::isNextKept(), kept);
            const int number = Brisk::_Get_ServerCount();
            EXPECT_TRUE(numbers.insert(number).second) << "handed out twice: " << number;
        }
    }

    rig::LoadedState state;
    std::set<int> numbers;
};

TEST_F(RequestCounter, LaunchesOnAFullDiskGoPastEveryNumberSentBefore) {
    rig::SmallDisk disk(state.folder.path());
    if (!disk.isMounted())
        GTEST_SKIP() << disk.whyNot;
    launch(3);
    disk.fill();
    // More than a launch's usual few dozen, so that each stores more than one block while the disk is full.
    for (int again = 0; again < 3; ++again)
        launch(250);
}

TEST_F(RequestCounter, ALaunchOnAReadOnlyDiskHandsOutNumbersItCannotVouchFor) {
    rig::SmallDisk disk(state.folder.path());
    if (!disk.isMounted())
        GTEST_SKIP() << disk.whyNot;
    launch(3);
    disk.setReadOnly(true);
    state.restart();
    EXPECT_FALSE(request_counter::isNextKept());
    Brisk::_Get_ServerCount();
    disk.setReadOnly(false);
    EXPECT_TRUE(request_counter::isNextKept()) << "tried again at each look";
    launch(3);
}

TEST_F(RequestCounter, OneDamagedCopyOfTheFileOrAnEarlierBuildsSettingIsGoneOnFrom) {
    launch(3);
    for (const std::streamoff offset : {0, 512}) {
        SCOPED_TRACE(offset);
        {
            std::fstream file(request_counter::file(), std::ios::in | std::ios::out | std::ios::binary);
            file.seekp(offset);
            file.write("damage", 6);
        }
        launch(3);
    }
    // Both copies gone: an earlier build's setting, or the clock, whichever is later.
    std::filesystem::remove(request_counter::file());
    engine::settings().setInteger(setting::kServerCount, 900'000'000);
    engine::settings().flush();
    state.restart();
    EXPECT_EQ(Brisk::_Get_ServerCount(), 900'000'001);
    std::filesystem::remove(request_counter::file());
    engine::settings().setInteger(setting::kServerCount, 7);
    engine::settings().flush();
    state.restart();
    EXPECT_EQ(Brisk::_Get_ServerCount(), 5001);
}

TEST_F(RequestCounter, ALaunchAfterBothCopiesAreDamagedGoesPastEveryNumberSentBefore) {
    // The clock stands still, so these launches are ahead of it, as a player who launches often is.
    for (int again = 0; again < 3; ++again)
        launch(3);
    for (const std::string& damage : {std::string(1024, '\x5a'), std::string()}) {
        {
            std::ofstream file(request_counter::file(), std::ios::binary | std::ios::trunc);
            file << damage;
        }
        launch(3);
    }
}

} // namespace
} // namespace jolvak
