/*
 * Drives the layer that talks to the game server through whole exchanges against a scripted
 * backend, host and lobby. A test seeds an account, sends a request, and compares the device's
 * inventory with the backend's account, the paths asked for and the calls on the screen. Faults
 * set on a path make replies fail, arrive late or get lost, which shows when a request is
 * repeated, given up or followed by a question for the server's counts. Tests that depend on
 * network time-outs run frames in real time, and the others advance the game's clock by steps.
 */
#include "app/host_requests.h"
#include "engine/platform/settings.h"
#include "net/notice.h"
#include "state/dao.h"
#include "state/network/brisk.h"
#include "state/network/request_counter.h"
#include "state/setting_keys.h"
#include "store/item_changes.h"
#include "tests/support/files/small_disk.h"
#include "tests/support/stages/client_stage.h"

#include <thread>

using namespace jolvak;
using rig::Fault;
using testing::_;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Stands in for the login screen under its scene tag and keeps only the outcome of the last device
// check.
class FakeLogin : public Creatable<FakeLogin, Layer>, public LoginScreen {
public:
    void onDeviceChecked() override { offersStart = true; }
    void onDeviceCheckFailed() override { offersStart = false; }

    bool offersStart = false;
};

// Counts its calls, so that a test can tell a result handled once from one handled twice.
class FakeRun : public Creatable<FakeRun, Layer>, public RunScreen {
public:
    void onOfferBought() override { ++offers; }
    void onResultAccepted() override { ++accepted; }
    void saveGameData() override { ++saves; }

    int offers = 0;
    int accepted = 0;
    int saves = 0;
};

const std::string kResult = R"("userImage":1,"chaCode":1001,"petCode":0,"score":900,"distance":40,"height":9,)"
                            R"("combo":3,"takeCoin":70)";
const std::string kGoldReceipt = R"("itemCode":301,"purchaseId":"receipt")";
constexpr const char* kItemPath = "Shop/PurchaseGameItem";

int count(int code) {
    return inventory().count(code);
}

class ServerLayer : public testing::Test, public rig::ClientStage {
protected:
    void expectAskedAgainAndChargedOnce(std::span<const Fault> faults);

    /// With frames as long as the time that they take, so that the game's clock, which its deadlines read, keeps
    /// pace with the network's time-outs.
    bool runForReal(const std::function<bool()>& condition, std::chrono::seconds limit) {
        using Clock = std::chrono::steady_clock;
        const auto end = Clock::now() + limit;
        // Each step gets the real time since the last one, including whatever the sleep and the
        // frame itself took.
        for (auto last = Clock::now(); !condition() && Clock::now() < end;) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            const auto now = Clock::now();
            step(std::chrono::duration<float>(now - last).count());
            last = now;
        }
        // Asked once more, so a condition met by the very last step counts although the limit has
        // passed.
        return condition();
    }
};

TEST_F(ServerLayer, LoginChainRunsInOrderAndStoresTheAccount) {
    backend.seedRanking(3);
    const auto account = backend.seed(
        host.deviceId, {{item::Coins, 1234}, {item::Gold, 56}, {item::Shield, 2}, {1003, 4}, {2002, 3}, {2009, 1}});
    // Stale counts of things that the account lacks. Login must bring both to 0, not just add what
    // the server lists.
    setItemCount(item::BigJump, 9);
    setItemCount(2001, 5);
    send(Request::Auth, authMembers());

    // The order matters as well as the set: ElementsAre fails if two of the requests change
    // places.
    EXPECT_THAT(backend.paths(), ElementsAre("Account/Auth", "User/BaseInfo", "User/GlobalRankingList",
                                             "User/UserItemList", "Post/PostList", "Shop/GoldItemList",
                                             "Character/CharacterList", "Achieve/AchieveList", "Pet/PetList"));
    EXPECT_TRUE(layer->doneFlag);
    EXPECT_FALSE(ServerLoadingLayer::getLoginCheck());
    const DAO& dao = *DAO::getInstance();
    EXPECT_EQ(dao.account.veltraUserInfo->strAuthSeq, account.userId);
    EXPECT_EQ(dao.account.veltraUserInfo->strNickName, "Player");
    EXPECT_EQ(dao.rankings.veltraRankInfoAll.at(Brisk::_Get_MyRankNum())->strUserID, account.userId);
    EXPECT_EQ(dao.rankings.countOf(dao.rankings.veltraRankInfoAll.at(1)->strUserID, item::MaxSingleScore), 3000);

    reloadInventory();
    // RelayHero and PetsOwned are not in the seeded account. They follow from it: hero 1003 is
    // owned, and pets 2002 and 2009 make two, whatever their levels.
    const std::map<int, int> expected = {
        {item::Coins, 1234},     {item::Gold, 56}, {item::Shield, 2},    {item::BigJump, 0}, {1003, 4},
        {item::RelayHero, 1003}, {2001, 0},        {item::PetsOwned, 2}, {2002, 3}};
    for (const auto& [code, wanted] : expected)
        EXPECT_EQ(count(code), wanted) << code;
}

TEST_F(ServerLayer, SecondLoginKeepsCountersAndDoesNotMultiplyGifts) {
    const VeltraAchieveObjDTO& claimed = *catalogues().achieveObjList.front();
    logIn({{claimed.code(), 1}});
    // The account lists the achievement as claimed, so login marks it and raises its counter to
    // the number that the achievement asks for.
    EXPECT_EQ(inventory().find(claimed.code())->nItemExtra, 1);
    EXPECT_EQ(count(claimed.nAchieveType), claimed.nConditionNum);

    // Progress made on the device since the first login. The second must neither reset it to
    // nConditionNum nor add nConditionNum again.
    addItemCount(claimed.nAchieveType, 5);
    logIn();
    EXPECT_EQ(count(claimed.nAchieveType), claimed.nConditionNum + 5);
    EXPECT_EQ(DAO::getInstance()->mailbox.giftMessageList.size(), 1U);
}

TEST_F(ServerLayer, KnownDeviceHasItsNameCheckedAndUnknownOneNeedsAnAccount) {
    const FakeLogin* login = add(FakeLogin::create(), 0, scene_tag::kLogin);
    // Set to true first, so that reading false afterwards proves that the check for an unknown
    // device cleared it.
    setting::saveBool(setting::kAccountCheck, true);
    send(Request::CheckUUID);
    EXPECT_TRUE(login->offersStart);
    EXPECT_FALSE(engine::settings().getBool(setting::kAccountCheck));

    // The name belongs to another device, so the request finishes but the account flag stays off.
    backend.seed("other-device", {}, "Taken");
    send(Request::CheckName, _putJson("userName", "Taken"));
    EXPECT_TRUE(layer->doneFlag);
    EXPECT_FALSE(engine::settings().getBool(setting::kAccountCheck));

    // Now the device itself has an account: the same request brings back its name and turns the
    // flag on.
    backend.seed(host.deviceId, {}, "小僵尸");
    send(Request::CheckUUID);
    EXPECT_EQ(Brisk::_Get_NickName(), "小僵尸");
    EXPECT_TRUE(engine::settings().getBool(setting::kAccountCheck));
}

TEST_F(ServerLayer, DeviceCheckIsTriedAgainUntilItIsAnswered) {
    const FakeLogin* login = add(FakeLogin::create(), 0, scene_tag::kLogin);
    host.networkType = rig::ScriptedHost::kOffline;
    send(Request::CheckUUID);
    EXPECT_THAT(backend.paths(), IsEmpty());

    host.networkType = rig::ScriptedHost::kOnline;
    // One unreadable reply, then normal service. Nothing is sent by the test after this, so the
    // answer can only come from the layer's own repeat. The dialogs are one for the missing
    // network and one for the garbage.
    backend.fail("Account/CheckUUID", Fault::Garbage, 1);
    EXPECT_TRUE(runUntil([&] { return login->offersStart; }));
    EXPECT_THAT(host.dialogs(), ElementsAre(2, 2));
}

TEST_F(ServerLayer, OnlyTheLoginWaitsForANetwork) {
    logIn({{item::Gold, 50}});
    host.networkType = rig::ScriptedHost::kOffline;
    // The purchase goes out although the host reports no network, and it succeeds: the 50 gold are
    // spent.
    send(Request::PurchaseCoin, _putJsonInt("itemCode", 201));
    EXPECT_EQ(count(item::Gold), 0);

    send(Request::Auth, authMembers());
    // The list still holds the purchase alone, so Auth was stopped before it reached the backend,
    // and the host showed its dialog instead.
    EXPECT_THAT(backend.paths(), ElementsAre("Shop/PurchaseCoin"));
    EXPECT_THAT(host.dialogs(), ElementsAre(1));

    send(Request::CheckUUID);
    EXPECT_THAT(host.dialogs(), ElementsAre(1, 1));

    // What goes in the background shows nothing, the host's dialog neither.
    layer->askForBalances();
    run(1);
    EXPECT_THAT(host.dialogs(), ElementsAre(1, 1));
}

TEST_F(ServerLayer, NothingIsSentWhenTheHostCannotEncrypt) {
    logIn();
    // Without this host method no body can be encrypted. The request must end in a toast and must
    // not go out in plain text.
    host.missingMethods.insert("AES_Encode");
    send(Request::PurchaseCoin, _putJsonInt("itemCode", 201));
    EXPECT_TRUE(showsToast());
    EXPECT_THAT(backend.paths(), IsEmpty());
}

TEST_F(ServerLayer, PurchasesLeaveDeviceAndServerAgreed) {
    logIn({{item::Coins, 50'000}, {item::Gold, 2000}});
    // The reward of achievement 3002 is claimed further down, and the layer has to have that code
    // pending by then.
    layer->pendingAchieveCode = 3002;
    const int post = DAO::getInstance()->mailbox.giftMessageList.at(0)->nItemID;
    // The rows build on one another: hero 1003 and pet 2001 have to be bought before they can be
    // upgraded. Codes come both as strings and as numbers.
    const std::pair<Request, std::string> purchases[] = {
        {Request::PurchaseCharacter, R"("chaCode":"1003")"},
        {Request::UpgradeCharacter, R"("chaCode":1003)"},
        {Request::PurchasePet, R"("petCode":2001)"},
        {Request::PurchasePet, R"("petCode":2001)"},
        {Request::UpgradePet, R"("petCode":2001)"},
        {Request::PurchaseGameItem, R"("itemType":"100","itemCode":"103")"},
        {Request::PurchaseGold, kGoldReceipt},
        {Request::PurchaseCoin, R"("itemCode":201)"},
        {Request::PurchasePlayPoint, R"("itemCode":401)"},
        {Request::PurchaseRandomBox, R"("itemCode":110,"winItemType":700,"winItemCode":703)"},
        {Request::PurchaseRandomBox, R"("itemCode":110,"winItemType":2000,"winItemCode":2017)"},
        {Request::PurchaseRandomBox, R"("itemCode":111,"winItemType":100,"winItemCode":103)"},
        {Request::PurchaseGameEndItem, R"("itemType":800,"itemCode":802)"},
        {Request::AchieveReward, R"("achieveCode":3002)"},
        {Request::ReceivePost, _putJsonInt("postNum", post)},
        {Request::GameStart, R"("chaCode":1001,"petCode":0)"},
        {Request::TrialStart, ""},
    };
    // The counts follow the rows: two pet draws, three random boxes, and two starts, one real and
    // one trial. They are set before the loop because gmock needs its expectations before the
    // calls.
    EXPECT_CALL(*lobby, onHeroBought(1003));
    EXPECT_CALL(*lobby, onHeroUpgraded);
    EXPECT_CALL(*lobby, onPetDrawn).Times(2);
    EXPECT_CALL(*lobby, onPetUpgraded);
    EXPECT_CALL(*lobby, openRandomBox).Times(0);
    EXPECT_CALL(*lobby, onTreasureBoxBought).Times(3);
    EXPECT_CALL(*lobby, onAchievementRewarded);
    EXPECT_CALL(*lobby, responseMessage);
    EXPECT_CALL(*lobby, sceneGame).Times(2);

    for (const auto& [type, members] : purchases) {
        SCOPED_TRACE(std::string(getRequestUrl(type)) + " " + members);
        // Without this snapshot a purchase that changed nothing on either side would pass, since
        // the two would still agree.
        const auto before = backend.account(host.deviceId).items;
        send(type, members);
        ASSERT_FALSE(showsToast());
        reloadInventory();
        const auto account = backend.account(host.deviceId);
        EXPECT_NE(account.items, before);
        for (const int code :
             {item::Coins, item::Gold, item::SingleCharms, item::Shield, item::StrongItemSlot, 1003, 2001, 2017})
            EXPECT_EQ(count(code), account.count(code)) << code;
    }
    EXPECT_EQ(count(item::RelayHero), 1003);
    // Pet 2001 was drawn twice and counts once; 2017 from the random box is the second.
    EXPECT_EQ(count(item::PetsOwned), 2);
}

TEST_F(ServerLayer, HeroBoughtForCoinsTakesTheCoins) {
    logIn({{item::Gold, 10}});
    // The scripted reply charges coins and leaves the gold alone. Both balances are taken from the
    // reply, so 7 coins appear on a device that had none.
    backend.replyWith("Character/PurchaseCharacter", R"({"serverStatus":"AGS0000","userCoin":7,"userGold":10})");
    send(Request::PurchaseCharacter, R"("chaCode":"1002")");
    EXPECT_EQ(count(item::Coins), 7);
    EXPECT_EQ(count(item::Gold), 10);
}

TEST_F(ServerLayer, RankingRefreshEndsAtTheLobbyWithARowThatExists) {
    logIn();
    // With one rival the list starts at row 0, and with twelve at row 7. The flag is raised by
    // hand for each pass, since a finished refresh clears it.
    for (const auto& [rivals, topRow] : {std::pair{1, 0}, {12, 7}}) {
        backend.seedRanking(rivals);
        EXPECT_CALL(*lobby, onRankingRefreshed(topRow));
        layer->rankRefreshFlag = true;
        send(Request::GlobalRankingList, rankingMembers());
        EXPECT_FALSE(layer->rankRefreshFlag);
    }
    // In the login chain this request follows the ranking. Its absence shows that a refresh stops
    // there.
    EXPECT_THAT(backend.requests("User/UserItemList"), IsEmpty());
}

/// Buys a shield while each fault hits the first attempt once: the second carries the same body and is applied.
void ServerLayer::expectAskedAgainAndChargedOnce(std::span<const Fault> faults) {
    constexpr int kPrice = 400;
    const int purchases = static_cast<int>(faults.size());
    // Enough coins for one purchase per fault and no more: three faults give 1200, and after the
    // first purchase 800 must be left. A double charge would show at once.
    logIn({{item::Coins, kPrice * purchases}});
    int bought = 0;
    for (const Fault fault : faults) {
        SCOPED_TRACE(static_cast<int>(fault));
        backend.forgetRequests();
        backend.fail(kItemPath, fault, 1);
        send(Request::PurchaseGameItem, R"("itemType":"100","itemCode":"103")");
        EXPECT_FALSE(showsToast());
        const auto requests = backend.requests(kItemPath);
        ASSERT_EQ(requests.size(), 2U);
        // An equal body means an equal purchase key, by which the server can tell a repeat from a
        // new purchase.
        EXPECT_EQ(requests[1].body, requests[0].body);
        ++bought;
        // Device and server are checked separately, because a repeat could be charged on one side
        // only.
        for (const auto& [code, wanted] :
             {std::pair{item::Shield, bought}, {item::Coins, kPrice * (purchases - bought)}}) {
            EXPECT_EQ(count(code), wanted) << code;
            EXPECT_EQ(backend.account(host.deviceId).count(code), wanted) << code;
        }
    }
}

TEST_F(ServerLayer, FailedPurchaseIsAskedAgainWithItsOwnKey) {
    // With these faults the server has not charged anything, so the repeat is the first purchase
    // it carries out.
    const Fault notCarriedOut[] = {Fault::Http500, Fault::EmptyBody, Fault::Garbage};
    expectAskedAgainAndChargedOnce(notCarriedOut);
}

TEST_F(ServerLayer, ChargedPurchaseWhoseReplyIsLostIsAppliedOnceWhenAskedAgain) {
    // The server answers the second as it did the first.
    const Fault carriedOut[] = {Fault::LostReply, Fault::CutReply};
    expectAskedAgainAndChargedOnce(carriedOut);
}

TEST_F(ServerLayer, LateReplyOfAChargedPurchaseIsAskedForAgainInTime) {
    logIn({{item::Coins, 400}});
    backend.fail(kItemPath, Fault::LateReply, 1);
    // Frames no longer wait for the backend, so the late reply really is late and the layer's own
    // time-out has to bring on the second attempt.
    setWaitsForReplies(false);
    layer->sendAndWait(Request::PurchaseGameItem, R"("itemType":"100","itemCode":"103")");
    ASSERT_TRUE(runForReal([this] { return !layer->isVisible(); }, std::chrono::seconds(20)));
    EXPECT_FALSE(showsToast());
    EXPECT_EQ(backend.requests(kItemPath).size(), 2U);
    // Two requests, one shield and 400 coins gone: the late attempt and its repeat count as one
    // purchase.
    EXPECT_EQ(count(item::Shield), 1);
    EXPECT_EQ(count(item::Coins), 0);
    EXPECT_EQ(backend.account(host.deviceId).count(item::Coins), 0);
}

TEST_F(ServerLayer, PurchaseThatIsNeverAnsweredIsGivenUpWithinOneExchangesTimeOut) {
    logIn({{item::Coins, 400}});
    // With no count given, the fault meets every attempt until it is mended.
    backend.fail(kItemPath, Fault::LateReply);
    setWaitsForReplies(false);
    const auto start = std::chrono::steady_clock::now();
    layer->sendAndWait(Request::PurchaseGameItem, R"("itemType":"100","itemCode":"103")");
    // Set after the send but before the first frame runs, while nothing has failed yet.
    EXPECT_CALL(*lobby, destoryConfirmPopUp);
    ASSERT_TRUE(runForReal([this] { return showsToast(); }, std::chrono::seconds(25)));
    // One exchange's time-out, give or take the frame in which it ends; three would be half a minute.
    EXPECT_LE(std::chrono::steady_clock::now() - start, std::chrono::seconds(21));
    // All three attempts share the time of one exchange; they do not get one each.
    EXPECT_EQ(backend.requests(kItemPath).size(), 3U);
    // Replies still held back are let go before the fixture is taken down.
    backend.releaseLateReplies();
}

TEST_F(ServerLayer, APurchasesDeadlineIsOnTheGamesClock) {
    logIn({{item::Coins, 400}});
    backend.fail(kItemPath, Fault::LostReply);
    layer->sendAndWait(Request::PurchaseGameItem, R"("itemType":"100","itemCode":"103")");
    step();
    // One frame is enough for the first attempt to fail. The next has not started, which is the
    // gap that the test needs.
    ASSERT_EQ(backend.requests(kItemPath).size(), 1U);
    // The clock goes past the deadline while the next attempt waits: there is no time left for it.
    advanceClock(25);
    run(2);
    EXPECT_TRUE(showsToast());
    EXPECT_EQ(backend.requests(kItemPath).size(), 1U);
    // The reply was lost but the server did charge, so the device ends with its counts of no coins
    // and one shield, not with its own from before.
    EXPECT_EQ(std::pair(count(item::Coins), count(item::Shield)), std::pair(0, 1)) << "the server's";
}

TEST_F(ServerLayer, PurchaseCarriedOutWhoseRepliesAreAllLostLeavesTheDeviceWithTheServersCounts) {
    const std::pair<Request, std::string> purchases[] = {
        {Request::PurchaseCharacter, R"("chaCode":"1003")"},
        {Request::UpgradeCharacter, R"("chaCode":1003)"},
        {Request::PurchasePet, R"("petCode":2001)"},
        {Request::UpgradePet, R"("petCode":2001)"},
        {Request::PurchaseGameItem, R"("itemType":"100","itemCode":"103")"},
        {Request::PurchaseCoin, R"("itemCode":201)"},
        {Request::PurchasePlayPoint, R"("itemCode":401)"},
        {Request::PurchaseRandomBox, R"("itemCode":110,"winItemType":2000,"winItemCode":2017)"},
        {Request::PurchaseRandomBox, R"("itemCode":111,"winItemType":100,"winItemCode":103)"},
    };
    logIn({{item::Coins, 50'000}, {item::Gold, 2000}});
    for (const auto& [type, members] : purchases) {
        SCOPED_TRACE(std::string(getRequestUrl(type)) + " " + members);
        const std::string path(getRequestUrl(type));
        backend.forgetRequests();
        // The fault sits on the purchase's path alone, so the question for the server's counts
        // that follows gets through.
        backend.fail(path, Fault::LostReply);
        send(type, members);
        EXPECT_TRUE(showsToast());
        // Leaves time for the counts to arrive in the background after the toast is up.
        run(1);
        EXPECT_EQ(backend.requests(path).size(), 3U);
        const auto account = backend.account(host.deviceId);
        for (const int code :
             {item::Coins, item::Gold, item::SingleCharms, item::Shield, item::StrongItemSlot, 1003, 2001, 2017})
            EXPECT_EQ(count(code), account.count(code)) << code;
        // Asked for in the background: no chain follows them.
        EXPECT_THAT(backend.requests("Achieve/AchieveList"), IsEmpty());
        EXPECT_FALSE(ServerLoadingLayer::getLoginCheck());
        // The path is cleared for the next row, which may use it again, as the two random boxes
        // do. The run outlasts the two-second toast, which would otherwise satisfy the next row's
        // check.
        backend.mend();
        run(2.5f);
    }
}

TEST_F(ServerLayer, AKeyThatTheServerSawWithAnotherBodyFailsAndTheDeviceTakesTheServersCounts) {
    logIn({{item::Coins, 1000}});
    const std::string startFever = R"("itemType":"100","itemCode":"102")";
    const int before = Brisk::_Get_ServerCount();
    send(Request::PurchaseGameItem, startFever);
    ASSERT_EQ(count(item::StartFever), 1);
    // A counter that lost its place: a second purchase of the item, a moment later, carries the key of the first.
    Brisk::_Set_ServerCount(before - 1);
    // The request's date goes into its body, so two seconds later the same key comes with a
    // different text.
    advanceClock(2);
    // A wrong balance on purpose: the 700 expected below can then only come from the server, which
    // charged 300 of the 1000 once.
    setItemCount(item::Coins, 5);
    backend.forgetRequests();
    EXPECT_CALL(*lobby, destoryConfirmPopUp);
    send(Request::PurchaseGameItem, startFever);
    EXPECT_TRUE(showsToast());
    EXPECT_EQ(backend.requests(kItemPath).size(), 1U) << "asking again would meet the same refusal";
    run(1);
    EXPECT_EQ(std::pair(count(item::Coins), count(item::StartFever)), std::pair(700, 1));
    EXPECT_EQ(backend.account(host.deviceId).count(item::StartFever), 1);
    EXPECT_THAT(backend.requests("User/UserItemList"), testing::SizeIs(1));
}

TEST_F(ServerLayer, AcceptedResultIsNotSentAgainAfterABrokenChain) {
    logIn({{item::Coins, 0}});
    // The server has to hold an open run for this account before the result is sent.
    backend.edit(host.deviceId, [](server::Account& account) { account.runOpen = true; });
    const FakeRun* game = add(FakeRun::create());
    backend.fail("User/UserItemList", Fault::Http500, 1);
    // The same result is handed over twice in a row. The chain after it breaks on the item list,
    // so the run is told nothing and saves nothing yet.
    layer->sendServer(kResult, Request::GameEnd);
    send(Request::GameEnd, kResult);
    EXPECT_TRUE(showsToast());
    EXPECT_EQ(game->saves, 0);

    // The toast of the broken chain has to go before the third try.
    ASSERT_TRUE(runUntil([&] { return !layer->isVisible(); }));
    send(Request::GameEnd, kResult);
    // One request for three tries: the accepted result is remembered, and only the rest of the
    // chain is run again. The 70 coins are those of takeCoin, paid once.
    EXPECT_EQ(backend.requests("Game/GameEnd").size(), 1U);
    EXPECT_EQ(game->accepted, 1);
    EXPECT_EQ(game->saves, 1);
    EXPECT_EQ(count(item::Coins), 70);
    EXPECT_THAT(host.dialogs(), IsEmpty());
}

TEST_F(ServerLayer, LateReplyInAnotherSceneChangesOnlyTheState) {
    logIn({{item::Gold, 250}});
    backend.fail("Character/PurchaseCharacter", Fault::LateReply);
    setWaitsForReplies(false);
    layer->sendAndWait(Request::PurchaseCharacter, R"("chaCode":"1003")");
    // Gives up the test's own reference, so that it does not keep the layer of the old scene
    // alive.
    layer = nullptr;
    show(Scene::create());
    // A plain layer under the lobby's tag. Code that looks the lobby up by tag finds something
    // that is not a lobby screen and must not call it as one.
    add(Layer::create(), 0, scene_tag::kLobby);

    EXPECT_CALL(*lobby, onHeroBought(_)).Times(0);
    backend.mend();
    backend.releaseLateReplies();
    setWaitsForReplies(true);
    step();
    // The reply still counts for the inventory: the hero is there and his 250 gold are gone.
    EXPECT_EQ(count(1003), 1);
    EXPECT_EQ(count(item::Gold), 0);
}

TEST_F(ServerLayer, ToastLastsTwoSecondsAndClearsOnlyItsOwnRequestsFlag) {
    logIn({{item::Gold, 50}});
    layer->setLoadingString("first");
    run(1.9f);
    EXPECT_TRUE(findText("first"));
    // 1.9 and 0.2 seconds make 2.1, just past the end of the toast.
    run(0.2f);
    EXPECT_FALSE(layer->isVisible());
    EXPECT_FALSE(layer->doneFlag);

    layer->setLoadingString("second");
    // The request finishes while the second toast is up. When that toast ends it must leave the
    // request's flag set, as a toast without a request does not own it.
    layer->sendServer(_putJsonInt("itemCode", 201), Request::PurchaseCoin);
    run(3);
    EXPECT_TRUE(layer->doneFlag);
}

// In a run there is no notice dialog: the toast says why nothing is sent.
TEST_F(ServerLayer, OutsideTheLobbyAPurchaseHeldBackForAFolderThatTakesNoWritesSaysWhy) {
    // The test needs a small disk of its own mounted at the data folder and is skipped where that
    // cannot be done.
    rig::SmallDisk disk(dataFolder());
    if (!disk.isMounted())
        GTEST_SKIP() << disk.whyNot;
    disk.setReadOnly(true);
    // Past the end of the block that the counter's file holds, so that the next number needs a write.
    request_counter::set(std::numeric_limits<int>::max() - 1);
    // With the lobby gone there is nothing to open a dialog on, so the reason has to appear in the
    // toast.
    lobby->removeFromParent();
    layer->sendAndWait(Request::PurchaseGameItem,
                       joinMembers({_putJson("itemType", "100"), _putJson("itemCode", "102")}));
    run(0.1f);
    EXPECT_TRUE(findText("暂时无法购买或开始游戏"));
    EXPECT_FALSE(findText(ServerLoadingLayer::kFailureToast));
    EXPECT_THAT(backend.requests(kItemPath), IsEmpty());
    capture("toast-requests-not-kept");
    // Made writable again before the fixture and the disk are taken down.
    disk.setReadOnly(false);
}

// Adds nothing but a suite name, by which the tests that check and capture the picture can be
// picked out with a filter.
class ServerLayerScreens : public ServerLayer {};

TEST_F(ServerLayerScreens, WaitingAndToast) {
    lobby->addChild(LayerColor::create(Color4{67, 48, 127, 255}));
    layer->timeCount();
    run(0.35f);
    // The flower has made a quarter turn after 0.35 seconds, so the capture shows a known angle.
    EXPECT_NEAR(findPicture("Images/loading_flower.png")->getRotation(), 90, 0.1);
    capture("waiting");
    layer->setLoadingString(ServerLoadingLayer::kFailureToast);
    EXPECT_FALSE(findPicture("Images/loading_flower.png"));
    capture("toast");
}

} // namespace

TEST_F(ServerLayer, RefusedGoldIsToldOfOnlyToThePlayerWhoWaits) {
    logIn();
    backend.replyWith("Shop/PurchaseGold", R"({"serverStatus":"AQS0002"})");
    EXPECT_CALL(*lobby, callAlarmPopUp).Times(0);
    layer->sendInBackground(Request::PurchaseGold, kGoldReceipt);
    run(1);
    EXPECT_FALSE(layer->isVisible());
    EXPECT_FALSE(showsToast());
    // Closes the first half here: without it a call that was forbidden there would only be
    // reported at the end of the test.
    testing::Mock::VerifyAndClearExpectations(lobby.get());

    EXPECT_CALL(*lobby, callAlarmPopUp(Notice::PoorConnection, 1));
    send(Request::PurchaseGold, kGoldReceipt);
    // One request for each send, so a refusal is a final answer and is not asked again.
    EXPECT_EQ(backend.requests("Shop/PurchaseGold").size(), 2U);
}

TEST_F(ServerLayer, RefusalLeavesTheDeviceWithTheServersBalance) {
    // The server's own refusal gives none, and the device asks; one that gives it is taken as it stands.
    const std::pair<std::optional<std::string>, int> refusals[] = {
        {std::nullopt, 300}, {R"({"serverStatus":"APS0002","userCoin":250})", 250}};
    for (const auto& [reply, balance] : refusals) {
        logIn({{item::Coins, 300}});
        // The device believes that it can pay the 400 coins while the server knows of 300, so the
        // purchase leaves the device and is refused there.
        setItemCount(item::Coins, 1000);
        backend.forgetRequests();
        if (reply)
            backend.replyWith(kItemPath, *reply);
        EXPECT_CALL(*lobby, callAlarmPopUp(Notice::NotEnoughCoins, _));
        send(Request::PurchaseGameItem, R"("itemType":"100","itemCode":"103")");
        run(0.5f);
        EXPECT_EQ(count(item::Coins), balance);
        // The extra question is asked only when the refusal carries no balance; with userCoin in
        // it, 250 is taken directly.
        EXPECT_EQ(backend.requests("User/BaseInfo").size(), reply ? 0U : 1U);
        backend.mend();
    }
}

TEST_F(ServerLayer, PurchaseBudgetCountsFromTheTapWithItsTimeInTheQueue) {
    logIn({{item::Coins, 400}});
    backend.fail("Account/CheckName", Fault::LateReply);
    setWaitsForReplies(false);
    // The purchase waits behind a request that is never answered.
    layer->sendServer(R"("userName":"Player")", Request::CheckName);
    const auto tap = std::chrono::steady_clock::now();
    layer->sendAndWait(Request::PurchaseGameItem, R"("itemType":"100","itemCode":"103")");
    // The limit is far above the 21 seconds allowed, so a budget that starts too late fails on the
    // measured time and shows by how much.
    ASSERT_TRUE(runForReal([this] { return showsToast(); }, std::chrono::seconds(40)));
    EXPECT_LE(std::chrono::steady_clock::now() - tap, std::chrono::seconds(21));
    backend.releaseLateReplies();
}
