// Every request that the game sends, against every way in which an exchange can go wrong.
#include "state/items/inventory.h"
#include "tests/support/stages/client_stage.h"

using namespace jolvak;
using rig::Fault;

namespace {

// What the player gets to see. The two dialogs are the host's, numbered 1 and 2; Silent means
// neither a toast nor a dialog.
enum class Ending { Toast, LoginDialog, DeviceDialog, Silent };

// One request with the members of its body, and how its failure must end.
struct Sending {
    Request type;
    std::string members;
    Ending ending = Ending::Toast;
    /// Where it differs, for a reply that cannot be read or says nothing known.
    std::optional<Ending> onGarbage{};
    std::optional<Ending> onUnknownStatus{};
};

const Sending kLobbyAndRunRequests[] = {
    {Request::CheckName, R"("userName":"Player")"},
    {Request::GlobalRankingList, R"("startRank":1,"endRank":20)"},
    {Request::PurchaseCharacter, R"("chaCode":"1003")"},
    {Request::UpgradeCharacter, R"("chaCode":1001)"},
    {Request::PurchasePet, R"("petCode":2001)"},
    {Request::UpgradePet, R"("petCode":2002)"},
    {Request::PurchaseGameItem, R"("itemType":"100","itemCode":"103")"},
    // With no purchase pending. A refusal is told of in a notice.
    {Request::PurchaseGold, R"("itemCode":301,"purchaseId":"receipt")", Ending::Toast, {}, Ending::Silent},
    {Request::PurchaseCoin, R"("itemCode":201)"},
    {Request::PurchasePlayPoint, R"("itemCode":401)"},
    {Request::GameStart, R"("chaCode":1001,"petCode":0)"},
    {Request::TrialStart, ""},
    {Request::GameEnd, R"("userImage":1,"chaCode":1001,"petCode":0,"score":9,"distance":4,"takeCoin":70)"},
    {Request::PurchaseGameEndItem, R"("itemType":800,"itemCode":802)"},
    {Request::AchieveReward, R"("achieveCode":3002)"},
    {Request::ReceivePost, R"("postNum":1)"},
    {Request::PurchaseRandomBox,
     R"("itemCode":111,"winItemType":100,"winItemCode":103)",
     Ending::Toast,
     {},
     Ending::Silent},
    // Last, because it goes on trying.
    {Request::CheckUUID, "", Ending::DeviceDialog, {}, Ending::Silent},
};

// Auth and BaseInfo must stay the first two rows, because the test of the chain after a run skips
// them by position.
const Sending kLoginChain[] = {
    {Request::Auth, R"("userName":"Player")", Ending::LoginDialog},
    {Request::BaseInfo, "", Ending::LoginDialog},
    {Request::GlobalRankingList, "", Ending::LoginDialog},
    {Request::UserItemList, "", Ending::LoginDialog},
    {Request::PostList, "", Ending::LoginDialog, {}, Ending::Silent},
    {Request::GoldItemList, "", Ending::LoginDialog, {}, Ending::Silent},
    {Request::CharacterList, "", Ending::LoginDialog},
    {Request::AchieveList, "", Ending::LoginDialog},
    {Request::PetList, "", Ending::LoginDialog},
};

/// No fault stands for a refused connection.
class FailedRequests : public testing::TestWithParam<std::optional<Fault>>, public rig::ClientStage {
protected:
    // Starts with balances and a pet, so that a failure has something it could wrongly change.
    FailedRequests() { logIn({{item::Coins, 9000}, {item::Gold, 900}, {2002, 1}}); }

    // One number for each inventory row in row order, so a change to any count shows, whichever
    // request caused it.
    static std::vector<int> counts() {
        std::vector<int> all;
        for (const auto& row : inventory().rows())
            all.push_back(row->nItemCount);
        return all;
    }

    static Ending endingOf(const Sending& sending) {
        // An empty parameter, the refused connection, equals neither fault and so falls through to
        // the plain ending. PurchaseGold, for example, ends in the toast for Http500 but silently
        // for UnknownStatus.
        if (GetParam() == Fault::Garbage)
            return sending.onGarbage.value_or(sending.ending);
        return GetParam() == Fault::UnknownStatus ? sending.onUnknownStatus.value_or(sending.ending) : sending.ending;
    }

    // Breaks the server, sends one request, and checks the notice, the hiding of the layer and the
    // untouched inventory.
    void expectHarmlessEnd(const Sending& sending, Ending expected) {
        SCOPED_TRACE(testing::Message() << "request " << static_cast<int>(sending.type));
        const std::vector<int> before = counts();
        host.forgetCalls();
        if (GetParam()) {
            // Clears the fault of the previous row first, so that just the request under test
            // fails.
            backend.mend();
            backend.fail(std::string(getRequestUrl(sending.type)), *GetParam());
        } else {
            backend.stop();
        }

        send(sending.type, sending.members);
        EXPECT_EQ(showsToast(), expected == Ending::Toast);
        std::vector<int> dialogs;
        if (expected == Ending::LoginDialog || expected == Ending::DeviceDialog) {
            // The host records its dialogs by number; for the other endings the list must stay
            // empty.
            dialogs.push_back(expected == Ending::LoginDialog ? 1 : 2);
            EXPECT_FALSE(layer->doneFlag);
        }
        EXPECT_EQ(host.dialogs(), dialogs);
        // The layer must be hidden again before the next row is sent, or a notice left over from
        // this one could be taken for the next one's.
        EXPECT_TRUE(runUntil([this] { return !layer->isVisible(); }, 2.1f));
        EXPECT_EQ(counts(), before);
    }
};

TEST_P(FailedRequests, OfTheScreensLeaveThemUsable) {
    // Expected once, for the one PurchasePet row; a failed UpgradePet must not report a failed
    // draw.
    EXPECT_CALL(*lobby, onPetDrawFailed);
    // Once for GameStart and once for TrialStart, so that the start can be pressed again.
    EXPECT_CALL(*lobby, releaseGameStart).Times(2);
    EXPECT_CALL(*lobby, sceneGame).Times(0);
    // Raised beforehand so that the check at the end proves the failures lower it.
    layer->rankRefreshFlag = true;
    for (const Sending& sending : kLobbyAndRunRequests)
        expectHarmlessEnd(sending, endingOf(sending));
    EXPECT_FALSE(layer->rankRefreshFlag);
    EXPECT_FALSE(layer->afterRunFlag);
}

TEST_P(FailedRequests, OfTheLoginChainEndInTheHostsDialog) {
    for (const Sending& sending : kLoginChain) {
        // Set for each row, so no row depends on what the failure before it left behind.
        ServerLoadingLayer::setLoginCheck(true);
        expectHarmlessEnd(sending, endingOf(sending));
    }
}

TEST_P(FailedRequests, OfTheChainAfterARunEndInTheToast) {
    layer->afterRunFlag = true;
    // Starts at GlobalRankingList. The flag set above turns each login dialog into a toast, while
    // the endings that are silent stay silent.
    for (const Sending& sending : std::span(kLoginChain).subspan(2))
        expectHarmlessEnd(sending, endingOf(sending) == Ending::Silent ? Ending::Silent : Ending::Toast);
}

std::string faultName(const testing::TestParamInfo<std::optional<Fault>>& info) {
    // Indexed by position, so the order must match the values below: index 0 is the empty
    // optional, named Refused.
    constexpr const char* kNames[] = {"Refused", "Http500", "EmptyBody", "Garbage", "UnknownStatus"};
    return kNames[info.index];
}

INSTANTIATE_TEST_SUITE_P(, FailedRequests,
                         testing::Values(std::nullopt, Fault::Http500, Fault::EmptyBody, Fault::Garbage,
                                         Fault::UnknownStatus),
                         faultName);

} // namespace
