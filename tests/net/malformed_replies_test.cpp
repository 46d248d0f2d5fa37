// Replies that arrive with a status but do not hold what their handler reads, as a faulty or hostile server sends them.
#include "app/host_requests.h"
#include "state/dao.h"
#include "tests/support/stages/client_stage.h"

using namespace jolvak;
using testing::ElementsAre;

namespace {

// A request and the exact text that the server answers it with. The reply has a status, so just
// its contents can make it fail.
struct Malformed {
    Request type;
    std::string members;
    std::string reply;
};

// Each row must leave every count as it was. Where a reply holds some good values, such as a valid
// userGold beside a bad userCoin, those must not be applied either.
const Malformed kPurchasesAndRuns[] = {
    // Balances of the wrong kind, or below zero.
    {Request::PurchaseCoin, R"("itemCode":201)", R"({"serverStatus":"ARS0000","userCoin":"lots","userGold":10})"},
    {Request::PurchaseCoin, R"("itemCode":201)", R"({"serverStatus":"ARS0000","userCoin":-5,"userGold":10})"},
    {Request::PurchasePlayPoint, R"("itemCode":401)",
     R"({"serverStatus":"ASS0000","userPlayPoint":true,"userGold":1})"},
    {Request::AchieveReward, R"("achieveCode":3002)", R"({"serverStatus":"ATS0000","userCoin":[1],"userGold":1})"},
    {Request::ReceivePost, R"("postNum":1)",
     R"({"serverStatus":"AVS0000","userCoin":1,"userGold":2.5,"userPlayPoint":3})"},
    {Request::GameEnd, R"("score":9,"takeCoin":70)", R"({"serverStatus":"AZS0000","userCoin":"-1"})"},
    // Counts and codes that cannot be.
    {Request::PurchaseGameItem, R"("itemType":"100","itemCode":"103")",
     R"({"serverStatus":"APS0000","itemCode":103,"itemCount":-1,"userCoin":5})"},
    {Request::UpgradeCharacter, R"("chaCode":1001)", R"({"serverStatus":"AHS0000","chaCode":{},"userCoin":5})"},
    // A success with none, or only some, of its members.
    {Request::PurchaseCharacter, R"("chaCode":"1003")", R"({"serverStatus":"AGS0000"})"},
    {Request::PurchasePet, R"("petCode":2001)", R"({"serverStatus":"ALS0001"})"},
    {Request::UpgradePet, R"("petCode":2002)", R"({"serverStatus":"AMS0000","userCoin":5})"},
    {Request::PurchaseGameEndItem, R"("itemType":800,"itemCode":802)", R"({"serverStatus":"APS1000"})"},
    {Request::PurchaseRandomBox, R"("itemCode":111,"winItemType":100,"winItemCode":103)",
     R"({"serverStatus":"APS2000","itemType":100,"itemCode":103,"itemCount":1,"petCode":0,"userCoin":5})"},
    // Lists that cannot be read whole.
    {Request::GameStart, R"("chaCode":1001,"petCode":0)",
     R"({"serverStatus":"AYS0000","items":[{"itemCode":101,"itemCount":2},7],"itemCodes":["101"],)"
     R"("remainPlayPointTime":60,"userPlayPoint":3})"},
    {Request::TrialStart, "",
     R"({"serverStatus":"AYS0000","items":[],"itemCodes":["101",null],"remainPlayPointTime":60,"userPlayPoint":3})"},
};

// Several lists begin with a good entry and end with a bad one, such as 4 of item 103 followed by
// -3 of item 104. A handler that stored entries while reading would keep the first and fail the
// comparison.
const Malformed kLoginChain[] = {
    {Request::Auth, authMembers(), R"({"serverStatus":"AAS2000","userId":"someone"})"},
    {Request::BaseInfo, "",
     R"({"serverStatus":"ADS0000","userGold":"x","userCoin":5,"userPlayPoint":1,"remainPlayPointTime":0,)"
     R"("defaultPlayPointTime":600})"},
    {Request::BaseInfo, "",
     R"({"serverStatus":"ADS0000","userGold":5,"userCoin":-5,"userPlayPoint":1,"remainPlayPointTime":0,)"
     R"("defaultPlayPointTime":600})"},
    {Request::GlobalRankingList, rankingMembers(), R"({"serverStatus":"AES0000","ranks":{"rankType":1}})"},
    {Request::UserItemList, "",
     R"({"serverStatus":"AOS0000","items":[{"itemCode":103,"itemCount":4},{"itemCode":104,"itemCount":-3}]})"},
    {Request::PostList, "", R"({"serverStatus":"AUS0000","posts":[{"postNum":"first"}]})"},
    {Request::GoldItemList, "", R"({"serverStatus":"AQS1000","items":[{"itemCode":301,"itemCount":20}]})"},
    {Request::CharacterList, "", R"({"serverStatus":"AFS0000","characters":[{"chaCode":1003,"chaLevel":3},"1001"]})"},
    {Request::CharacterList, "", R"({"serverStatus":"AFS0000","characters":[{"chaCode":"1001x","chaLevel":1}]})"},
    {Request::AchieveList, "", R"({"serverStatus":"ATS1000","achieveCodes":["3002",{}]})"},
    {Request::PetList, "", R"({"serverStatus":"AKS0000","pets":[{"petCode":2002}]})"},
};

class MalformedReplies : public testing::Test, public rig::ClientStage {
protected:
    MalformedReplies() {
        // Seeded before the login so that the ranking list is filled and its loss would show.
        backend.seedRanking(3);
        logIn({{item::Coins, 9000}, {item::Gold, 900}, {2002, 1}});
    }

    // Covers every inventory row, so a change to an item that the request does not concern is
    // noticed too.
    static std::vector<int> counts() {
        std::vector<int> all;
        for (const auto& row : inventory().rows())
            all.push_back(row->nItemCount);
        return all;
    }

    /// What the lists of the login chain hold, which only live in memory.
    static std::vector<std::size_t> listSizes() {
        // Compares lengths, not contents: a list that was emptied, cut short or added to shows up.
        const DAO& dao = *DAO::getInstance();
        return {dao.mailbox.giftMessageList.size(), dao.rankings.veltraRankInfoAll.size(),
                catalogues().cashItemList.size()};
    }

    /// The balances, then the lists that the request may have changed on the server.
    static std::vector<std::string> holdingsAfter(Request type) {
        // The balances come first whatever the request was, and the order matters because the
        // paths are compared as a sequence. A random box, for example, gives BaseInfo,
        // UserItemList and PetList, since its prize may be an item or a pet.
        std::vector<std::string> paths{"User/BaseInfo"};
        switch (type) {
        case Request::PurchaseCharacter:
        case Request::UpgradeCharacter: paths.emplace_back("Character/CharacterList"); break;
        case Request::PurchasePet:
        case Request::UpgradePet: paths.emplace_back("Pet/PetList"); break;
        case Request::PurchaseGameItem:
        case Request::GameStart: paths.emplace_back("User/UserItemList"); break;
        case Request::PurchaseRandomBox: paths.insert(paths.end(), {"User/UserItemList", "Pet/PetList"}); break;
        // The remaining requests have no list to ask for, so the balances are enough.
        default: break;
        }
        return paths;
    }

    /// Each answered in the background, and each tells the lobby once.
    int backgroundAsks = 0;

    /// Sends the request and has the server answer it so, every time it is asked.
    void expectFailedExchange(const Malformed& malformed, bool duringLogin) {
        // Sends one request and compares counts and lists with a snapshot, at once, after the
        // background requests, and again after reloading from storage.
        const std::string path(getRequestUrl(malformed.type));
        SCOPED_TRACE(path + " answered " + malformed.reply);
        backend.mend();
        // Fresh lists for the chain's reply to replace.
        if (duringLogin)
            logIn();
        // Taken after the login above, which replaces the lists.
        const std::vector<int> before = counts();
        const std::vector<std::size_t> listsBefore = listSizes();
        // Leaves out the login's own requests, so the paths compared below begin with the request
        // under test.
        backend.forgetRequests();
        backend.replyWith(path, malformed.reply);
        host.forgetCalls();
        // Decides how the failure is shown: the host's dialog during a login, the toast otherwise.
        ServerLoadingLayer::setLoginCheck(duringLogin);

        send(malformed.type, malformed.members);
        EXPECT_EQ(showsToast(), !duringLogin);
        EXPECT_EQ(host.dialogs(), duringLogin ? std::vector<int>{1} : std::vector<int>{});
        EXPECT_EQ(backend.paths().front(), path);
        // Checked before any time passes, so even a change that a later refresh would undo is
        // caught.
        EXPECT_EQ(counts(), before);
        EXPECT_EQ(listSizes(), listsBefore);
        EXPECT_TRUE(runUntil([this] { return !layer->isVisible(); }, 2.1f));
        // A purchase or a run's start that may have been carried out asks for what it would have changed.
        std::vector<std::string> asked(isAnsweredOnce(malformed.type) ? 3 : 1, path);
        // Such a request is sent three times, then its holdings are asked for. A failed
        // PurchasePet gives Pet/PurchasePet three times, then User/BaseInfo and Pet/PetList: five
        // paths, two of them background requests. Other requests are sent once.
        if (isAnsweredOnce(malformed.type)) {
            const std::vector<std::string> holdings = holdingsAfter(malformed.type);
            asked.insert(asked.end(), holdings.begin(), holdings.end());
            if (!duringLogin)
                backgroundAsks += static_cast<int>(holdings.size());
        }
        if (!duringLogin)
            EXPECT_EQ(backend.paths(), asked) << "nothing more is asked";
        else
            EXPECT_THAT(backend.paths(), testing::Each(path)) << "nothing more is asked";
        EXPECT_EQ(counts(), before) << "with what the server was asked since";
        // A wrong count could have been written to storage without showing in memory, so the
        // inventory is read back before the last comparison.
        reloadInventory();
        EXPECT_EQ(counts(), before) << "as stored";
    }
};

TEST_F(MalformedReplies, OfPurchasesAndRunsAreFailedExchangesThatChangeNothing) {
    int updates = 0;
    // Counted instead of fixed, because the number depends on how many holdings each row asks for.
    // The total is compared once the whole table has run.
    EXPECT_CALL(*lobby, UpdateUserData).WillRepeatedly([&] { ++updates; });
    EXPECT_CALL(*lobby, sceneGame).Times(0);
    EXPECT_CALL(*lobby, onHeroBought).Times(0);
    EXPECT_CALL(*lobby, onPetDrawn).Times(0);
    EXPECT_CALL(*lobby, onTreasureBoxBought).Times(0);
    // Once for the GameStart row and once for the TrialStart row; a failed start must let go of
    // the button.
    EXPECT_CALL(*lobby, releaseGameStart).Times(2);
    for (const Malformed& malformed : kPurchasesAndRuns)
        expectFailedExchange(malformed, false);
    // The malformed reply to GameEnd must not leave the chain after a run under way.
    EXPECT_FALSE(layer->afterRunFlag);
    EXPECT_EQ(updates, backgroundAsks) << "by what was asked for in the background";
}

TEST_F(MalformedReplies, OfTheLoginChainStopItAtTheHostsDialog) {
    // Each row signs in afresh, so the rows do not depend on one another.
    for (const Malformed& malformed : kLoginChain)
        expectFailedExchange(malformed, true);
}

// The counterpart to the tables above: numbers written as strings are accepted when they are
// whole, so "1001" is read as 1001 while "1001x" fails. A member that the handler does not know is
// ignored.
TEST_F(MalformedReplies, ThatAreWholeAreApplied) {
    backend.replyWith("Character/CharacterList",
                      R"({"serverStatus":"AFS0000","characters":[{"chaCode":"1001","chaLevel":3},{"chaCode":1004,)"
                      R"("chaLevel":"2"}],"unread":[true]})");
    // A balance of zero is valid, even as a string, and must replace the 9000 coins from the
    // login.
    backend.replyWith("Shop/PurchaseCoin", R"({"serverStatus":"ARS0000","userCoin":"0","userGold":12})");
    send(Request::CharacterList);
    send(Request::PurchaseCoin, R"("itemCode":201)");
    EXPECT_FALSE(showsToast());
    // Reads from storage, so the values below were saved as well as shown.
    reloadInventory();
    // A hero's level is kept as the count of its row, so hero 1001 at level 3 has a count of 3.
    for (const auto& [code, count] : {std::pair{1001, 3}, {1004, 2}, {item::Coins, 0}, {item::Gold, 12}})
        EXPECT_EQ(inventory().count(code), count) << code;
}

} // namespace
