/*
 * Sends encrypted requests over HTTP to a running test server and checks the decrypted JSON
 * replies along with what the accounts then hold. A table covers one request per row, and the
 * tests after it cover what takes several requests: names, keys, repeats, time, ranking and
 * restarts. The fixture holds the caller's identity, which login() fills and send() puts into the
 * next request, so a test must log in or set those fields first. Time stands still unless a test
 * moves it, which is what lets replies with countdowns be compared exactly.
 */
#include "engine/clock.h"
#include "tests/support/test_server.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <httplib.h>
#include <json/reader.h>

#include <sstream>

namespace {

using Items = std::map<int, int>;

// Money and charms are codes in the same map as items, heroes and pets, so a row seeds and
// compares them like anything else an account holds.
constexpr int kCoins = 200, kGold = 300, kCharms = 400;
constexpr std::int64_t kStartMillis = 1'700'000'000'000;

// A request is told apart by both members together: kStart and kTrial share a path and differ only
// in clientStatus, and a path sent with another request's clientStatus is answered with 404.
struct Kind {
    const char* path;
    const char* clientStatus;
};

constexpr Kind kCheckDevice{"Account/CheckUUID", "AAC0000"}, kCheckName{"Account/CheckName", "AAC1000"},
    kAuth{"Account/Auth", "AAC2000"}, kBaseInfo{"User/BaseInfo", "ADC0000"},
    kRanking{"User/GlobalRankingList", "AEC0000"}, kItemList{"User/UserItemList", "AOC0000"},
    kHeroList{"Character/CharacterList", "AFC0000"}, kBuyHero{"Character/PurchaseCharacter", "AGC0000"},
    kUpgradeHero{"Character/UpgradeCharacter", "AHC0000"}, kPetList{"Pet/PetList", "AKC0000"},
    kDrawPet{"Pet/PurchasePet", "ALC0000"}, kUpgradePet{"Pet/UpgradePet", "AMC0000"},
    kGoldList{"Shop/GoldItemList", "AQC1000"}, kBuyGold{"Shop/PurchaseGold", "AQC0000"},
    kBuyItem{"Shop/PurchaseGameItem", "APC0000"}, kContinue{"Shop/PurchaseGameEndItem", "APC1000"},
    kOpenBox{"Shop/PurchaseRandomBox", "APC2000"}, kBuyCoins{"Shop/PurchaseCoin", "ARC0000"},
    kBuyCharms{"Shop/PurchasePlayPoint", "ASC0000"}, kStart{"Game/GameStart2", "AYC0000"},
    kTrial{"Game/GameStart2", "AYC0001"}, kEnd{"Game/GameEnd", "AZC0000"},
    kAchieveList{"Achieve/AchieveList", "ATC1000"}, kClaim{"Achieve/AchieveReward", "ATC0000"},
    kPostList{"Post/PostList", "AUC0000"}, kReceive{"Post/ReceivePost", "AVC0000"};

/// Single quotes keep the tables readable.
std::string withDoubleQuotes(std::string text) {
    // Every apostrophe is replaced, so no value in a table or request may contain one: it would
    // end the JSON string early.
    std::ranges::replace(text, '\'', '"');
    return text;
}

// Text that is not JSON makes the stream operator throw, which fails the test at once; the text
// "null" gives a null value.
Json::Value parse(const std::string& text) {
    Json::Value value;
    std::istringstream(text) >> value;
    return value;
}

// Both sides of a comparison are parsed, so the order of members does not matter but their types
// do: 'chaCode':1001 does not equal 'chaCode':'1001'.
Json::Value json(const std::string& members) {
    return parse("{" + withDoubleQuotes(members) + "}");
}

// Only score and coins vary. The fixed image, hero and pet turn up again in the ranking entry that
// the ranking test expects, so change them together.
std::string result(int score, int coins) {
    return fmt::format("'userImage':3,'chaCode':1001,'petCode':0,'score':{},'distance':9,'height':4,'combo':2,"
                       "'takeCoin':{}",
                       score, coins);
}

class ServerRules : public testing::Test {
protected:
    // A fixed clock keeps 'remainPlayPointTime':300 exact however long a request takes. The
    // backend member is built before this runs.
    void SetUp() override { setTime(0); }
    // The clock is shared by the whole process, so a time left set would reach the tests that run
    // afterwards.
    void TearDown() override { engine::clock::set(std::nullopt); }

    // Seconds count from kStartMillis, not from the last call, so a smaller number moves time
    // back. The product is computed as int, which limits seconds to about 2.1 million.
    static void setTime(int seconds) { engine::clock::set(kStartMillis + seconds * 1000); }

    httplib::Response post(const std::string& path, const std::string& body) {
        std::string origin = backend.url();
        // Drops the URL's last character, since the path is joined with a slash of its own below.
        origin.pop_back();
        const httplib::Result response =
            httplib::Client(origin).Post("/" + path, body, "application/x-www-form-urlencoded");
        // Without a connection there is no response to read, so an empty one stands in; send()
        // then decrypts an empty body instead of dereferencing nothing.
        return response ? *response : httplib::Response();
    }

    Json::Value send(Kind kind, const std::string& members = {}) {
        // Counting up before formatting gives successive requests different codes: after a login
        // the first ends in 00001, the second in 00002.
        ++counter;
        // requestCode and purchaseKey are the same text, the account key followed by the counter
        // in five digits. The comma before the extra members appears only when there are some, as
        // a trailing one would spoil the JSON.
        const std::string text =
            fmt::format("{{'clientStatus':'{0}','uuid':'{1}','userId':'{2}','requestCode':'{3}{4:05}','purchaseKey':'{"
                        "3}{4:05}'{5}{6}}}",
                        kind.clientStatus, device, userId, accountKey, counter, members.empty() ? "" : ",", members);
        const httplib::Response response = post(kind.path, "data=" + backend.cipher().encrypt(withDoubleQuotes(text)));
        // A reply that cannot be decrypted becomes a null value, so indexing it for serverStatus
        // yields an empty string and the comparison fails rather than the program.
        return parse(backend.cipher().decrypt(response.body).value_or("null"));
    }

    std::string status(Kind kind, const std::string& members = {}) {
        return send(kind, members)["serverStatus"].asString();
    }

    // The device id doubles as the user name, so different ids give separate accounts, while the
    // same id returns to the account with what it held before.
    void login(const std::string& deviceId, const Items& items = {}) {
        device = deviceId;
        // This request still carries the previous login's userId and accountKey; both are replaced
        // from the reply right after.
        const Json::Value reply = send(kAuth, fmt::format("'userName':'{}'", deviceId));
        userId = reply["userId"].asString();
        accountKey = reply["accountKey"].asString();
        counter = 0;
        // Seeding sets a count rather than adding to it: {kCharms, 0} leaves a new account with no
        // charms, not with its usual 4. Codes not listed keep their counts.
        backend.seed(device, items);
    }

    int count(int code) { return backend.account(device).count(code); }

    // Each test gets a fixture of its own and so its own server object; accounts made in one test
    // are not meant to be there in the next.
    rig::TestServer backend;
    // Tests also write these directly, to speak as another device or with a broken key. They are
    // empty until login() or the test sets them.
    std::string device, userId, accountKey;
    // Setting this back to 0 without a login makes the next request reuse the key that ends in
    // 00001.
    int counter = 0;
};

// The number in an Items pair depends on its code: a count for 102, a level for hero 1001 or pet
// 2008, and for 700 the code of what is held, so buying 704 while holding 701 turns {700, 701}
// into {700, 704}.
struct Case {
    Kind kind;
    std::string members;
    Items before; ///< on top of a new account's 500 coins, 10 gold, 4 charms and hero 1001
    // Compared as a whole, so a member that is missing or extra fails the row. Refusals consist of
    // serverStatus alone.
    std::string reply;
    // Holds the counts after the request, not differences. A 0 means the entry must be gone, and
    // an empty map, as in the refusals, means nothing may change.
    Items changed; ///< everything else must stay
};

// clang-format off
const Case kCases[] = {
    {kBaseInfo, "", {},
     "'serverStatus':'ADS0000','userCoin':500,'userGold':10,'userPlayPoint':4,'remainPlayPointTime':300,"
     "'defaultPlayPointTime':300"},
    {kHeroList, "", {{1004, 3}},
     "'serverStatus':'AFS0000','characters':[{'chaCode':1001,'chaLevel':1},{'chaCode':1004,'chaLevel':3}]"},
    {kPetList, "", {{2009, 2}}, "'serverStatus':'AKS0000','pets':[{'petCode':2009,'petLevel':2}]"},
    {kItemList, "", {{103, 2}, {700, 706}},
     "'serverStatus':'AOS0000','items':[{'itemCode':103,'itemCount':2},{'itemCode':700,'itemCount':706}]"},
    {kAchieveList, "", {{3002, 1}}, "'serverStatus':'ATS1000','achieveCodes':['3002']"},
    {kPostList, "", {}, "'serverStatus':'AUS0000','posts':[{'postNum':1}]"},

    {kBuyHero, "'chaCode':'1003'", {{kGold, 250}}, "'serverStatus':'AGS0000','userCoin':500,'userGold':0",
     {{kGold, 0}, {1003, 1}}},
    {kBuyHero, "'chaCode':'1003'", {{kGold, 249}}, "'serverStatus':'AGS0002'"},
    {kBuyHero, "'chaCode':'1001'", {}, "'serverStatus':'AGS0002'"},
    {kBuyHero, "'chaCode':'1006'", {{kGold, 999}}, "'serverStatus':'AGS0003'"},
    {kBuyHero, "'chaCode':'1002x'", {{kGold, 999}}, "'serverStatus':'AGS0003'"},
    {kBuyHero, "'chaCode':[1002]", {{kGold, 999}}, "'serverStatus':'AGS0003'"},
    {kBuyHero, "", {{kGold, 999}}, "'serverStatus':'AGS0003'"},
    {kUpgradeHero, "'chaCode':1001", {{1001, 3}, {kCoins, 900}}, "'serverStatus':'AHS0000','chaCode':1001,'userCoin':0",
     {{1001, 4}, {kCoins, 0}}},
    {kUpgradeHero, "'chaCode':1001", {{1001, 10}, {kCoins, 9999}}, "'serverStatus':'AHS0002'"},
    {kUpgradeHero, "'chaCode':1002", {}, "'serverStatus':'AHS0002'"},

    {kDrawPet, "'petCode':2017", {{kCoins, 2001}}, "'serverStatus':'ALS0000','petCode':2017,'userCoin':1",
     {{2017, 1}, {kCoins, 1}}},
    {kDrawPet, "'petCode':2001", {{kCoins, 2000}, {2001, 5}}, "'serverStatus':'ALS0001','petCode':2001,'userCoin':0",
     {{kCoins, 0}}},
    {kDrawPet, "'petCode':2001", {{kCoins, 1999}, {2001, 1}}, "'serverStatus':'ALS0002'"},
    {kDrawPet, "'petCode':2025", {{kCoins, 2000}}, "'serverStatus':'ALS0003'"},
    {kUpgradePet, "'petCode':2008", {{2008, 2}, {kCoins, 750}}, "'serverStatus':'AMS0000','petCode':2008,'userCoin':0",
     {{2008, 3}, {kCoins, 0}}},
    {kUpgradePet, "'petCode':2008", {{2008, 5}, {kCoins, 9999}}, "'serverStatus':'AMS0002'"},

    {kBuyItem, "'itemType':'100','itemCode':'102'", {{102, 1}},
     "'serverStatus':'APS0000','itemCode':102,'itemCount':2,'userCoin':200", {{102, 2}, {kCoins, 200}}},
    {kBuyItem, "'itemType':'100','itemCode':'704'", {{700, 701}},
     "'serverStatus':'APS0000','itemCode':700,'itemCount':704,'userCoin':0", {{700, 704}, {kCoins, 0}}},
    {kBuyItem, "'itemType':'100','itemCode':'105'", {}, "'serverStatus':'APS0002'"},
    {kBuyItem, "'itemType':'100','itemCode':'101'", {}, "'serverStatus':'APS0003'"},
    {kBuyGold, "'itemCode':303,'purchaseId':'a'", {}, "'serverStatus':'AQS0000','userGold':110", {{kGold, 110}}},
    {kBuyGold, "'itemCode':303", {}, "'serverStatus':'AQS0003'"},
    {kBuyCoins, "'itemCode':201", {{kGold, 50}}, "'serverStatus':'ARS0000','userCoin':1500,'userGold':0",
     {{kCoins, 1500}, {kGold, 0}}},
    {kBuyCharms, "'itemCode':401", {}, "'serverStatus':'ASS0000','userPlayPoint':9,'userGold':0",
     {{kCharms, 9}, {kGold, 0}}},
    {kBuyCharms, "'itemCode':402", {}, "'serverStatus':'ASS0002'"},

    {kOpenBox, "'itemCode':112,'winItemType':100,'winItemCode':108", {{108, 1}},
     "'serverStatus':'APS2000','itemType':100,'itemCode':108,'itemCount':2,'petCode':0,'userCoin':300,'userGold':10",
     {{108, 2}, {kCoins, 300}}},
    {kOpenBox, "'itemCode':110,'winItemType':700,'winItemCode':703", {{kGold, 20}},
     "'serverStatus':'APS2000','itemType':700,'itemCode':703,'itemCount':1,'petCode':0,'userCoin':500,'userGold':0",
     {{700, 703}, {kGold, 0}}},
    {kOpenBox, "'itemCode':110,'winItemType':2000,'winItemCode':2024", {{kGold, 20}},
     "'serverStatus':'APS2000','itemType':2000,'itemCode':0,'itemCount':0,'petCode':2024,'userCoin':500,'userGold':0",
     {{2024, 1}, {kGold, 0}}},
    {kOpenBox, "'itemCode':112,'winItemType':2000,'winItemCode':2024", {}, "'serverStatus':'APS2003'"},

    // The strengthened start fever spares the plain one, and one hero has nobody to relay to.
    {kStart, "'chaCode':1001,'petCode':0", {{102, 1}, {103, 2}, {105, 1}, {106, 1}, {700, 704}},
     "'serverStatus':'AYS0000','itemCodes':['103','106','700'],'userPlayPoint':3,'remainPlayPointTime':300,'items':["
     "{'itemCode':102,'itemCount':1},{'itemCode':103,'itemCount':1},{'itemCode':105,'itemCount':1}]",
     {{103, 1}, {106, 0}, {700, 0}, {kCharms, 3}}},
    {kStart, "'chaCode':1001,'petCode':0", {{105, 1}, {1002, 1}},
     "'serverStatus':'AYS0000','itemCodes':['105'],'userPlayPoint':3,'remainPlayPointTime':300,'items':[]",
     {{105, 0}, {kCharms, 3}}},
    {kStart, "'chaCode':1001,'petCode':0", {{103, 1}, {kCharms, 0}}, "'serverStatus':'AYS0002'"},
    {kTrial, "", {{103, 1}},
     "'serverStatus':'AYS0000','itemCodes':[],'userPlayPoint':3,'remainPlayPointTime':300,"
     "'items':[{'itemCode':103,'itemCount':1}]", {{kCharms, 3}}},
    {kContinue, "'itemType':800,'itemCode':801", {}, "'serverStatus':'APS1000','userCoin':500,'userGold':5",
     {{kGold, 5}}},
    {kContinue, "'itemType':800,'itemCode':803", {{kCoins, 799}}, "'serverStatus':'APS1002'"},
    {kEnd, result(900, 40), {}, "'serverStatus':'AZS0000','userCoin':540", {{kCoins, 540}}},
    {kEnd, result(900, 2147483647), {}, "'serverStatus':'AZS0000','userCoin':2147483647", {{kCoins, 2147483647}}},
    {kEnd, result(900, -40), {}, "'serverStatus':'AZS0003'"},

    {kClaim, "'achieveCode':3004", {}, "'serverStatus':'ATS0000','userCoin':500,'userGold':12",
     {{3004, 1}, {kGold, 12}}},
    {kClaim, "'achieveCode':3004", {{3004, 1}}, "'serverStatus':'ATS0002'"},
    {kReceive, "'postNum':1", {}, "'serverStatus':'AVS0000','userCoin':500,'userGold':20,'userPlayPoint':4",
     {{kGold, 20}}},
    {kReceive, "'postNum':2", {}, "'serverStatus':'AVS0002'"},
};
// clang-format on

TEST_F(ServerRules, EachRequestGetsItsReplyAndChangesOnlyWhatItShould) {
    int number = 0;
    for (const Case& row : kCases) {
        SCOPED_TRACE(fmt::format("{} {}", row.kind.path, row.members));
        // A new device for each row keeps rows independent, so they can be added, removed or
        // reordered freely.
        login(fmt::format("case{}", ++number), row.before);
        Items expected = row.changed;
        // merge() leaves codes already in expected alone, so the row's new counts win and the
        // account fills in the rest. This has to happen before the request is sent, or the changes
        // under test would be copied into the expectation.
        expected.merge(backend.account(device).items);
        // Used-up entries are expected to vanish from the account: a row with {kGold, 0} passes
        // only if no gold entry is left.
        std::erase_if(expected, [](const auto& item) { return item.second == 0; });

        EXPECT_EQ(send(row.kind, row.members), json(row.reply));
        EXPECT_EQ(backend.account(device).items, expected);
    }
}

TEST_F(ServerRules, ANameBelongsToTheDeviceThatFirstLogsInWithIt) {
    // Set by hand because login() would use the device id as the name and create the account
    // before the checks.
    device = "first";
    EXPECT_EQ(status(kCheckDevice), "AAS0002");
    EXPECT_EQ(status(kCheckName, "'userName':'小僵尸🧛'"), "AAS1000");
    EXPECT_EQ(status(kAuth, "'userName':'小僵尸🧛'"), "AAS2000");
    EXPECT_EQ(send(kCheckDevice), json("'serverStatus':'AAS0000','userName':'小僵尸🧛'"));
    // The name stays available to its own device, although the second device is refused it below.
    EXPECT_EQ(status(kCheckName, "'userName':'小僵尸🧛'"), "AAS1000");

    device = "second";
    EXPECT_EQ(status(kCheckName, "'userName':'小僵尸🧛'"), "AAS1002");
    EXPECT_EQ(status(kAuth, "'userName':'小僵尸🧛'"), "AAS2002");
    // The doubled backslash reaches the server as a JSON escape, so the name it reads holds a real
    // line break. It is refused with the same status as a taken name.
    EXPECT_EQ(status(kCheckName, "'userName':'two\\nlines'"), "AAS1002");
    device = "";
    EXPECT_EQ(status(kAuth, "'userName':'nobody'"), "AAS2003");
}

TEST_F(ServerRules, ARequestNeedsTheCipherKeyTheUserIdAndTheAccountKey) {
    login("player");
    const server::Cipher& cipher = backend.cipher();
    const std::string text = withDoubleQuotes("{'clientStatus':'AAC0000','uuid':'player'}");
    std::string tampered = cipher.encrypt(text);
    // Picks a letter sure to differ from the one there, so the text is changed whatever the
    // encryption produced.
    tampered[20] = tampered[20] == 'A' ? 'B' : 'A';
    // The unchanged body is accepted first, which shows that the 400s below come from what is
    // wrong with each body and not from the path or the text.
    EXPECT_EQ(post(kCheckDevice.path, "data=" + cipher.encrypt(text)).status, 200);
    EXPECT_EQ(post(kAuth.path, "data=" + cipher.encrypt(text)).status, 404);
    // In order: nothing, unencrypted text, altered text, another key's text, then correctly
    // encrypted text that is an array, lacks the members, has a brace too many, or nests 2000
    // brackets deep.
    for (const std::string& body :
         {std::string(), text, tampered, server::Cipher::withRandomKey().encrypt(text), cipher.encrypt("[1]"),
          cipher.encrypt("{}"), cipher.encrypt(text + "}"), cipher.encrypt(std::string(2000, '['))})
        EXPECT_EQ(post(kCheckDevice.path, "data=" + body).status, 400) << body;

    accountKey[0] = 'x';
    EXPECT_EQ(status(kBaseInfo), "ADS0003");
    // Logging in again restores a valid account key, so that the next check fails on the user id
    // alone.
    login("player");
    userId[0] = 'x';
    EXPECT_EQ(status(kBaseInfo), "ADS0003");
}

TEST_F(ServerRules, WhatIsSentTwiceCountsOnce) {
    // An item 102 costs 300 coins, so 700 remain after the first purchase. The repeat could be
    // paid for, and its refusal must come from the reused key.
    login("player", {{kCoins, 1000}});
    EXPECT_EQ(status(kBuyItem, "'itemCode':102"), "APS0000");
    counter = 0;
    EXPECT_EQ(status(kBuyItem, "'itemCode':102"), "APS0002");
    login("player");
    EXPECT_EQ(status(kBuyItem, "'itemCode':102"), "APS0000") << "a new login may use the key again";

    for (int i = 0; i < 2; ++i) {
        // The second round gets the same successful reply without a second credit: gold goes from
        // 10 to 30 and stays there. The counter moves on between rounds, so it is the purchaseId
        // that marks the repeat.
        EXPECT_EQ(send(kBuyGold, "'itemCode':301,'purchaseId':'p'"), json("'serverStatus':'AQS0000','userGold':30"));
        // Two purchases left 400 coins, and the 7 from this run are added once, giving 407 both
        // times.
        EXPECT_EQ(send(kEnd, result(100, 7)), json("'serverStatus':'AZS0000','userCoin':407"));
    }
    // A start in between makes the same result count as a new run, so 407 becomes 414.
    send(kStart);
    EXPECT_EQ(send(kEnd, result(100, 7))["userCoin"], 414) << "another run may end alike";

    EXPECT_EQ(status(kReceive, "'postNum':1"), "AVS0000");
    EXPECT_EQ(status(kReceive, "'postNum':1"), "AVS0002");
}

TEST_F(ServerRules, CharmsComeBackEveryFiveMinutesUpToFive) {
    login("player", {{kCharms, 1}});
    // The calls build on one another, as each start spends a charm and the time left carries over;
    // their order cannot be changed.
    const auto charmsAt = [&](int seconds, Kind kind) {
        setTime(seconds);
        const Json::Value reply = send(kind);
        return std::pair(reply["userPlayPoint"].asInt(), reply["remainPlayPointTime"].asInt());
    };
    EXPECT_EQ(charmsAt(299, kBaseInfo), std::pair(1, 1));
    // Charms arrive at 300 and 600 seconds, making 3, and the start spends one. The next is due at
    // 900, 200 seconds away.
    EXPECT_EQ(charmsAt(700, kStart), std::pair(2, 200));
    // The long wait fills up to 5 and no further. Spending from a full stock begins a new
    // countdown, hence the whole 300 seconds.
    EXPECT_EQ(charmsAt(90'010, kStart), std::pair(4, 300));
    // With the clock set back, no charm is lost and the wait does not grow beyond 300 seconds.
    EXPECT_EQ(charmsAt(0, kBaseInfo), std::pair(4, 300));
}

TEST_F(ServerRules, TheSecondHeroCostsCoinsFromFiftyResults) {
    for (const int results : {49, 50}) {
        login(std::to_string(results), {{kCoins, 10'000}, {kGold, 100}});
        // One short of the target, because the result sent next is counted too: 48 becomes 49 and
        // 49 becomes 50.
        backend.edit(device, [&](server::Account& account) { account.results = results - 1; });
        send(kEnd, result(1, 0));
        send(kBuyHero, "'chaCode':'1002'");
        // Both currencies are seeded to cover the price, so what is left shows which one was
        // charged: 100 gold at 49 results, 10,000 coins at 50.
        EXPECT_EQ(std::pair(count(kCoins), count(kGold)), results == 50 ? std::pair(0, 100) : std::pair(10'000, 0));
    }
}

TEST_F(ServerRules, TheRankingLeadsWithTheOwnEntryAndGivesAwayNoUserId) {
    backend.seedRanking(12);
    login("player");
    EXPECT_EQ(send(kRanking)["ranks"].size(), 11u);
    send(kEnd, result(10'500, 0));
    // A lower score sent later must not replace the better one; the entry below still shows 10500.
    send(kEnd, result(20, 0));

    const Json::Value ranks = send(kRanking, "'startRank':2,'endRank':4")["ranks"];
    // The own entry comes first, followed by places 2, 3 and 4, so index 1 is place 2 and index 3
    // is place 4.
    ASSERT_EQ(ranks.size(), 4u);
    Json::Value own = json("'rankType':1,'ranking':3,'gameScore':10500,'userName':'player','userImage':3,"
                           "'chaCode':1001,'petCode':0,'userId':'" +
                           userId + "'");
    EXPECT_EQ(ranks[0], own);
    // The player holds place 3 and so appears a second time within the range, alike except for
    // rankType.
    own["rankType"] = 0;
    EXPECT_EQ(ranks[2], own);
    EXPECT_EQ(ranks[1]["userName"], "Rival2");
    EXPECT_EQ(ranks[3]["ranking"], 4);
    // The id listed for a rival must not be the account's real one, which requests use to identify
    // their sender.
    EXPECT_NE(ranks[1]["userId"], backend.account("rival-2").userId);
    EXPECT_EQ(status(kRanking, "'startRank':5,'endRank':2"), "AES0003");
}

TEST_F(ServerRules, AccountsSurviveARestart) {
    login("player");
    const Json::Value pack = send(kGoldList)["items"][5];
    EXPECT_EQ(pack, json("'itemCode':306,'itemCount':1000,'itemPrice':30"));
    send(kBuyGold, "'itemCode':306,'purchaseId':'p'");
    // Gold goes from 10 to 1010 with the pack and to 510 with the hero, the figure checked at the
    // end.
    send(kBuyHero, "'chaCode':'1005'");

    backend.stop();
    // With the server stopped the connection fails, and send() turns the empty response into null.
    EXPECT_TRUE(send(kBaseInfo).isNull());
    backend.start();
    // No new login takes place, so the user id and account key must still be valid after the
    // restart. Index 1 follows hero 1001, which a new account already has.
    EXPECT_EQ(send(kHeroList)["characters"][1]["chaCode"], 1005);
    // The purchaseId is remembered across the restart too: a second credit would show 1510.
    EXPECT_EQ(send(kBuyGold, "'itemCode':306,'purchaseId':'p'")["userGold"], 510);
}

} // namespace
