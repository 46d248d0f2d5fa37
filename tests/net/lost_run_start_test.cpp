// A run's start that the server carries out while its reply is lost, played from the lobby.
#include "lobby/main_ui_layer.h"
#include "net/server_loading_layer.h"
#include "tests/support/run_game.h"

#include <gtest/gtest.h>

namespace jolvak {
namespace {

using rig::Fault;

// An ordinary run and a hero's trial both start through this path, so one fault covers both.
constexpr const char* kStartPath = "Game/GameStart2";
constexpr int kCharms = 5;
constexpr int kStartFevers = 6;

class LostRunStart : public testing::Test {
protected:
    // The stocks are larger than the starts use up, so a double charge shows as a wrong count and
    // not as a refusal.
    void SetUp() override { game.login({{item::SingleCharms, kCharms}, {item::StartFever, kStartFevers}, {1003, 1}}); }

    void startFromSetUp() {
        game.pressPicture("main_ui_btn_ready_01.png");
        game.tap(game.findPicture("shop_ui_map_btn_start_01.png"));
    }

    /// Every attempt carried the body of the first, so the server charged once.
    void expectOneBodySent(std::size_t attempts) const {
        const auto requests = game.backend.requests(kStartPath);
        ASSERT_EQ(requests.size(), attempts);
        // Compares with the first body, so any attempt that was built anew would differ.
        for (const auto& request : requests)
            EXPECT_EQ(request.body, requests.front().body);
    }

    // Checks both sides against the same numbers, so they cannot agree on a wrong count.
    void expectDeviceAsServer(int charms, int startFevers) const {
        EXPECT_EQ(game.account().count(item::SingleCharms), charms);
        EXPECT_EQ(game.account().count(item::StartFever), startFevers);
        EXPECT_EQ(game.count(item::SingleCharms), charms);
        EXPECT_EQ(game.count(item::StartFever), startFevers);
    }

    rig::RunGame game;
};

TEST_F(LostRunStart, IsAskedAgainWithTheSameBodyAndTheRunStartsOnce) {
    // Only one reply is lost, so the second attempt is answered and the run begins.
    game.backend.fail(kStartPath, Fault::LostReply, 1);
    startFromSetUp();
    game.await("the run", [&] { return game.isInRun(); });
    expectOneBodySent(2);
    // Two requests arrived but one was charged: 5 charms become 4, and 6 fevers become 5.
    EXPECT_EQ(game.account().count(item::SingleCharms), kCharms - 1);
    EXPECT_EQ(game.account().count(item::StartFever), kStartFevers - 1);
}

TEST_F(LostRunStart, NeverAnsweredLeavesTheLobbyShowingWhatTheServerCharged) {
    const std::pair<const char*, std::function<void()>> starts[] = {
        {"a run", [this] { startFromSetUp(); }},
        {"a hero's trial", [] { mainUi().checkGameStart(1003, StartType::Trial, FriendType::None, nullptr); }},
    };
    // Carried from one start to the next: 4 after the run and 3 after the trial, while the fevers
    // stay at 5 both times.
    int charms = kCharms;
    for (const auto& [what, start] : starts) {
        SCOPED_TRACE(what);
        // Without this, the second start would also count the first one's three attempts.
        game.backend.forgetRequests();
        // With no count given, the fault lasts until mend(), so every attempt goes unanswered.
        game.backend.fail(kStartPath, Fault::LostReply);
        start();
        game.await("the toast", [&] { return game.findText(ServerLoadingLayer::kFailureToast) != nullptr; });
        game.settle();
        EXPECT_TRUE(game.isInLobby());
        expectOneBodySent(3);
        // The trial takes no run items.
        expectDeviceAsServer(--charms, kStartFevers - 1);
        game.backend.mend();
        // Lets the toast disappear; otherwise the wait in the next round would be met by the old
        // one.
        game.run(2.5f);
    }
}

} // namespace
} // namespace jolvak
