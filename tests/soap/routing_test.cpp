/*
 * Checks the rules that turn received messages and elapsed time into state changes, against a
 * server clock fixed at noon on the first of a month. The routing tests fill the mailbox, call
 * routeMessages and look at the lists, changed rows and sent packets that result. The reset tests
 * set inventory rows and their update times, call applyDailyReset and read the rows back. Both
 * work on the shared DAO, which the fixture prepares before each test.
 */
#include "engine/platform/settings.h"
#include "soap/daily_reset.h"
#include "soap/message_routing.h"
#include "state/dao.h"
#include "state/setting_keys.h"
#include "tests/support/loaded_state.h"
#include "tests/support/server/soap_peer.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace jolvak {
namespace {

using testing::ElementsAre;
using testing::EndsWith;

constexpr int kDay = 86400;

/// The server's time is noon on the first of a month.
std::string secondsAgo(int seconds) {
    // The age goes into the seconds field without being normalised, so whoever parses the text has
    // to carry it over: 650 gives 12:00:-650.0, meaning 11:49:10. A negative age gives a time in
    // the future.
    return fmt::format("2013-05-01 12:00:{}.0", -seconds);
}

class SoapRules : public testing::Test {
protected:
    // Sets the player's own id to "me", which the message bodies refer to, and leaves the day's
    // check not yet done. A test that wants it done sets the row to 1 itself.
    SoapRules() {
        dao.account.serverTimeText = secondsAgo(0);
        dao.account.veltraUserInfo->strAuthSeq = "me";
        row(item::DailyCheckInComplete).nItemCount = 0;
    }

    void receive(std::string sender, std::string body, int age = 0) {
        VeltraMessageDTO* message = dao.mailbox.messageList.emplace_back(VeltraMessageDTO::create());
        message->strAuthSeq = std::move(sender);
        message->strMsgText = std::move(body);
        message->strRegTime = secondsAgo(age);
    }

    // The friend is stored under the plain id but the messenger entry under the login id, with a
    // different text for each, so a lookup that mixes the two up finds nothing.
    void addFriend(const std::string& id, bool isOnMessenger) {
        VeltraUserDTO* user = VeltraUserDTO::create();
        user->strLoginID = "login-" + id;
        dao.friends.friendUserByAuthSeq.set(id, user);
        if (isOnMessenger)
            dao.messenger.kakaoAppFriendDict.set(user->strLoginID, KakaoDTO::create());
    }

    // The code must already be in the inventory, because the result of find is dereferenced
    // unchecked.
    static VeltraItemDTO& row(int code) { return *inventory().find(code); }

    // Declared before dao, so the state is loaded before the reference is bound and the
    // constructor body writes to it.
    rig::LoadedState state;
    DAO& dao = *DAO::getInstance();
};

// The age limits are exclusive: a T=1 message one second short of three days is a gift, and at
// exactly three days it is refused. T=3, T=5 and T=6 are refused from one day on. For T=4 the
// sender is compared with F, which picks FN for x and LN for y. For T=6 the sender being on the
// messenger does not decide: far with L=close goes there, close with F=far does not.
TEST_F(SoapRules, MessagesAreRoutedByKindAgeAndSender) {
    addFriend("close", true);
    addFriend("far", false);
    const struct {
        const char* sender;
        const char* body;
        int age;
        std::string_view outcome;
    } cases[] = {
        {"x", "{T=1}", 3 * kDay - 1, "gift"},
        {"x", "{T=1}", 3 * kDay, "refused"},
        {"x", "{T=7}", kDay, "gift"},
        {"x", "{T=8}", 0, "gift"},
        {"x", "{T=2}", 0, ""},
        {"x", "{T=9}", 3 * kDay, "refused"},
        {"close", "{T=3}", kDay - 1, "other"},
        {"close", "{T=3}", kDay, "refused"},
        {"x", "{T=4,F=x,FN=First,LN=Last}", kDay, "First refused"},
        {"y", "{T=4,F=x,FN=First,LN=Last}", 0, "Last refused"},
        {"close", "{T=5}", 0, "messenger"},
        {"far", "{T=5}", 0, "other"},
        {"x", "{T=5}", 0, "other"},
        {"close", "{T=5}", kDay, "refused"},
        {"far", "{T=6,F=me,L=close}", 0, "messenger"},
        {"close", "{T=6,F=far,L=close}", 0, "other"},
        {"close", "{T=6,F=x}", 0, "other"},
        {"x", "{T=6,F=close}", 0, "other"},
        {"close", "{T=6,F=close}", kDay, "refused"},
    };
    for (const auto& [sender, body, age, expected] : cases) {
        dao.mailbox = {};
        const rig::SentPackets sent;
        receive(sender, body, age);
        const RoutingResult result = routeMessages();

        // The parts are joined, so a message that lands in two lists gives a text such as
        // "giftother" and fails. An empty text means no list, no friend to add and no refusal.
        std::string outcome = result.friendsToAdd.empty() ? "" : result.friendsToAdd[0].name + " ";
        outcome += dao.mailbox.giftMessageList.empty() ? "" : "gift";
        outcome += dao.mailbox.kakaoMessageList.empty() ? "" : "messenger";
        outcome += dao.mailbox.friendMessageList.empty() ? "" : "other";
        outcome += sent.of("messageresults").empty() ? "" : "refused";
        EXPECT_EQ(outcome, expected) << body << " from " << sender << ", " << age << " s old";
    }
}

TEST_F(SoapRules, CoupleResultsAreComparedWithTheRunningBest) {
    row(item::MaxCoupleScore).nItemCount = 100;
    row(item::DailyMaxCoupleScore).nItemCount = 40;
    // A tie changes nothing: 40 against a daily best of 40 gives no rows. Order matters because
    // the best rises along the way: with 300 before 500, row 5030 ends at 300, but with 500 first
    // it stays at 100. The stored counts are set once, so each case relies on routeMessages
    // leaving them at 100 and 40 and putting results in nExtra2.
    const struct {
        std::vector<int> scores;
        std::map<int, int> pending;
    } cases[] = {
        {{40}, {}},
        {{100}, {{5030, 100}, {5025, 100}}},
        {{90, 50}, {{5030, 100}, {5025, 90}}},
        {{500, 300}, {{5030, 100}, {5025, 500}, {6025, 100}, {10008, 500}}},
        {{300, 500}, {{5030, 300}, {5025, 500}, {6025, 300}, {10008, 500}}},
    };
    for (const auto& [scores, expected] : cases) {
        dao.mailbox = {};
        for (const int score : scores)
            receive("x", fmt::format("{{T=6,S={}}}", score));
        std::map<int, int> pending;
        for (const VeltraItemDTO* changed : routeMessages().changedRows)
            pending[changed->nItemID] = changed->nExtra2;
        EXPECT_EQ(pending, expected) << scores[0];
    }
}

TEST_F(SoapRules, OnlyAPairsBestResultOfTheWeekIsSent) {
    VeltraObjectDTO* stored = VeltraObjectDTO::create();
    stored->bodyS = 50;
    dao.raceObjects.objectDict.set("old", stored);
    for (const char* body : {"S=50,KEY=old", "S=80,KEY=old", "S=60,KEY=old", "S=9,KEY=new", "S=5,KEY=new"})
        receive("x", fmt::format("{{T=6,{}}}", body));

    const rig::SentPackets sent;
    routeMessages();
    // One packet for each key: 80 beats the stored 50 and goes out with operator 3, while the
    // unknown key sends its better result, 9, with operator 1.
    EXPECT_THAT(sent.of("objectdata"),
                ElementsAre(EndsWith("S=80,KEY=old} operator=3]"), EndsWith("S=9,KEY=new} operator=1]")));
}

TEST_F(SoapRules, CharmsGrowBackByElapsedTime) {
    // Marks the day's check as done, so that the changed rows counted below come from the charms
    // alone.
    row(item::DailyCheckInComplete).nItemCount = 1;
    constexpr int kUntouched = -999;
    // Code 400 gains one per 300 s and code 500 one per 1800 s, up to 5. From 1, 650 s gives two
    // more and keeps 50 s as progress; reaching 5 stores the whole interval instead of the
    // remainder. An update time 20 s in the future is kept as -20, but one 300 s ahead fills the
    // row.
    const struct {
        int code, count, elapsed, newCount, progress;
    } cases[] = {
        {400, 3, 650, 5, 300}, {400, 1, 650, 3, 50},   {400, 5, 650, 5, kUntouched}, {400, 0, -300, 5, 300},
        {400, 1, -20, 1, -20}, {500, 1, 3700, 3, 100}, {500, 4, 1800, 5, 1800},
    };
    for (const auto& [code, count, elapsed, newCount, progress] : cases) {
        SCOPED_TRACE(fmt::format("{} of {} after {} s", count, code, elapsed));
        const std::string_view key =
            code == item::SingleCharms ? setting::kSingleRegenCount : setting::kCoupleRegenCount;
        engine::settings().setInteger(key, kUntouched);
        // Both rows start full so that the one not under test adds no change; the tested row is
        // lowered afterwards.
        row(item::SingleCharms).nItemCount = row(item::CoupleCharms).nItemCount = 5;
        row(code).nItemCount = count;
        row(code).strUpdateTime = secondsAgo(elapsed);

        EXPECT_EQ(applyDailyReset().size(), progress == kUntouched ? 0u : 1u);
        EXPECT_EQ(row(code).nItemCount, newCount);
        EXPECT_EQ(engine::settings().getInteger(key), progress);
    }
}

TEST_F(SoapRules, TheLoginStreakNeedsALoginYesterday) {
    // Yesterday is April 30. The March date has the same day number, so comparing days without the
    // month would wrongly keep the streak.
    const std::pair<const char*, int> cases[] = {
        {"2013-04-30 23:00:00.0", 6}, {"2013-04-29 23:00:00.0", 0}, {"2013-03-30 12:00:00.0", 0}};
    for (const auto& [lastLogin, streak] : cases) {
        row(item::ContinueCheckInCount).nItemCount = 6;
        row(item::ContinueCheckInCount).strUpdateTime = lastLogin;
        applyDailyReset();
        EXPECT_EQ(inventory().count(item::ContinueCheckInCount), streak) << lastLogin;
    }
}

TEST_F(SoapRules, TheFirstCheckOfADayClearsTheDailyRowsAndDrawsMissions) {
    // Rows that only the SOAP server has.
    for (const auto& [type, code] : {std::pair{610, 612}, {4020, 4021}, {4010, 4013}, {4010, 4014}, {4010, 4015}}) {
        VeltraItemDTO* added = VeltraItemDTO::create();
        added->nItemType = type;
        added->nItemID = code;
        inventory().add(added);
    }
    for (const int code : {612, 4021, 5009, 6009})
        row(code).nItemCount = row(code).nItemAttr = 7;
    applyDailyReset();

    // Each row began as 7 and 7. The reset clears the count of 612 alone, both values of 4021 and
    // 5009, and nothing of 6009.
    const auto values = [](int code) { return std::pair(row(code).nItemCount, row(code).nItemAttr); };
    EXPECT_EQ(values(612), std::pair(0, 7));
    EXPECT_EQ(values(4021), std::pair(0, 0));
    EXPECT_EQ(values(5009), std::pair(0, 0));
    EXPECT_EQ(values(6009), std::pair(7, 7));
    // A mission slot keeps the mission's id in nItemAttr and the reward's id in nItemCount. The
    // ids themselves are not fixed here, just the grade and reward type that belong to each slot.
    for (const auto& [slot, grade, rewardType] : {std::tuple{4013, 1, 4300}, {4014, 2, 4400}, {4015, 3, 4500}}) {
        const VeltraMissionObjDTO* mission = catalogues().missionObjDict.find(row(slot).nItemAttr);
        const VeltraPointItemDTO* reward = catalogues().pointItemDict.find(row(slot).nItemCount);
        ASSERT_TRUE(mission && reward) << slot;
        EXPECT_EQ(std::pair(mission->nGrade, reward->nType), std::pair(grade, rewardType));
    }
}

} // namespace
} // namespace jolvak
