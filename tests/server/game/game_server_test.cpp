/*
 * Tests the game server from two sides: as a client that posts encrypted requests over HTTP, and
 * through server::Database on SQLite files. In the fixture a request goes from send() through
 * body(), which numbers and encrypts it, to exchange(), which posts it and decrypts the reply.
 * Most requests need login() first, since the user id and account key of its reply are part of
 * every later body. The clock stands where setTime() puts it. The database tests write to the file
 * through a second connection, and use it to check that the server's own view agrees with the
 * stored rows.
 */
#include "engine/base/clock.h"
#include "engine/text/unicode.h"
#include "server/game/database.h"
#include "server/game/nickname.h"
#include "state/util/text_ink.h"
#include "store/content/tables.h"
#include "tests/support/server/names_drawn_alike.h"
#include "tests/support/server/test_server.h"
#include "ui/dialogs/confirm_actions.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <httplib.h>
#include <json/reader.h>
#include <sqlite3.h>

#include <array>
#include <atomic>
#include <filesystem>
#include <limits>
#include <set>
#include <span>
#include <sstream>
#include <thread>

namespace {

using Items = std::map<int, int>;

// Codes under which an account's items hold its balances. Items, heroes, pets and claimed rewards
// share the same map, so one comparison covers everything an account owns.
constexpr int kCoins = 200, kGold = 300, kCharms = 400;
constexpr std::int64_t kStartMillis = 1'700'000'000'000;

// A request is known by its path together with its clientStatus. The start and the trial share a
// path and differ only in the status.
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
    std::ranges::replace(text, '\'', '"');
    return text;
}

// The text "null" gives a null value, which exchange() relies on when there is no readable reply.
// For text that is no JSON the library throws.
Json::Value parse(const std::string& text) {
    Json::Value value;
    std::istringstream(text) >> value;
    return value;
}

// Takes the members without their braces: 'a':1 becomes {"a":1}.
Json::Value json(const std::string& members) {
    return parse("{" + withDoubleQuotes(members) + "}");
}

// The coins come second among the arguments, as most tests set just these two, although takeCoin
// stands last in the text.
std::string result(int score, int coins, int distance = 9, int height = 4, int combo = 2) {
    return fmt::format("'userImage':3,'chaCode':1001,'petCode':0,'score':{},'distance':{},'height':{},'combo':{},"
                       "'takeCoin':{}",
                       score, distance, height, combo, coins);
}

class ServerRules : public testing::Test {
protected:
    void SetUp() override { setTime(0); }
    // The clock is set for the whole process, so it is given back here for tests without this
    // fixture.
    void TearDown() override { engine::clock::set(std::nullopt); }

    // The seconds are multiplied as int, which holds up to 2,147,483 of them, a little under 25
    // days. The farthest use here is 20 days, or 1,728,000,000 milliseconds.
    static void setTime(int seconds) { engine::clock::set(kStartMillis + seconds * 1000); }

    httplib::Response post(const std::string& path, const std::string& body) {
        std::string origin = backend.url();
        // The backend's URL ends in a slash, which has to go because the path brings its own.
        origin.pop_back();
        const httplib::Result response =
            httplib::Client(origin).Post("/" + path, body, "application/x-www-form-urlencoded");
        // With no connection at all, the default response has an empty body, and exchange() makes
        // a null value of that.
        return response ? *response : httplib::Response();
    }

    /// A posted body, as the game makes it: each with the next count.
    std::string body(Kind kind, const std::string& members = {}) {
        // Raised before use, so the first body after a login has the count 00001. Two calls with
        // the same members are therefore two requests, and a repeat of one request has to post the
        // kept string again.
        ++counter;
        const std::string text =
            fmt::format("{{'clientStatus':'{0}','uuid':'{1}','userId':'{2}','requestCode':'{3}{4:05}','purchaseKey':'{"
                        "3}{4:05}'{5}{6}}}",
                        kind.clientStatus, device, userId, accountKey, counter, members.empty() ? "" : ",", members);
        // All single quotes become double ones, those inside values too, so no member may contain
        // an apostrophe.
        return "data=" + backend.cipher().encrypt(withDoubleQuotes(text));
    }

    Json::Value exchange(Kind kind, const std::string& posted) {
        return parse(backend.cipher().decrypt(post(kind.path, posted).body).value_or("null"));
    }

    Json::Value send(Kind kind, const std::string& members = {}) { return exchange(kind, body(kind, members)); }

    // Without a reply this is an empty string, which matches no status code.
    std::string status(Kind kind, const std::string& members = {}) {
        return send(kind, members)["serverStatus"].asString();
    }

    // Logs in with the device's id as the player's name, so the id must be usable as a name that
    // nobody else has. The device is set first because body() reads it, and the count starts again
    // under the account key of the reply. The given items replace counts and do not add to them:
    // 250 gold means 250, not 260.
    void login(const std::string& deviceId, const Items& items = {}) {
        device = deviceId;
        const Json::Value reply = send(kAuth, fmt::format("'userName':'{}'", deviceId));
        userId = reply["userId"].asString();
        accountKey = reply["accountKey"].asString();
        counter = 0;
        backend.seed(device, items);
    }

    int count(int code) { return backend.account(device).count(code); }

    /// Neither checked nor taken by a login.
    void expectRefused(std::span<const std::string_view> names) {
        // The fixture's current device asks, so it must not be the owner of a name that is
        // expected to be refused.
        for (const std::string_view name : names) {
            EXPECT_EQ(status(kCheckName, fmt::format("'userName':'{}'", name)), "AAS1002") << name;
            EXPECT_EQ(status(kAuth, fmt::format("'userName':'{}'", name)), "AAS2002") << name;
        }
    }

    /// Checked, and taken by a login from a device of its own.
    void expectTaken(std::span<const std::string_view> names) {
        // Leaves the fixture's device at the last name, so a test has to set it again afterwards.
        // The names stay taken too, so no two in a list may count as the same.
        for (const std::string_view name : names) {
            EXPECT_EQ(status(kCheckName, fmt::format("'userName':'{}'", name)), "AAS1000") << name;
            device = name;
            EXPECT_EQ(status(kAuth, fmt::format("'userName':'{}'", name)), "AAS2000") << name;
        }
    }

    rig::TestServer backend;
    std::string device, userId, accountKey;
    int counter = 0;
};

constexpr int kMax = std::numeric_limits<int>::max();

// One request to a fresh account, with the whole reply and the counts expected afterwards. A limit
// is often tested by two rows: hero 1003 with 250 gold is bought and leaves 0, while with 249 it
// is refused and nothing changes. A count of 0 in `changed` means that the code is gone from the
// account.
struct Case {
    Kind kind;
    std::string members;
    Items before; ///< on top of a new account's 500 coins, 10 gold, 4 charms and hero 1001
    std::string reply;
    Items changed = {}; ///< everything else must stay
    bool inRun = false; ///< a run was started before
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
    {kBuyItem, "'itemType':'100','itemCode':'105','randomBox':1", {},
     "'serverStatus':'APS0000','itemCode':105,'itemCount':1,'userCoin':0", {{105, 1}, {kCoins, 0}}},
    {kBuyItem, "'itemType':'100','itemCode':'108','randomBox':1", {{kCoins, 499}}, "'serverStatus':'APS0002'"},
    {kBuyItem, "'itemType':'100','itemCode':'102','randomBox':1", {}, "'serverStatus':'APS0003'"},
    {kBuyItem, "'itemType':'100','itemCode':'101','randomBox':1", {}, "'serverStatus':'APS0003'"},
    {kBuyItem, "'itemType':'100','itemCode':'108','randomBox':2", {}, "'serverStatus':'APS0003'"},
    {kBuyGold, "'itemCode':303,'purchaseId':'a'", {}, "'serverStatus':'AQS0000','userGold':110", {{kGold, 110}}},
    {kBuyGold, "'itemCode':303", {}, "'serverStatus':'AQS0003'"},
    {kBuyGold, "'itemCode':303,'purchaseId':''", {}, "'serverStatus':'AQS0003'"},
    {kBuyGold, "'itemCode':301,'purchaseId':'" + std::string(128, '~') + "'", {},
     "'serverStatus':'AQS0000','userGold':30", {{kGold, 30}}},
    {kBuyGold, "'itemCode':301,'purchaseId':'" + std::string(129, 'a') + "'", {}, "'serverStatus':'AQS0003'"},
    {kBuyGold, "'itemCode':301,'purchaseId':'café'", {}, "'serverStatus':'AQS0003'"},
    {kBuyGold, "'itemCode':301,'purchaseId':'a\\tb'", {}, "'serverStatus':'AQS0003'"},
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
    {kEnd, result(900, 40), {}, "'serverStatus':'AZS0000','userCoin':540", {{kCoins, 540}}, true},
    {kEnd, result(900, 40), {}, "'serverStatus':'AZS0002'"},

    {kClaim, "'achieveCode':3004", {}, "'serverStatus':'ATS0000','userCoin':500,'userGold':12",
     {{3004, 1}, {kGold, 12}}},
    {kClaim, "'achieveCode':3004", {{3004, 1}}, "'serverStatus':'ATS0002'"},
    {kReceive, "'postNum':1", {}, "'serverStatus':'AVS0000','userCoin':500,'userGold':20,'userPlayPoint':4",
     {{kGold, 20}}},
    {kReceive, "'postNum':2", {}, "'serverStatus':'AVS0002'"},
};

// No play makes a count, a score or a balance that is negative or past what the game can read.
const Case kImpossibleNumbers[] = {
    {kEnd, result(900, kMax - 500), {}, "'serverStatus':'AZS0000','userCoin':2147483647", {{kCoins, kMax}}, true},
    {kEnd, result(900, kMax - 499), {}, "'serverStatus':'AZS0003'", {}, true},
    {kEnd, result(900, -40), {}, "'serverStatus':'AZS0003'", {}, true},
    {kEnd, result(-900, 40), {}, "'serverStatus':'AZS0003'", {}, true},
    {kEnd, result(900, 40, -9), {}, "'serverStatus':'AZS0003'", {}, true},
    {kEnd, result(900, 40, 9, -4), {}, "'serverStatus':'AZS0003'", {}, true},
    {kEnd, result(900, 40, 9, 4, -2), {}, "'serverStatus':'AZS0003'", {}, true},
    {kEnd, "'userImage':3,'chaCode':1001,'petCode':0,'score':2147483648,'distance':9,'takeCoin':4", {},
     "'serverStatus':'AZS0003'", {}, true},
    {kBuyItem, "'itemCode':'102'", {{102, kMax}}, "'serverStatus':'APS0003'"},
    {kBuyItem, "'itemCode':'-102'", {}, "'serverStatus':'APS0003'"},
    {kBuyCoins, "'itemCode':201", {{kCoins, kMax - 999}, {kGold, 50}}, "'serverStatus':'ARS0003'"},
    {kBuyCoins, "'itemCode':201", {{kCoins, kMax - 1000}, {kGold, 50}},
     "'serverStatus':'ARS0000','userCoin':2147483647,'userGold':0", {{kCoins, kMax}, {kGold, 0}}},
    {kBuyCharms, "'itemCode':401", {{kCharms, kMax - 4}}, "'serverStatus':'ASS0003'"},
    {kBuyGold, "'itemCode':301,'purchaseId':'p'", {{kGold, kMax - 19}}, "'serverStatus':'AQS0002'"},
    {kOpenBox, "'itemCode':112,'winItemType':100,'winItemCode':108", {{108, kMax}}, "'serverStatus':'APS2003'"},
    {kClaim, "'achieveCode':3004", {{kGold, kMax}}, "'serverStatus':'ATS0003'"},
    {kReceive, "'postNum':1", {{kGold, kMax - 9}}, "'serverStatus':'AVS0003'"},
    {kReceive, "'postNum':-1", {}, "'serverStatus':'AVS0003'"},
    {kRanking, "'startRank':-1,'endRank':4", {}, "'serverStatus':'AES0003'"},
    {kRanking, "'startRank':1,'endRank':2147483648", {}, "'serverStatus':'AES0003'"},
};
// clang-format on

TEST_F(ServerRules, EachRequestGetsItsReplyAndChangesOnlyWhatItShould) {
    // Numbers the accounts through both tables, so that each row starts on an account of its own.
    int number = 0;
    for (const auto& table : {std::span<const Case>(kCases), std::span<const Case>(kImpossibleNumbers)}) {
        for (const Case& row : table) {
            SCOPED_TRACE(fmt::format("{} {}", row.kind.path, row.members));
            login(fmt::format("case{}", ++number), row.before);
            // Opens the run directly, without a start request, which would also cost a charm and
            // use up items.
            if (row.inRun)
                backend.edit(device, [](server::Account& account) { account.runOpen = true; });
            // merge() keeps the entries that are already there, so the changed counts win and the
            // account as it stands before the request fills in the rest. This has to happen after
            // login() and before send().
            Items expected = row.changed;
            expected.merge(backend.account(device).items);
            // The account lists no code with a count of 0, so spent ones are dropped from the
            // expectation.
            std::erase_if(expected, [](const auto& item) { return item.second == 0; });

            // The reply is compared whole, so a member too many fails the row just as a missing
            // one does.
            EXPECT_EQ(send(row.kind, row.members), json(row.reply));
            EXPECT_EQ(backend.account(device).items, expected);
        }
    }
}

TEST_F(ServerRules, ANameBelongsToTheDeviceThatFirstLogsInWithIt) {
    device = "first";
    // A device that has not logged in yet is unknown. The login below makes its account, after
    // which the same request gives the name.
    EXPECT_EQ(status(kCheckDevice), "AAS0002");
    EXPECT_EQ(status(kCheckName, "'userName':'小僵尸'"), "AAS1000");
    EXPECT_EQ(status(kAuth, "'userName':'小僵尸'"), "AAS2000");
    EXPECT_EQ(send(kCheckDevice), json("'serverStatus':'AAS0000','userName':'小僵尸'"));
    // The owner may check its own name again, while the second device below is refused the same
    // one.
    EXPECT_EQ(status(kCheckName, "'userName':'小僵尸'"), "AAS1000");

    device = "second";
    EXPECT_EQ(status(kCheckName, "'userName':'小僵尸'"), "AAS1002");
    EXPECT_EQ(status(kAuth, "'userName':'小僵尸'"), "AAS2002");
    // The doubled backslash leaves the escape to the JSON parser, so the name that arrives holds a
    // real line break.
    EXPECT_EQ(status(kCheckName, "'userName':'two\\nlines'"), "AAS1002");
    // Names made of blanks alone, including the ideographic, no-break and zero-width ones and a
    // tab written as a JSON escape.
    for (const char* blank : {" ", "\u3000\u3000", "\\t", " \u3000\u00a0\u200b "}) {
        EXPECT_EQ(status(kCheckName, fmt::format("'userName':'{}'", blank)), "AAS1002") << blank;
        EXPECT_EQ(status(kAuth, fmt::format("'userName':'{}'", blank)), "AAS2002") << blank;
    }
    // Blanks around and between letters that show do no harm.
    EXPECT_EQ(status(kCheckName, "'userName':' 小 僵 '"), "AAS1000");
    // A login without a device id gets a status of its own, apart from that of a refused name.
    device = "";
    EXPECT_EQ(status(kAuth, "'userName':'nobody'"), "AAS2003");
}

TEST_F(ServerRules, ANameThatShowsNothingOrLooksLikeAnotherPlayersIsTaken) {
    // Both names can be stored side by side because case counts, and "Keyer" is still free further
    // down for the same reason.
    backend.seed("first", {}, "keyer");
    backend.seed("capitals", {}, "KEYER");
    device = "second";
    const std::string_view refused[] = {
        // Nothing that shows, alone: also a code point with no character, or one that is none.
        "\u3164", "\u115f", "\u2800", "\u180e", "\u200e", "\u202e", "\u00ad", "\u034f", "\ufe0f", "\U000e0020",
        "\u2060", "\u061c", "\uffa0", "\u0378\u0378", "\uffff",
        // "keyer" with an invisible character, full-width, with a Cyrillic letter, written backwards, with a blank,
        // with nothing after it; "KEYER" in Greek and in Cyrillic capitals.
        "keyer\u200b", "\uff4b\uff45\uff59\uff45\uff52", "k\u0435yer", "\u202ereyek", "keyer\u3000", "keyer\u0378",
        "\u039a\u0395\u03a5\u0395R", "\u041a\u0415\u0423\u0415R",
        // What reads in another order is refused whatever it reads as.
        "ab\u202ecd"};
    expectRefused(refused);
    // The counterpart of the list above: a digit more, another case, blanks between the letters,
    // or another script whose characters do not pass for Latin ones.
    const std::string_view taken[] = {"keyer2", "Keyer", "吸血鬼", "흡혈귀", "吸血鬼흡혈귀", "k e y e r"};
    expectTaken(taken);
    device = "third";
    // The name was taken just now by a device of its own, so a third device is refused it.
    EXPECT_EQ(status(kCheckName, "'userName':'\u5438\u8840\u9b3c'"), "AAS1002");

    // A name stored before these rules stays its owner's, who checks it again at every start, and nobody else's.
    backend.seed("older", {}, "\u3164\u3164");
    // Asked by another device first and then by its owner. The name would be refused to anybody
    // new, so the owner's right to it has to be looked at before the rules for names.
    EXPECT_EQ(status(kCheckName, "'userName':'\u3164\u3164'"), "AAS1002");
    device = "older";
    EXPECT_EQ(status(kCheckName, "'userName':'\u3164\u3164'"), "AAS1000");
}

TEST_F(ServerRules, ANameIsJudgedByWhatTheGamesFontDraws) {
    backend.seed("alice-device", {}, "alice");
    // The name is 李明. Below, it is refused with a Thai letter behind it, yet accepted with its
    // second character doubled, which the font draws.
    backend.seed("li-device", {}, "\u674e\u660e");
    device = "second";
    // What the font has no glyph for, or a mark with no letter under it: beside "alice" or "李明", or alone.
    const std::string_view refused[] = {
        "alice\u0e01",          "alice\u0915",     "alice\U00013000", "alice\ue000",        "alice\u0333",
        "alice\u1ab0",          "alice\U0001d159", "alice\ufffc",     "ali\u0628ce",        "\u674e\u660e\u0e01",
        "\U00013000\U00013001", "\u0e01\u0e02",    "\ue000",          "\u0301\u0301\u0301", "alice\U0001f9db",
        "ke\u0301\u0301yer",    "\u0301keyer"};
    expectRefused(refused);
    // These stay free although they come close to stored names, as the font has glyphs for the
    // differences. Two of them are used again below, as names that are now taken.
    const std::string_view taken[] = {"alice2",     "Alice",           "\u674e\u660e\u660e", "\ud64d\uae38\ub3d9",
                                      "k\u00e9yer", "Dvo\u0159\u00e1k"};
    expectTaken(taken);
    // A mark on its letter draws as the letter that has it, and a letter that the font has only apart from its mark
    // draws as the two.
    device = "third";
    // The accent typed as a mark of its own gives the same name as the one-letter form that was
    // taken above.
    EXPECT_EQ(status(kCheckName, "'userName':'ke\u0301yer'"), "AAS1002");
    EXPECT_EQ(status(kCheckName, "'userName':'Dvor\u030c\u00e1k'"), "AAS1002");
    // Leaving out the letter with the mark makes another name, which shows that the letter is
    // compared and not skipped as undrawn.
    EXPECT_EQ(status(kCheckName, "'userName':'Dvo\u00e1k'"), "AAS1000");

    // A name stored before these rules stays its owner's, and looks to the others like what the game draws of it.
    backend.seed("older", {}, "vamp\u0e01");
    // The stored name ends in a letter that the font lacks, so on screen it reads "vamp" and
    // blocks that name for others.
    EXPECT_EQ(status(kCheckName, "'userName':'vamp'"), "AAS1002");
    device = "older";
    EXPECT_EQ(status(kCheckName, "'userName':'vamp\u0e01'"), "AAS1000");
}

TEST_F(ServerRules, ANameThatTheFontDrawsAsAnothersIsTaken) {
    // Runs on through both tables, so that every stored name gets a device of its own.
    int number = 0;
    using Pairs = std::span<const rig::NamePair>;
    for (const Pairs pairs : {Pairs(rig::kNamesDrawnAlike), Pairs(rig::kNamesMarkedAgain)}) {
        for (const auto& [stored, taken] : pairs) {
            backend.seed(fmt::format("stored{}", ++number), {}, std::string(stored));
            device = "newcomer";
            // The newcomer owns none of the stored names, so each refusal comes from the likeness
            // and has to hold for the check and for the login.
            expectRefused(std::array{taken});
        }
    }
    // The full-width tilde counts as the narrow one, and so does what looks like it.
    expectRefused(std::array<std::string_view, 2>{"\u5c0f\u660e~", "a...b"});
}

TEST(ServerNames, EveryPairThatTheFontDrawsAlikeCountsAsOneOrCannotBeAName) {
    // Beside a letter, so that a character that shows nothing alone is judged as a name holds it.
    const auto asName = [](char32_t character) {
        // toUTF8String() appends to the string, so the result is the letter a followed by the
        // character.
        std::string name = "a";
        return engine::text::unicodeOf({&character, 1}).toUTF8String(name);
    };
    std::vector<std::string> apart;
    for (const jolvak::LookAlike& alike : jolvak::lookAlikes()) {
        const std::string one = asName(alike.character), other = asName(alike.first);
        // A pair passes when either name is refused outright or both come to the same skeleton.
        // What is left are pairs that two players could hold side by side, and they are collected
        // so that a failure lists them all.
        if (server::isUsableName(one) && server::isUsableName(other) &&
            server::skeletonOf(one) != server::skeletonOf(other))
            apart.push_back(fmt::format("U+{:04X} U+{:04X}", static_cast<std::uint32_t>(alike.character),
                                        static_cast<std::uint32_t>(alike.first)));
    }
    EXPECT_THAT(apart, testing::IsEmpty());
}

TEST_F(ServerRules, ANameTypedInPartsIsKeptComposedAndIsTheComposedName) {
    // n with a tilde, e with a circumflex and a tilde: each composes to one letter that the font has.
    const std::pair<std::string_view, std::string_view> typed[] = {{"Pen\u0303a", "Pe\u00f1a"},
                                                                   {"Nguye\u0302\u0303n", "Nguy\u1ec5n"}};
    // The name is checked by one device, taken by a second and refused to a third, so each step
    // sees it from the side that matters.
    for (const auto& [inParts, composed] : typed) {
        device = "first";
        EXPECT_EQ(status(kCheckName, fmt::format("'userName':'{}'", inParts)), "AAS1000") << inParts;
        device = std::string(inParts);
        EXPECT_EQ(status(kAuth, fmt::format("'userName':'{}'", inParts)), "AAS2000") << inParts;
        // The account keeps the composed form, whatever form was sent. That is also the form in
        // which the device gets its name back.
        EXPECT_EQ(backend.account(device).name, composed);
        EXPECT_EQ(send(kCheckDevice)["userName"].asString(), composed);
        // Its owner asks again with the name that its device keeps, which is the composed one, or as typed.
        for (const std::string_view again : {composed, inParts})
            EXPECT_EQ(status(kCheckName, fmt::format("'userName':'{}'", again)), "AAS1000") << again;
        // For anybody else both spellings are the one name that is taken.
        device = "second";
        expectRefused(std::array{inParts, composed});
    }
}

TEST_F(ServerRules, ARequestNeedsTheCipherKeyTheUserIdAndTheAccountKey) {
    login("player");
    const server::Cipher& cipher = backend.cipher();
    const std::string text = withDoubleQuotes("{'clientStatus':'AAC0000','uuid':'player'}");
    std::string tampered = cipher.encrypt(text);
    // Swaps one character for another that is certain to differ: A becomes B, and anything else
    // becomes A.
    tampered[20] = tampered[20] == 'A' ? 'B' : 'A';
    EXPECT_EQ(post(kCheckDevice.path, "data=" + cipher.encrypt(text)).status, 200);
    // The same valid text on another path is not found there, as the path and the clientStatus
    // have to belong together.
    EXPECT_EQ(post(kAuth.path, "data=" + cipher.encrypt(text)).status, 404);
    // Each of these must be refused with 400: no data, plain text, a changed or foreign cipher
    // text, then texts that decrypt well but are an array, an empty object, an object with a brace
    // too many, or 2000 opening brackets. The last one must be answered like the others and not
    // exhaust the parser.
    for (const std::string& body :
         {std::string(), text, tampered, server::Cipher::withRandomKey().encrypt(text), cipher.encrypt("[1]"),
          cipher.encrypt("{}"), cipher.encrypt(text + "}"), cipher.encrypt(std::string(2000, '['))})
        EXPECT_EQ(post(kCheckDevice.path, "data=" + body).status, 400) << body;

    // The account key is part of the request code, so a wrong first letter is enough to be
    // refused. The login after it brings the right key back before the user id is tried in the
    // same way.
    accountKey[0] = 'x';
    EXPECT_EQ(status(kBaseInfo), "ADS0003");
    login("player");
    userId[0] = 'x';
    EXPECT_EQ(status(kBaseInfo), "ADS0003");
}

TEST_F(ServerRules, WhatIsSentTwiceCountsOnce) {
    login("player");
    // Each send has a count and a purchase key of its own, so it is the purchaseId that marks the
    // second as a repeat. The 20 gold are added to the first 10 once.
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(send(kBuyGold, "'itemCode':301,'purchaseId':'p'"), json("'serverStatus':'AQS0000','userGold':30"));
    send(kStart);
    // The same result under a new request code gets the first reply again, 500 + 7, and pays
    // nothing more.
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(send(kEnd, result(100, 7)), json("'serverStatus':'AZS0000','userCoin':507")) << "sent again";
    // A new start makes the same numbers count again, so the coins go from 507 to 514.
    send(kStart);
    EXPECT_EQ(send(kEnd, result(100, 7))["userCoin"], 514) << "another run may end alike";

    EXPECT_EQ(status(kReceive, "'postNum':1"), "AVS0000");
    EXPECT_EQ(status(kReceive, "'postNum':1"), "AVS0002");
}

TEST_F(ServerRules, ARunEndsOnceForEachStart) {
    // Five charms cover exactly the four starts and the one trial below.
    login("player", {{kCharms, 5}});
    EXPECT_EQ(status(kEnd, result(100, 7)), "AZS0002") << "no run was started";
    send(kStart);
    EXPECT_EQ(status(kEnd, result(100, 7)), "AZS0000");
    // One coin more makes it another result, which is refused because the run has ended. An equal
    // one would have been answered again.
    EXPECT_EQ(status(kEnd, result(100, 8)), "AZS0002") << "a second result for the same run";
    send(kStart);
    send(kTrial);
    EXPECT_EQ(status(kEnd, result(200, 9)), "AZS0002") << "a hero's trial sends no result, and gives up the run";
    // The refused results left nothing behind: 500 + 7 coins, one result, and a best score of 100
    // in spite of the 200.
    EXPECT_EQ(count(kCoins), 507);
    EXPECT_EQ(backend.account(device).results, 1);
    EXPECT_EQ(backend.account(device).bestScore, 100);

    send(kStart);
    // The second start replaces the first one's run, so the two starts allow one result between
    // them.
    send(kStart);
    EXPECT_EQ(status(kEnd, result(300, 1)), "AZS0000") << "a run left without a result is given up";
    EXPECT_EQ(status(kEnd, result(300, 2)), "AZS0002");
}

TEST_F(ServerRules, APurchaseKeyGetsItsFirstOutcomeAndChargesOnce) {
    login("player", {{kCoins, 1000}});
    // Kept as text, so that the very same bytes can be posted again later.
    const std::string bought = body(kBuyItem, "'itemCode':'102'");
    const Json::Value first = exchange(kBuyItem, bought);
    EXPECT_EQ(first, json("'serverStatus':'APS0000','itemCode':102,'itemCount':1,'userCoin':700"));
    // Refused for want of coins, as 700 are left. The refusal is an outcome of its key as well.
    const std::string refused = body(kBuyItem, "'itemCode':'107'");
    EXPECT_EQ(exchange(kBuyItem, refused), json("'serverStatus':'APS0002'"));

    // A copied request after the owner's next launch, with the server's clock put 8 days forward and back between.
    login("player", {{kCoins, 5000}});
    for (const int days : {8, 0, 20}) {
        setTime(days * 24 * 3600);
        // An ordinary request at the new time, so that whatever the server does as time passes is
        // done before the copies arrive.
        send(kBaseInfo);
        EXPECT_EQ(exchange(kBuyItem, bought), first) << days;
        EXPECT_EQ(exchange(kBuyItem, refused), json("'serverStatus':'APS0002'")) << "the refusal stands too";
    }
    // Neither the coins nor the item count has moved since the login, through six copies at three
    // different times.
    EXPECT_EQ(std::pair(count(kCoins), count(102)), std::pair(5000, 1));
}

TEST_F(ServerRules, ARunStartSentAgainIsAnsweredAsTheFirstAndChargesOnce) {
    login("player", {{kCharms, 5}, {102, 6}});
    for (const Kind kind : {kStart, kTrial}) {
        SCOPED_TRACE(kind.clientStatus);
        // The statuses are compared as pointers. That works because `kind` is a copy of kStart or
        // kTrial and carries the same pointer.
        const std::string started =
            body(kind, kind.clientStatus == kStart.clientStatus ? "'chaCode':1001,'petCode':0" : "");
        // The request is carried out but its reply is dropped, so the client sees 504 although the
        // charm is spent.
        backend.fail(kind.path, rig::Fault::LostReply, 1);
        EXPECT_EQ(post(kind.path, started).status, 504);
        // Read after the lost reply, so it already counts the charge. The answer to the copy must
        // state this number, and the further copies must leave it alone.
        const int charms = count(kCharms);
        const Json::Value first = exchange(kind, started);
        EXPECT_EQ(first["serverStatus"], "AYS0000");
        EXPECT_EQ(first["userPlayPoint"], charms);
        for (int copy = 0; copy < 3; ++copy)
            EXPECT_EQ(exchange(kind, started), first);
        EXPECT_EQ(count(kCharms), charms);
    }
    // One charm went for the start and one for the trial, 5 - 2 = 3. One item 102 went for the
    // start, since a trial uses none.
    EXPECT_EQ(std::pair(count(kCharms), count(102)), std::pair(3, 5));
    EXPECT_EQ(status(kEnd, result(100, 7)), "AZS0002") << "the trial, not carried out twice, gave up the run";
}

TEST_F(ServerRules, AKeySeenBeforeWithAnotherBodyIsRefusedAndChangesNothing) {
    login("player", {{kCoins, 1000}, {kCharms, 5}});
    // In each row the second request could have been carried out if it had come under a key of its
    // own.
    const struct {
        Kind kind;
        std::string first, other;
        std::string_view refusal;
    } cases[] = {
        {kBuyItem, "'itemCode':'102'", "'itemCode':'103'", "APS0004"},
        {kStart, "'chaCode':1001,'petCode':0", "'chaCode':1001,'petCode':2001", "AYS0004"},
    };
    for (const auto& [kind, first, other, refusal] : cases) {
        SCOPED_TRACE(kind.path);
        const std::string sent = body(kind, first);
        const Json::Value outcome = exchange(kind, sent);
        const auto before = std::pair(count(kCoins), count(kCharms));
        // A device that lost count: the same code, another request.
        --counter;
        // The count went back by one, and body() raises it to the same number again. The server
        // therefore sees a key that it knows, with other contents.
        EXPECT_EQ(exchange(kind, body(kind, other)), json(fmt::format("'serverStatus':'{}'", refusal)));
        EXPECT_EQ(std::pair(count(kCoins), count(kCharms)), before);
        EXPECT_EQ(exchange(kind, sent), outcome) << "the first body, byte for byte, still gets its outcome";
    }
    EXPECT_EQ(count(103), 0);
}

TEST_F(ServerRules, APurchaseWhoseReplyIsLostIsAnsweredAgainWhenItIsSentAgain) {
    login("player", {{kCoins, 1000}});
    // Made before the gold is there, which does no harm, as a body holds no balances.
    const std::string bought = body(kBuyHero, "'chaCode':'1003'");
    backend.seed(device, {{kGold, 300}});
    backend.fail(kBuyHero.path, rig::Fault::LostReply, 1);
    // The hero is bought for 250 in spite of the 504, and 50 gold are left. That would not pay for
    // it again, so the good reply below has to be the kept outcome.
    EXPECT_EQ(post(kBuyHero.path, bought).status, 504);
    EXPECT_EQ(exchange(kBuyHero, bought), json("'serverStatus':'AGS0000','userCoin':1000,'userGold':50"));
    EXPECT_EQ(std::pair(count(kGold), count(1003)), std::pair(50, 1));
}

TEST_F(ServerRules, TwoIdenticalPurchasesAtOnceChargeOnce) {
    constexpr int kCopies = 8;
    login("player", {{kGold, 100}});
    // Made once, before the threads start, as body() changes the fixture's count without a lock.
    const std::string bought = body(kBuyCoins, "'itemCode':201");
    // Sized in advance, so that every thread writes to an element of its own and none of them
    // moves.
    std::vector<Json::Value> replies(kCopies);
    std::vector<std::thread> senders;
    for (Json::Value& reply : replies)
        senders.emplace_back([&] { reply = exchange(kBuyCoins, bought); });
    for (std::thread& sender : senders)
        sender.join();
    // Every copy gets the full reply of the one purchase, including those that arrive while it is
    // still being carried out.
    for (const Json::Value& reply : replies)
        EXPECT_EQ(reply, json("'serverStatus':'ARS0000','userCoin':1500,'userGold':50"));
    EXPECT_EQ(std::pair(count(kCoins), count(kGold)), std::pair(1500, 50));
}

TEST_F(ServerRules, EveryPrizeOfTheRandomBoxCostsTheBoxsPrice) {
    std::set<int> prizes;
    // Tries the rolls up to 999 for one hero and for two, as the prize depends on both. The set of
    // what comes out is then bought one by one, so a prize added to the table is tested too once
    // the count is raised.
    for (int roll = 0; roll < 1000; ++roll) {
        for (const int heroes : {1, 2})
            prizes.insert(jolvak::randomBoxPrize(roll, heroes));
    }
    ASSERT_EQ(prizes.size(), 10u);
    const int price = jolvak::tables::findProduct(jolvak::item::RandomBox)->salePrice;
    for (const int prize : prizes) {
        SCOPED_TRACE(prize);
        // The account holds exactly the price. A prize that cost more would be refused, and one
        // that cost less would leave coins over.
        login(fmt::format("box{}", prize), {{kCoins, price}});
        const Json::Value reply = send(kBuyItem, fmt::format("'itemType':'100','itemCode':'{}','randomBox':1", prize));
        EXPECT_EQ(reply["serverStatus"], "APS0000");
        EXPECT_EQ(reply["userCoin"], 0);
        EXPECT_EQ(count(kCoins), 0);
    }
}

TEST_F(ServerRules, CharmsComeBackEveryFiveMinutesUpToFive) {
    login("player", {{kCharms, 1}});
    const auto charmsAt = [&](int seconds, Kind kind) {
        setTime(seconds);
        const Json::Value reply = send(kind);
        return std::pair(reply["userPlayPoint"].asInt(), reply["remainPlayPointTime"].asInt());
    };
    // A charm comes back after 300 seconds, so at 299 there is still the one, with a second to go.
    EXPECT_EQ(charmsAt(299, kBaseInfo), std::pair(1, 1));
    // At 700 two have come back, at 300 and 600, which makes three. The start takes one, and the
    // next is due at 900, in 200 seconds.
    EXPECT_EQ(charmsAt(700, kStart), std::pair(2, 200));
    // A day later the charms are full at 5, and the start takes one. The wait begins at that
    // moment with its full 300 seconds, as time spent at the limit does not count.
    EXPECT_EQ(charmsAt(90'010, kStart), std::pair(4, 300));
    // With the clock put back the next charm would lie more than a day ahead, but the wait given
    // is no longer than 300. The charms already there stay.
    EXPECT_EQ(charmsAt(0, kBaseInfo), std::pair(4, 300));
}

TEST_F(ServerRules, TheSecondHeroCostsCoinsFromFiftyResults) {
    for (const int results : {49, 50}) {
        login(std::to_string(results), {{kCoins, 10'000}, {kGold, 100}});
        // Set to one short of the number, so that the run played next is the one that reaches it.
        backend.edit(device, [&](server::Account& account) { account.results = results - 1; });
        send(kStart);
        send(kEnd, result(1, 0));
        send(kBuyHero, "'chaCode':'1002'");
        // With 50 results the hero costs 10,000 coins and the gold is left alone. With 49 it costs
        // the 100 gold instead. The account holds just enough of both.
        EXPECT_EQ(std::pair(count(kCoins), count(kGold)), results == 50 ? std::pair(0, 100) : std::pair(10'000, 0));
    }
}

TEST_F(ServerRules, TheRankingLeadsWithTheOwnEntryAndGivesAwayNoUserId) {
    backend.seedRanking(12);
    login("player");
    // Ten places are given when none are asked for, and the player's own entry comes before them.
    EXPECT_EQ(send(kRanking)["ranks"].size(), 11u);
    // The lower second score must not replace the best one, so 10,500 still stands below.
    for (const int score : {10'500, 20}) {
        send(kStart);
        send(kEnd, result(score, 0));
    }

    // Places 2 to 4 come after the own entry, which makes four. The player is third and so appears
    // twice: at the front with rankType 1, and at its place with 0.
    const Json::Value ranks = send(kRanking, "'startRank':2,'endRank':4")["ranks"];
    ASSERT_EQ(ranks.size(), 4u);
    Json::Value own = json("'rankType':1,'ranking':3,'gameScore':10500,'userName':'player','userImage':3,"
                           "'chaCode':1001,'petCode':0,'userId':'" +
                           userId + "'");
    EXPECT_EQ(ranks[0], own);
    own["rankType"] = 0;
    EXPECT_EQ(ranks[2], own);
    EXPECT_EQ(ranks[1]["userName"], "Rival2");
    EXPECT_EQ(ranks[3]["ranking"], 4);
    // The entry of a rival does carry an id, but not the one that the rival's account is known by.
    EXPECT_NE(ranks[1]["userId"], backend.account("rival-2").userId);
    // A range that ends before it begins is refused rather than answered with an empty page.
    EXPECT_EQ(status(kRanking, "'startRank':5,'endRank':2"), "AES0003");
}

TEST_F(ServerRules, TheRankingGivesATieToTheOlderAccountAndAStartPastItsEndOnlyTheOwnEntry) {
    // Made in this order: at 2000 the three rank as they were made.
    const std::pair<const char*, int> rivals[] = {{"Early", 2000}, {"Top", 3000},  {"Middle", 2000},
                                                  {"Low", 1000},   {"Late", 2000}, {"Unscored", 0}};
    for (const auto& [name, score] : rivals)
        backend.edit(
            name, [&](server::Account& rival) { rival.bestScore = score; }, name);
    login("player");
    using Places = std::vector<std::pair<int, std::string>>;
    // The own entry's place, and the others' places and names.
    const auto ranking = [&](const std::string& members) {
        const Json::Value ranks = send(kRanking, members)["ranks"];
        Places places;
        // Entry 0 is the own one, which stands outside the page and is returned separately.
        for (Json::Value::ArrayIndex i = 1; i < ranks.size(); ++i)
            places.emplace_back(ranks[i]["ranking"].asInt(), ranks[i]["userName"].asString());
        return std::pair(ranks[0]["ranking"].asInt(), places);
    };
    // Five rivals have a score, so a player without one is sixth. The other account without a
    // score is not listed.
    EXPECT_EQ(ranking(""), std::pair(6, Places{{1, "Top"}, {2, "Early"}, {3, "Middle"}, {4, "Late"}, {5, "Low"}}))
        << "no score: after all that have one";
    send(kStart);
    // Ties with three older accounts at 2000 and comes after them, at place 5, which moves Low
    // down to 6.
    send(kEnd, result(2000, 0));
    const struct {
        std::string members;
        Places places;
    } pages[] = {
        {"", {{1, "Top"}, {2, "Early"}, {3, "Middle"}, {4, "Late"}, {5, "player"}, {6, "Low"}}},
        {"'startRank':3,'endRank':4", {{3, "Middle"}, {4, "Late"}}},
        {"'startRank':5,'endRank':5", {{5, "player"}}},
        {"'startRank':6,'endRank':105", {{6, "Low"}}},
        {"'startRank':7,'endRank':7", {}},
        {"'startRank':2147483548,'endRank':2147483647", {}},
        {"'startRank':2147483647,'endRank':2147483647", {}},
    };
    // The own place is 5 on every page, even on those that start past the end and hold nothing
    // else. The range from 6 to 105 is 100 places long, as is the one that ends at the largest
    // int.
    for (const auto& [members, places] : pages)
        EXPECT_EQ(ranking(members), std::pair(5, places)) << members;
    // Refused are a start below 1, a number that does not fit an int, a range of 101 places and a
    // start that is no number.
    for (const char* refused :
         {"'startRank':0,'endRank':4", "'startRank':-5,'endRank':-1", "'startRank':2147483647,'endRank':2147483648",
          "'startRank':2147483648", "'startRank':1,'endRank':101", "'startRank':'x','endRank':4"})
        EXPECT_EQ(status(kRanking, refused), "AES0003") << refused;
}

TEST_F(ServerRules, AccountsSurviveARestart) {
    login("player");
    // The sixth pack of the list is the largest bought here: 10 + 1000 gold, less the 500 for hero
    // 1005, leaves 510.
    const Json::Value pack = send(kGoldList)["items"][5];
    EXPECT_EQ(pack, json("'itemCode':306,'itemCount':1000,'itemPrice':30"));
    send(kBuyGold, "'itemCode':306,'purchaseId':'p'");
    send(kBuyHero, "'chaCode':'1005'");

    backend.stop();
    // With the server stopped there is no response, which comes through as a null value.
    EXPECT_TRUE(send(kBaseInfo).isNull());
    backend.start();
    EXPECT_EQ(send(kHeroList)["characters"][1]["chaCode"], 1005);
    // The purchaseId is remembered across the restart. The reply gives the 510 that are there and
    // does not add another 1000.
    EXPECT_EQ(send(kBuyGold, "'itemCode':306,'purchaseId':'p'")["userGold"], 510);
}

/// A database file as an earlier build left it, removed at the end.
class EarlierFile {
public:
    // Opening the path creates the file, so even a statement that does nothing leaves one for the
    // server to open.
    explicit EarlierFile(const char* statements) { change(statements); }
    // SQLite may leave a write-ahead log and its index beside the file. The object has to outlive
    // every Database on its path, so tests declare it first.
    ~EarlierFile() {
        for (const char* suffix : {"", "-wal", "-shm"})
            std::filesystem::remove(path.string() + suffix);
    }
    // A copy would remove the same file a second time, possibly while it is still in use.
    EarlierFile(const EarlierFile&) = delete;
    EarlierFile& operator=(const EarlierFile&) = delete;

    /// As a program other than the server would, also beside the server's transactions.
    void change(const char* statements) const {
        sqlite3* connection = nullptr;
        EXPECT_EQ(sqlite3_open(path.c_str(), &connection), SQLITE_OK);
        // Waits for a lock held by one of the server's transactions, where it would otherwise fail
        // at once as busy.
        sqlite3_busy_timeout(connection, kPatienceMillis);
        EXPECT_EQ(sqlite3_exec(connection, statements, nullptr, nullptr, nullptr), SQLITE_OK)
            << sqlite3_errmsg(connection);
        sqlite3_close(connection);
    }

    // The random part keeps tests that run at the same time off each other's files. It is set up
    // before the constructor's body runs, which needs it.
    const std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("jolvak-old-" + server::randomToken() + ".sqlite");

private:
    static constexpr int kPatienceMillis = 60'000;
};

} // namespace

TEST(ServerDatabase, OpensAFileFromBeforeRunsAndPurchaseOutcomesWereKept) {
    const EarlierFile file(R"(
        CREATE TABLE accounts (
            id INTEGER PRIMARY KEY, device TEXT NOT NULL UNIQUE, user_id TEXT NOT NULL UNIQUE,
            account_key TEXT NOT NULL, name TEXT NOT NULL UNIQUE, next_charm_time INTEGER, results INTEGER,
            last_result TEXT, best_score INTEGER, picture INTEGER, hero INTEGER, pet INTEGER);
        INSERT INTO accounts VALUES (1, 'd', 'u', 'k', 'Old', 0, 3, '', 700, 1, 1001, 0);
        CREATE TABLE purchase_keys (account INTEGER, key TEXT, PRIMARY KEY (account, key));)");
    {
        // Opening brings the old file up to date. The row must keep its 3 results and get a closed
        // run, as the old table had no column for one.
        server::Database database(file.path);
        database.transact([&] {
            server::Account account = database.findByUserId("u").value();
            EXPECT_EQ(std::pair(account.results, account.runOpen), std::pair(3, false));
            account.runOpen = true;
            database.update(account);
            database.recordOutcome(account, "key", "body", "APS0000", "{}", 0);
            EXPECT_EQ(database.findOutcome(account, "key")->reply, "{}");
            EXPECT_EQ(database.findOutcome(account, "key")->bodyDigest, server::digest("body"));
            // Kept by count: the oldest beyond the newest 1,000 of the account go, whatever their time says.
            for (int key = 0; key < 1000; ++key)
                database.recordOutcome(account, std::to_string(key), "body", "APS0000", "{}", 1000 - key);
            // 1,001 outcomes are there by now, so exactly one goes: the first that was recorded.
            // The times given above run backwards, so "0" has the latest and "999" nearly the
            // earliest, and both must still be there.
            database.forgetOutcomesBeyond(account, 1000);
            EXPECT_FALSE(database.findOutcome(account, "key"));
            EXPECT_TRUE(database.findOutcome(account, "0"));
            EXPECT_TRUE(database.findOutcome(account, "999"));
        });
        // A second transaction reads the account anew and so finds what the first one wrote.
        database.transact([&] { EXPECT_TRUE(database.findByUserId("u")->runOpen); });
    }
    // The old table went once, with the migrations, and a later start leaves alone what it finds.
    const auto tables = [&](const char* sql) {
        sqlite3* opened = nullptr;
        EXPECT_EQ(sqlite3_open(file.path.c_str(), &opened), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(opened, sql, nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_stmt* query = nullptr;
        sqlite3_prepare_v2(opened, "SELECT COUNT(*) FROM sqlite_master WHERE name = 'purchase_keys'", -1, &query,
                           nullptr);
        sqlite3_step(query);
        const int count = sqlite3_column_int(query, 0);
        sqlite3_finalize(query);
        sqlite3_close(opened);
        return count;
    };
    EXPECT_EQ(tables("SELECT 1"), 0);
    // Puts a table of that name back by hand. If opening the file went through the old steps
    // again, it would be gone afterwards.
    EXPECT_EQ(tables("CREATE TABLE purchase_keys (account INTEGER)"), 1);
    { server::Database again(file.path); }
    EXPECT_EQ(tables("SELECT 1"), 1);
}

namespace {

/// The ranking as the stored rows give it, counted and walked by another connection to the file.
class StoredRanking {
public:
    // A connection apart from the server's, so it sees what is committed and nothing that the
    // server merely holds in memory.
    explicit StoredRanking(const std::filesystem::path& file) { sqlite3_open(file.c_str(), &connection); }
    ~StoredRanking() { sqlite3_close(connection); }
    StoredRanking(const StoredRanking&) = delete;
    StoredRanking& operator=(const StoredRanking&) = delete;

    int place(const server::Account& account) const {
        // Ahead is whoever has a higher score, or the same one and a lower id. With 300 for id 1
        // and 200 for ids 2 and 5, account 5 has two ahead and is third. Ties at 0 are not broken,
        // so accounts without a score share the place after all those above them.
        const std::vector<std::int64_t> ahead =
            column("SELECT COUNT(*) FROM accounts WHERE best_score > ?1 OR (best_score = ?1 AND ?1 > 0 AND id < ?2)",
                   account.bestScore, account.id);
        return static_cast<int>(ahead.at(0)) + 1;
    }
    std::vector<std::int64_t> ids(int first, int last) const {
        // The page is cut by places counted from 1: 5 to 5 becomes one row after skipping four.
        // Accounts with 0, a negative score or none are left out.
        return column("SELECT id FROM accounts WHERE best_score > 0 ORDER BY best_score DESC, id LIMIT ?1 OFFSET ?2",
                      last - first + 1, first - 1);
    }
    // The statement has no parameters, so the two values that column() binds find no place and
    // have no effect.
    std::vector<std::int64_t> accounts() const { return column("SELECT id FROM accounts", 0, 0); }

private:
    std::vector<std::int64_t> column(const char* sql, std::int64_t first, std::int64_t second) const {
        sqlite3_stmt* query = nullptr;
        EXPECT_EQ(sqlite3_prepare_v2(connection, sql, -1, &query, nullptr), SQLITE_OK) << sqlite3_errmsg(connection);
        sqlite3_bind_int64(query, 1, first);
        sqlite3_bind_int64(query, 2, second);
        std::vector<std::int64_t> values;
        while (sqlite3_step(query) == SQLITE_ROW)
            values.push_back(sqlite3_column_int64(query, 0));
        // A statement still open would keep sqlite3_close() from closing the connection.
        sqlite3_finalize(query);
        return values;
    }

    sqlite3* connection = nullptr;
};

/// Every account's place, and the pages of the ranking, as the stored rows give them.
void expectTheStoredRanking(server::Database& database, const std::filesystem::path& file) {
    // Relies on every account's user id being the letter u and its row id. At least three accounts
    // need a score, or a page below would begin before place 1.
    const StoredRanking stored(file);
    database.transact([&] {
        int scored = 0;
        for (const std::int64_t id : stored.accounts()) {
            const server::Account account = database.findByUserId(fmt::format("u{}", id)).value();
            EXPECT_EQ(database.placeOf(account), stored.place(account)) << id << " at " << account.bestScore;
            scored += account.bestScore > 0 ? 1 : 0;
        }
        // An account that is not in the table, with no score, must get the same place from both.
        EXPECT_EQ(database.placeOf(server::Account{}), stored.place(server::Account{})) << "one not yet stored";
        // Pages at the front, in the middle, across the end, just past it, and at the largest int,
        // where adding to a place would overflow.
        const std::pair<int, int> pages[] = {{1, 10},
                                             {1, 100},
                                             {5, 5},
                                             {7, 23},
                                             {scored - 2, scored + 5},
                                             {scored, scored},
                                             {scored + 1, scored + 1},
                                             {kMax - 99, kMax},
                                             {kMax, kMax}};
        for (const auto& [first, last] : pages) {
            std::vector<std::int64_t> ids;
            for (const server::Account& account : database.ranking(first, last))
                ids.push_back(account.id);
            EXPECT_EQ(ids, stored.ids(first, last)) << first << " to " << last;
        }
    });
}

} // namespace

TEST(ServerDatabase, TheRankingIsThatOfTheStoredScoresThroughUndoneChangesAndOtherProgramsWrites) {
    const EarlierFile file("SELECT 1");
    server::Database database(file.path);
    // Reads each account again before changing it, so that nothing but the score is written
    // differently. It needs a transaction around it.
    const auto setScores = [&](int from, int to, const std::function<int(int)>& score) {
        for (int id = from; id <= to; ++id) {
            server::Account account = database.findByUserId(fmt::format("u{}", id)).value();
            account.bestScore = score(id);
            database.update(account);
        }
    };
    // Five scores, 0 among them, so that most accounts tie with others.
    database.transact([&] {
        // The new file gives row ids from 1 in the order of insertion, which is what ties each
        // user id to its row.
        for (int id = 1; id <= 40; ++id) {
            server::Account account = server::Account::open(fmt::format("n{}", id), 0);
            account.userId = fmt::format("u{}", id);
            database.insert(account, fmt::format("d{}", id));
        }
        // Worked from left to right, id 1 gives 7 % 5 * 100 = 200 and id 5 gives 0. Every score
        // falls to eight of the forty accounts.
        setScores(1, 40, [](int id) { return id * 7 % 5 * 100; });
    });
    expectTheStoredRanking(database, file.path);

    // A request that fails after it has changed scores changes none.
    EXPECT_THROW(database.transact([&] {
        // These would lead the ranking, so an order kept in memory that was not put back would
        // show at once.
        setScores(1, 20, [](int id) { return 1000 + id % 3; });
        throw std::runtime_error("refused");
    }),
                 std::runtime_error);
    expectTheStoredRanking(database, file.path);
    // Nor does the part of one that is undone, while the rest is kept.
    database.transact([&] {
        setScores(30, 35, [](int) { return 150; });
        // Sets everybody to 0 and is undone, while the 150 for accounts 30 to 35 were written
        // before it and must remain.
        EXPECT_THROW(database.savepoint([&] {
            setScores(1, 40, [](int) { return 0; });
            throw std::runtime_error("undone");
        }),
                     std::runtime_error);
    });
    expectTheStoredRanking(database, file.path);

    // Another program's changes are followed, a negative score and one that is not there included.
    file.change("UPDATE accounts SET best_score = -5 WHERE id IN (3, 4); UPDATE accounts SET best_score = 250 "
                "WHERE id % 4 = 0; UPDATE accounts SET best_score = NULL WHERE id = 7; INSERT INTO accounts (id, "
                "device, user_id, account_key, name, best_score) VALUES (41, 'd41', 'u41', 'k', 'n41', 150)");
    // The statements ran in turn, so account 4 went from -5 to 250 and account 3 alone is left
    // below zero. Account 7 has no score and 41 is new. The open database has to notice all this
    // by itself at its next transaction.
    expectTheStoredRanking(database, file.path);
    // A second database on the file builds its order from the rows, and must agree with the one
    // that followed the changes.
    server::Database again(file.path);
    expectTheStoredRanking(again, file.path);
}

TEST(ServerDatabase, TheRankingReadAgainBesideOtherThreadsTransactionsKeepsWhatTheyChanged) {
    constexpr int kAccounts = 1500, kChangers = 3, kOtherWrites = 10;
    const EarlierFile file("SELECT 1");
    server::Database database(file.path);
    // Added as another program would, so that the next transaction reads the order again.
    file.change(fmt::format("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < {}) INSERT "
                            "INTO accounts (id, device, user_id, account_key, name, best_score) SELECT i, 'd' || i, "
                            "'u' || i, 'k', 'n' || i, i * 7 % 50 * 10 FROM n",
                            kAccounts)
                    .c_str());
    // Read by the changers at the start of each round, so every one finishes its transaction
    // before it leaves.
    std::atomic<bool> isChanging = true;
    // Kept, undone, and undone in part, while the order is read again on whichever thread sees the write first.
    const auto changeScores = [&](int changer) {
        for (int round = 0; isChanging; ++round) {
            const auto setScore = [&](int id, int score) {
                server::Account account = database.findByUserId(fmt::format("u{}", id)).value();
                account.bestScore = score;
                database.update(account);
            };
            // Spreads the threads over the accounts. Round 2 of changer 1 takes (74 + 499) % 1500
            // + 1 = 574 and the score 30.
            const int id = 1 + (round * 37 + changer * 499) % kAccounts, score = (round + changer) % 60 * 10;
            try {
                database.transact([&] {
                    setScore(id, score);
                    EXPECT_THROW(database.savepoint([&] {
                        // Changes the next account, with the last one wrapping round to the first.
                        // No score that is kept comes near 5000, so one that outlived its
                        // savepoint would stand at the top.
                        setScore(id % kAccounts + 1, 5000);
                        throw std::runtime_error("undone");
                    }),
                                 std::runtime_error);
                    // Every third round fails after the savepoint, so its own score has to be
                    // undone as well. The catch outside lets the thread go on.
                    if (round % 3 == 0)
                        throw std::runtime_error("refused");
                });
            } catch (const std::runtime_error&) {
            }
        }
    };
    std::vector<std::thread> changers;
    for (int changer = 0; changer < kChangers; ++changer)
        changers.emplace_back(changeScores, changer);
    for (int write = 0; write < kOtherWrites; ++write) {
        // Each write takes another tenth of the accounts, so after ten of them every account has
        // been changed from outside once.
        file.change(
            fmt::format("UPDATE accounts SET best_score = {} WHERE id % {} = {}", write * 30, kOtherWrites, write)
                .c_str());
        // An empty transaction gives this thread, too, the chance to be the one that reads the
        // order again.
        database.transact([] {});
    }
    // The changers are stopped and joined before the comparison, which needs rows that no longer
    // change, and before the database they use goes away.
    isChanging = false;
    for (std::thread& changer : changers)
        changer.join();
    expectTheStoredRanking(database, file.path);
}

TEST(ServerDatabase, LooksUpTheNamesOfAnEarlierFileByTheirLikenessAndLeavesThemAsTheyAre) {
    // Two names that an earlier build took, though they look alike.
    const EarlierFile file(R"(
        CREATE TABLE accounts (
            id INTEGER PRIMARY KEY, device TEXT NOT NULL UNIQUE, user_id TEXT NOT NULL UNIQUE,
            account_key TEXT NOT NULL, name TEXT NOT NULL UNIQUE, next_charm_time INTEGER, results INTEGER,
            last_result TEXT, best_score INTEGER, picture INTEGER, hero INTEGER, pet INTEGER, run_open INTEGER);
        INSERT INTO accounts (id, device, user_id, account_key, name) VALUES (1, 'd1', 'u1', 'k', 'keyer');
        INSERT INTO accounts (id, device, user_id, account_key, name) VALUES (2, 'd2', 'u2', 'k', 'k' || char(0x435) || 'yer');)");
    // Opens a database of its own each time and closes it at the end, so whatever is done to the
    // file in between is met by a fresh start.
    const auto expectLikenesses = [&] {
        server::Database database(file.path);
        database.transact([&] {
            // The names come back as they were stored, the second with its Cyrillic letter. The
            // likeness is kept beside the name and does not replace it.
            EXPECT_EQ(database.findByUserId("u1")->name, "keyer");
            EXPECT_EQ(database.findByUserId("u2")->name, "k\u0435yer");
            EXPECT_TRUE(database.isNameTaken("\uff4b\uff45\uff59\uff45\uff52"));
            EXPECT_TRUE(database.isNameTaken("keyer\u200b"));
            EXPECT_FALSE(database.isNameTaken("keyer2"));
        });
    };
    expectLikenesses();
    // Skeletons made from other data are made again.
    file.change("UPDATE accounts SET name_skeleton = 'x'; UPDATE name_skeleton_data SET source = 'y'");
    // With 'x' still in place for both names, none of the lookups for "keyer" would find anything.
    expectLikenesses();
    // So are those of the same data by other rules, with no number raised by hand: here a build that kept what the
    // font does not draw.
    constexpr server::SkeletonRule kKeepsTheUndrawn = [](std::string_view name) {
        // Behaves as the present rule does except for names that end in this one letter, which it
        // keeps whole.
        return name.ends_with("\u0e01") ? std::string(name) : server::skeletonOf(name);
    };
    // The row and the source are written as such a build would leave them, so they agree with each
    // other. Only the difference from the present rule's data tells that the skeleton is out of
    // date.
    file.change(fmt::format("INSERT INTO accounts (id, device, user_id, account_key, name, name_skeleton) VALUES (3, "
                            "'d3', 'u3', 'k', 'vamp' || char(0xe01), 'vamp' || char(0xe01)); "
                            "UPDATE name_skeleton_data SET source = '{}'",
                            server::skeletonData(kKeepsTheUndrawn))
                    .c_str());
    server::Database database(file.path);
    // Under the stored skeleton "vamp" would be free. It is taken once the skeleton has been made
    // again without the letter that is not drawn.
    database.transact([&] { EXPECT_TRUE(database.isNameTaken("vamp")); });
}

TEST(ServerDatabase, TheDataOfSkeletonsChangesWithAnyAnswerOfTheirRules) {
    // The data has to come out the same each time, or every start would make all the skeletons
    // again.
    EXPECT_EQ(server::skeletonData(), server::skeletonData());
    // Rules that a build might change: the blanks at the ends, what the font does not draw, letters with marks, the
    // letters of other scripts.
    const server::SkeletonRule changed[] = {
        [](std::string_view name) { return name.ends_with(' ') ? std::string(name) : server::skeletonOf(name); },
        [](std::string_view name) { return name.ends_with("\ufffc") ? std::string(name) : server::skeletonOf(name); },
        [](std::string_view name) {
            return name.find("\u00e9") != name.npos ? std::string(name) : server::skeletonOf(name);
        },
        [](std::string_view name) {
            return name.find("\u0435") != name.npos ? std::string(name) : server::skeletonOf(name);
        },
        // And the characters that the font draws alike.
        [](std::string_view name) {
            return name.find("\u89d2") != name.npos ? std::string(name) : server::skeletonOf(name);
        },
    };
    // Each rule departs from the present one for a single sort of name, so the data can differ
    // only if it includes the answer for a name of that sort.
    for (const server::SkeletonRule rule : changed)
        EXPECT_NE(server::skeletonData(rule), server::skeletonData());
}
