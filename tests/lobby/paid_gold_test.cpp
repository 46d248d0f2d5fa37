// Gold bought with money in the host's store, against a server that fails in every way, and a game that is killed.
#include "lobby/cash/cash_shop_lists.h"
#include "net/server_loading_layer.h"
#include "store/pending_purchases.h"
#include "tests/support/files/small_disk.h"
#include "tests/support/game.h"
#include "ui/dialogs/confirm_dialog_box.h"
#include "ui/panels/top_bar.h"

#include <gmock/gmock.h>

#include <chrono>
#include <thread>

namespace jolvak {
namespace {

using rig::Fault;

constexpr const char* kPath = "Shop/PurchaseGold";
constexpr const char* kPoorConnection = "与服务器连接不畅";
// The pack at position 0 of the shop, which the store calls "1" in the tests that report a
// purchase directly.
constexpr int kFirstPackGold = 20;
// Bounds the wait in real time, so that a charge that never comes fails the test instead of
// hanging it.
constexpr std::chrono::seconds kServersPatience{120};

// Plays the buyer, the store and the server against one another. A purchase can be in three
// places: in the game's pending list, in the server's account and in the count the lobby shows.
// The tests interrupt the way between them and then require that both counts agree and that
// nothing is left pending.
class PaidGold : public testing::Test {
protected:
    /// Asks the store for the gold pack at `position` of the shop, and has the store sell it.
    void pay(int position = 0) {
        // The list stays open after a purchase, so the plus button is pressed only when there is
        // no list yet; this lets pay() be called several times in a row.
        if (!game.find<CashShopList>())
            game.press(game.find<TopBar>()->getPlusButton(item::Gold));
        game.press(game.find<CashShopList>()->getCell(position));
        game.pressText("购 买");
        game.pressText("确 认");
        // The scripted store sells only when told to. pay() returns right after that, so a caller
        // can still end the game before the next frame sends anything.
        game.host.completePurchases();
    }
    /// The request is on its way once the store has told of the pack, and the server charges beside the frames: in
    /// real time, however slow the machine, with no frame run meanwhile.
    void awaitServersCharge() const {
        const auto deadline = std::chrono::steady_clock::now() + kServersPatience;
        while (!game.backend.isKeepingAReply() && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        ASSERT_TRUE(game.backend.isKeepingAReply()) << "the server's charge";
    }
    int gold() const { return game.count(item::Gold); }
    int goldOnServer() const { return game.account().count(item::Gold); }
    static std::size_t pending() { return PendingPurchases::getInstance().all().size(); }
    static bool isWaitingShown() { return findServerLayer()->isVisible(); }

    rig::Game game;
};

TEST_F(PaidGold, KilledAtAnyStepBeforeTheServersReplyItIsCreditedOnceAtTheNextStart) {
    struct Step {
        const char* name;
        std::optional<Fault> fault; ///< none: the server is down
        bool killedAtOnce = false;  ///< before a frame has run, so nothing has been sent
    };
    // In the steps named as charged, the server has the gold in its account while the game does
    // not know. The report at the next start must then clear the pending purchase without adding
    // to the account a second time.
    const Step steps[] = {
        {"stored, not sent", std::nullopt, true},   {"sent, server down", std::nullopt},
        {"sent, HTTP 500", Fault::Http500},         {"sent, empty reply", Fault::EmptyBody},
        {"sent, unreadable reply", Fault::Garbage}, {"charged, reply lost", Fault::LostReply},
        {"charged, half a reply", Fault::CutReply}, {"charged, reply late", Fault::LateReply},
    };
    game.login({{item::Gold, 0}});
    // The account is carried from step to step, so the expected sum grows by 20 each time and
    // reaches 160 after the eighth step. A double credit in one step would show there and in all
    // later ones.
    int credited = 0;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        if (step.fault)
            game.backend.fail(kPath, *step.fault);
        else
            game.backend.stop();
        // A late reply is held back until the test releases it, so frames that waited for replies
        // would never go on. An empty fault differs from LateReply too, so the steps with the
        // server down keep waiting as usual.
        game.setWaitsForReplies(step.fault != Fault::LateReply);
        pay();
        if (step.fault == Fault::LateReply)
            awaitServersCharge();
        else if (!step.killedAtOnce)
            game.run(1);
        // Whatever went wrong, the purchase must still be on record before the game is killed, as
        // the next start has nothing else to go by.
        ASSERT_EQ(pending(), 1U);

        // The game has to be gone before the late reply is released, or it would receive the reply
        // after all. The server is then mended and started before the lobby is entered again.
        game.quit();
        game.backend.releaseLateReplies();
        game.backend.mend();
        game.backend.start();
        game.setWaitsForReplies(true);
        game.enterLobby();
        credited += kFirstPackGold;
        game.await("the gold", [&] { return gold() == credited; });
        // Runs on after the gold has arrived, so that a second credit would have time to show.
        game.run(5);
        EXPECT_EQ(gold(), credited);
        EXPECT_EQ(goldOnServer(), credited);
        EXPECT_EQ(pending(), 0U);
    }
}

TEST_F(PaidGold, WithTheServerFailingTheLobbyIsBackAtOnceAndTheGoldIsReportedAtGrowingPauses) {
    game.login({{item::Gold, 0}});
    game.backend.fail(kPath, Fault::Http500);
    pay();
    game.run(0.1f);
    EXPECT_TRUE(game.findText(ServerLoadingLayer::kFailureToast));
    EXPECT_FALSE(game.find<confirmDialogBox>());
    game.settle();
    // The waiting layer must be hidden although the purchase is still unreported, since the later
    // attempts run behind the lobby.
    EXPECT_FALSE(isWaitingShown());

    std::vector<int> seconds;
    // Goes through two minutes second by second and notes each one in which the server got another
    // request. The list therefore holds whole seconds, and the differences between them are the
    // pauses.
    for (int second = 1; second <= 120; ++second) {
        const std::size_t before = game.backend.requests(kPath).size();
        game.run(1);
        if (game.backend.requests(kPath).size() > before)
            seconds.push_back(second);
        // Falls in the middle of the retries, to show that the player can go on using the lobby
        // between them.
        if (second == 21) {
            game.pressText("关 闭");
            EXPECT_FALSE(game.find<CashShopList>()) << "the lobby takes taps";
        }
    }
    // 3, 6, 12, 24 and 48 s after each failure, in the background; the first pause began before the toast's end.
    ASSERT_EQ(seconds.size(), 5U);
    EXPECT_LE(seconds[0], 3);
    std::vector<int> pauses;
    for (std::size_t attempt = 1; attempt < seconds.size(); ++attempt)
        pauses.push_back(seconds[attempt] - seconds[attempt - 1]);
    EXPECT_THAT(pauses, testing::ElementsAre(6, 12, 24, 48));
    EXPECT_FALSE(game.findText(ServerLoadingLayer::kFailureToast));
    // Each repeat must be the same report word for word; with a new key the server would take it
    // for another purchase.
    const auto requests = game.backend.requests(kPath);
    for (const auto& request : requests)
        EXPECT_EQ(request.body, requests.front().body) << "the same purchase key";

    game.backend.mend();
    // The pauses so far add up to about 93 s. One doubled again to 96 s would end near second 189,
    // later than the 61 s allowed here from second 120, so the pause must have stopped doubling by
    // now.
    game.await(
        "the gold", [&] { return gold() == kFirstPackGold; }, 61);
    EXPECT_EQ(goldOnServer(), kFirstPackGold);
    EXPECT_EQ(pending(), 0U);
}

TEST_F(PaidGold, SeveralPaidForWhileTheServerIsDownAreEachCreditedOnce) {
    game.login({{item::Gold, 0}});
    game.backend.stop();
    // Three different packs, so that the sum tells whether one was lost or another credited twice.
    for (const int position : {0, 1, 2}) {
        pay(position);
        game.settle();
    }
    EXPECT_EQ(pending(), 3U);
    game.quit();
    game.backend.start();
    game.enterLobby();
    // The packs at positions 0, 1 and 2, together 170.
    constexpr int kGold = 20 + 50 + 100;
    game.await("the gold", [&] { return gold() == kGold; });
    game.run(5);
    EXPECT_EQ(goldOnServer(), kGold);
    // The stopped server has recorded none of the earlier attempts, so after the restart there is
    // exactly one request for each purchase.
    EXPECT_EQ(game.backend.requests(kPath).size(), 3U);
}

TEST_F(PaidGold, RefusedIsToldOfAndReportedAgainAfterTheNextLogin) {
    game.login({{item::Gold, 0}});
    // The final 1 limits the refusal to a single reply, so the report after the restart gets the
    // server's ordinary answer.
    game.backend.replyWith(kPath, R"({"serverStatus":"AQS0002"})", 1);
    pay();
    game.settle();
    EXPECT_TRUE(game.findText(kPoorConnection));
    EXPECT_FALSE(game.find<confirmDialogBox>());
    game.pressText("确 认");
    // Longer than the first four pauses after a failure, 3 + 6 + 12 + 24 = 45 s, so a refusal
    // treated like a failing server would have led to more requests by now.
    game.run(70);
    EXPECT_EQ(game.backend.requests(kPath).size(), 1U) << "not again before the next login";
    EXPECT_EQ(pending(), 1U);

    game.restart();
    game.await("the gold", [&] { return gold() == kFirstPackGold; });
    EXPECT_EQ(goldOnServer(), kFirstPackGold);
    EXPECT_EQ(pending(), 0U);
}

TEST_F(PaidGold, PurchaseIdThatTheServerCallsInvalidIsGivenUp) {
    game.login({{item::Gold, 0}});
    // Differs from the refusal above in the last digit of the status only. Here the purchase
    // leaves the pending list at once, the failure toast is shown, and the restart sends nothing
    // and credits nothing.
    game.backend.replyWith(kPath, R"({"serverStatus":"AQS0003"})", 1);
    pay();
    game.run(0.1f);
    EXPECT_TRUE(game.findText(ServerLoadingLayer::kFailureToast));
    EXPECT_EQ(pending(), 0U);
    game.restart();
    game.run(5);
    EXPECT_EQ(game.backend.requests(kPath).size(), 1U);
    EXPECT_EQ(gold(), 0);
}

TEST_F(PaidGold, APackToldOfAgainAtLaterStartsIsCreditedOnce) {
    struct Telling {
        const char* name;
        bool isServerDown; ///< at the first telling, which is told twice then
    };
    // As a store tells it whose word that the game keeps it was lost: the game killed after its write, before the
    // store heard.
    const Telling tellings[] = {{"credited at once", false}, {"while the server is down", true}};
    game.login({{item::Gold, 0}});
    int credited = 0;
    for (const Telling& telling : tellings) {
        SCOPED_TRACE(telling.name);
        // One id for all tellings within a round and another for the next round: the id is what
        // marks a telling as a repeat.
        const std::string purchaseId = std::string("told at every start, ") + telling.name;
        if (telling.isServerDown)
            game.backend.stop();
        game.host.purchaseComplete("1", purchaseId);
        if (telling.isServerDown)
            game.host.purchaseComplete("1", purchaseId);
        game.run(3);
        // With the tellings before it, the purchase is reported four times in the first round and
        // five in the second, and each round may add only 20.
        for (int start = 0; start < 3; ++start) {
            game.quit();
            game.backend.start();
            game.enterLobby();
            game.host.purchaseComplete("1", purchaseId);
            game.run(5);
        }
        credited += kFirstPackGold;
        EXPECT_EQ(goldOnServer(), credited);
        EXPECT_EQ(gold(), credited);
        EXPECT_EQ(pending(), 0U);
    }
}

TEST_F(PaidGold, APackThatNoFileTookIsToldOfAgainByTheStoreAndCreditedOnceThereIsRoom) {
    game.login({{item::Gold, 0}});
    // Held in an optional so that the disk can be taken away before the test ends; where it cannot
    // be mounted the test is skipped, not failed.
    std::optional<rig::SmallDisk> disk(std::in_place, game.dataFolder());
    if (!disk->isMounted())
        GTEST_SKIP() << disk->whyNot;
    // Starts the game anew on the small disk, so that its files lie there before the disk is
    // filled.
    game.restart();
    game.backend.stop();
    // With the disk full and the server stopped, the purchase can be neither written down nor
    // credited, and memory is the only place left for it.
    disk->fill();
    pay();
    game.run(3);
    EXPECT_EQ(pending(), 1U);
    EXPECT_EQ(PendingPurchases::getInstance().keeping(), PendingPurchases::Keeping::Memory);
    EXPECT_EQ(game.host.unkeptPurchases().size(), 1U) << "the store hears nothing of a purchase that no file holds";
    // Ends the copy in memory too. The store still counts the purchase as unkept, so it tells of
    // it again at the next start.
    game.quit();

    // Room comes before the start, so that the purchase can be written down when the store tells
    // of it again.
    disk->makeRoom();
    game.backend.start();
    game.enterLobby();
    game.await("the gold", [&] { return gold() == kFirstPackGold; });
    game.run(5);
    EXPECT_EQ(goldOnServer(), kFirstPackGold);
    EXPECT_TRUE(game.host.unkeptPurchases().empty());
    // The game is ended before the disk goes, because its data folder lies on it.
    game.quit();
    disk.reset();
}

} // namespace
} // namespace jolvak
