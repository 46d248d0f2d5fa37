/*
 * Checks the lobby's ranking list and last week's pop-up in a running game. Logging in loads the
 * first page into the shared rankings state, from which the rows are built; tests then scroll and
 * tap by slot, or edit that state and ask the main UI layer to refresh. Scroll distances are
 * compared in points, with 81 to a row. Row actions such as charms and teases are called on the
 * list directly and judged by state, notices and sent packets.
 */
#include "lobby/cash/pop_up_cash_shop.h"
#include "lobby/main_ui_layer.h"
#include "lobby/start/start_left_layer.h"
#include "social/ranking/ranking_lists.h"
#include "social/ranking/ranking_row.h"
#include "social/ranking/weekly_ranking_pop_up_layer.h"
#include "state/dao.h"
#include "tests/support/game.h"
#include "tests/support/server/soap_peer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace jolvak {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr std::string_view kRankingPath = "User/GlobalRankingList";
constexpr std::string_view kCard = "main_ui_request_box_01.png";
constexpr float kRowHeight = 81;

Rankings& rankings() {
    return DAO::getInstance()->rankings;
}

class RankingList : public testing::Test {
protected:
    // The rivals and the player's score must be on the server before login, which loads the first
    // page. Forgetting the requests afterwards leaves the tests to count just those their own
    // scrolling causes.
    void loginAmong(int rivals) {
        game.backend.seedRanking(rivals);
        game.backend.edit(game.host.deviceId, [](server::Account& player) { player.bestScore = 500; });
        game.login();
        game.backend.forgetRequests();
    }

    singleRankingSprite& list() { return *game.find<singleRankingSprite>(); }
    Rect window() { return game.find<StartLeftLayer>()->getClipingRect(); }
    /// In the slot that many rows below the top of the window.
    Vec2 slot(float down, float fromMiddle = 0) {
        // The half row aims at the middle of a slot, and fromMiddle moves the point sideways
        // towards a button in the row.
        return {window().centre().x + fromMiddle, window().maxY() - (down + 0.5f) * kRowHeight};
    }
    // The greatest scroll: the height of all loaded rows less the window. It grows with each page,
    // so it is worked out at the time of the check.
    float endOfList() { return kRowHeight * static_cast<float>(loaded()) - window().size.height; }
    int loaded() { return static_cast<int>(rankings().veltraRankInfoAll.size()); }

    // The extra 1.2 seconds let the list coast and snap back before anything is measured.
    void drag(Vec2 from, Vec2 to, float seconds) {
        game.drag(from, to, seconds);
        game.run(1.2f);
        game.settle();
    }
    // Three rows, 243 points, in a tenth of a second: fast enough to go on coasting after release.
    void flickUp() { drag(slot(3), slot(0), 0.1f); }
    void tap(Vec2 point) {
        game.tap(point);
        game.settle();
    }

    rig::Game game;
};

TEST_F(RankingList, PagesThroughSixtyAccountsUntilFiftyAreLoaded) {
    loginAmong(59);
    ASSERT_EQ(loaded(), 11); // the player's own entry, and the first ten
    for (int flick = 0; flick < 6; ++flick)
        flickUp();

    std::vector<int> endRanks;
    for (const auto& request : game.backend.requests(kRankingPath)) {
        EXPECT_EQ(request.body["startRank"], 1);
        endRanks.push_back(request.body["endRank"].asInt());
    }
    // Every request starts again at rank 1 and asks for ten more than the entries loaded. The
    // player's own entry is counted too: 11 + 10 = 21, then 22 + 10 = 32, 33 + 10 = 43 and 44 + 10
    // = 54. That leaves 55 entries, past fifty, so the last flicks ask for nothing.
    EXPECT_EQ(endRanks, (std::vector{21, 32, 43, 54}));
    EXPECT_FLOAT_EQ(list().getScroll(), endOfList());
    EXPECT_TRUE(window().contains(game.findText("Rival54")->worldBoundingBox().centre()));
}

TEST_F(RankingList, DoesNotShrinkOnceEveryoneIsLoaded) {
    loginAmong(25);
    flickUp();
    flickUp();
    for (int flick = 0; flick < 3; ++flick) {
        // 26 accounts and the extra entry for the player make 27. It is checked before each
        // further flick, so a page that replaced the list with fewer rows would be noticed.
        ASSERT_EQ(loaded(), 27);
        flickUp();
    }
}

TEST_F(RankingList, ASingleAccountReturnsToTheTopAndAsksForNothing) {
    loginAmong(0);
    EXPECT_TRUE(game.findText("Player"));
    flickUp();
    tap(slot(0));
    EXPECT_EQ(list().getScroll(), 0);
    EXPECT_FALSE(game.findPicture(kCard));
    // Checked without a path, so neither the flick nor the tap on the player's own row may cause a
    // request of any kind.
    EXPECT_TRUE(game.backend.requests().empty());
}

TEST_F(RankingList, AFlickCoastsAndASlowDragStopsDead) {
    loginAmong(20);
    // The same three rows as a flick but four times slower, so the list stops where the finger
    // left it, at 243.
    drag(slot(3), slot(0), 0.4f);
    EXPECT_NEAR(list().getScroll(), 3 * kRowHeight, 1);

    // Forty points coast on by 8, 7 and 6.
    const float before = list().getScroll();
    // The 40 points dragged and 21 coasted make 61, so the list comes to rest at about 304,
    // between two rows: a flick doesn't align itself to whole rows.
    drag(slot(2), slot(2) + Vec2(0, 40), 0.05f);
    EXPECT_NEAR(list().getScroll() - before, 40 + 8 + 7 + 6, 0.1f);
    EXPECT_FALSE(game.findPicture(kCard));
}

TEST_F(RankingList, SnapsBackAfterAPullThatEndsOutside) {
    loginAmong(20);
    // Pulls the first row down 4.2 slots, beyond the top of the list, which must return to 0.
    drag(slot(0), slot(4.2f), 0.4f);
    EXPECT_EQ(list().getScroll(), 0);
}

TEST_F(RankingList, ATappedRowRisesAndOpensItsCard) {
    loginAmong(20);
    game.drag(slot(2), slot(2) + Vec2(0, 20), 0.2f); // too slow to be a drag
    game.settle();
    const Node* card = game.findPicture(kCard);
    ASSERT_TRUE(card);
    // The tapped row moves to the top of the window, two rows or 162 points, before its card is
    // judged.
    EXPECT_FLOAT_EQ(list().getScroll(), 2 * kRowHeight);
    EXPECT_TRUE(game.findText("19,000"));

    tap(card->worldBoundingBox().centre());
    EXPECT_TRUE(game.findPicture(kCard));
    game.pressPicture("main_ui_request_btn_01.png");
    EXPECT_FALSE(game.findPicture(kCard));

    // Closing the card leaves the list scrolled by two rows, so slot 1 is now the row with 18,000,
    // below the one with 19,000. It rises in turn, and tapping it again in slot 0 closes its card.
    tap(slot(1));
    EXPECT_TRUE(game.findText("18,000"));
    tap(slot(0));
    EXPECT_FALSE(game.findPicture(kCard));

    tap(slot(1, 205)); // where the hidden charm button lies
    EXPECT_FALSE(game.findPicture(kCard));
}

TEST_F(RankingList, SurvivesUnknownPicturesRowsOutOfRangeAndAnEmptyReply) {
    // Set before login, so the very first page carries codes with no picture of their own. The
    // hero falls back to the first picture and the pet is left out.
    game.backend.replyWith(std::string(kRankingPath), R"({"serverStatus": "AES0000", "ranks": [
        {"userId": "x", "userName": "Odd", "userImage": 77, "chaCode": 9, "petCode": 4000}]})");
    loginAmong(0);
    EXPECT_TRUE(game.findPicture("main_ui_rank_cha_01.png"));
    EXPECT_FALSE(game.findPicture("pet_01_01.png"));
    list().moveListNonePopup(-3);
    list().moveList(1);
    game.settle();
    EXPECT_EQ(list().getScroll(), 0);
    EXPECT_FALSE(game.findPicture(kCard));

    // Rows are rebuilt from an empty list, so the tap that follows lands where no row is.
    rankings().veltraRankInfoAll.clear();
    mainUi().onRankingRefreshed(0);
    tap(slot(0));
    EXPECT_FALSE(game.findPicture(kCard));
}

TEST_F(RankingList, MessengerNamesAreUsedWhereTheMessengerKnowsThePlayer) {
    loginAmong(2);
    DAO& dao = *DAO::getInstance();
    const std::string noPicture = game.backend.url() + "no-picture";
    dao.account.myRowKind = Account::RowKind::Messenger;
    dao.messenger.kakaoMyData = KakaoDTO::create(noPicture, "我自己", "me");
    dao.messenger.kakaoAppFriendDict.set("Rival1", KakaoDTO::create(noPicture, "小灯笼", "Rival1"));
    // The flag alone isn't enough for a messenger name. Both rivals have it, but Rival2 is missing
    // from the friend dictionary and keeps the game's own name.
    rankings().veltraRankInfoAll[1]->bRankFlag = true;
    rankings().veltraRankInfoAll[2]->bRankFlag = true;
    // The names are read when rows are built, so the changes above need a refresh to show.
    mainUi().onRankingRefreshed(0);
    game.settle();

    EXPECT_TRUE(game.findText("我自己") && game.findText("小灯笼") && game.findText("Rival2"));
    EXPECT_FALSE(game.findText("Player") || game.findText("Rival1"));
}

TEST_F(RankingList, CharmStatesFollowTheSwitchesAndTheLog) {
    loginAmong(3);
    VeltraRankDTO& own = *rankings().veltraRankInfoAll[0];
    VeltraRankDTO& rival = *rankings().veltraRankInfoAll[1];
    EXPECT_EQ(charmStateOf(own), CharmState::OwnSwitchOff);
    // On the player's own row this turns the switch on instead of sending a charm.
    list().sendCharm(0);
    EXPECT_EQ(charmStateOf(own), CharmState::OwnSwitchOn);
    EXPECT_EQ(own.nRankValue, 2);

    VeltraMessageLogDTO* sent = VeltraMessageLogDTO::create();
    DAO::getInstance()->mailbox.messageLogDict.set(rival.strUserID, sent);
    // The dictionary shares this object, so changing it here is enough. The limit is exact: 3599
    // still counts as sent, and 3600 allows the next charm.
    sent->nLogType = 3599;
    EXPECT_EQ(charmStateOf(rival), CharmState::Sent);
    sent->nLogType = 3600;
    EXPECT_EQ(charmStateOf(rival), CharmState::CanSend);
    // The log would now allow sending, so Refused can only come from the rival's switch.
    rankings().rankItemDict[rival.strUserID].find(item::IsSingleAmulet)->nItemCount = 0;
    EXPECT_EQ(charmStateOf(rival), CharmState::Refused);

    list().sendCharm(2);
    EXPECT_EQ(mainUi().noticeValue(), 2);
}

TEST_F(RankingList, ATeaseIsAddressedToTheRowsPlayerAndAGiftLeadsToTheShop) {
    loginAmong(3);
    const rig::SentPackets sent;
    // Rows count from 0, so loaded() is one past the last and must send nothing.
    list().sendTease(loaded());
    EXPECT_TRUE(sent.packets.empty());
    list().sendTease(2);
    EXPECT_THAT(sent.of(sent.methods()),
                ElementsAre(AllOf(HasSubstr(rankings().veltraRankInfoAll[2]->strUserID), HasSubstr("{T=8}"))));

    singleRankingSprite::sendGift();
    EXPECT_TRUE(game.find<PopUpCashShop>());
}

class WeeklyRanking : public RankingList {
protected:
    // Each entry goes into the list, which keeps the order of places, and into the dictionary,
    // which finds a player by id.
    void addLastWeek(const std::string& id, const std::string& name, int rank, int score) {
        VeltraRankDTO* entry = VeltraRankDTO::create();
        entry->strUserID = id;
        entry->strUserName = name;
        entry->nRanking = rank;
        entry->nGameScore = score;
        rankings().lastWeekSingleList.emplace_back(entry);
        rankings().lastWeekSingleDict.set(id, entry);
    }
    // Takes ids from entries 1 and 2 of the current ranking, so at least two rivals must be
    // loaded. The player comes fourth in the list with place 47, outside the best three.
    void fillLastWeek(int ownScore) {
        addLastWeek(rankings().veltraRankInfoAll[1]->strUserID, "月下飞仙", 1, 1284500);
        addLastWeek(rankings().veltraRankInfoAll[2]->strUserID, "小灯笼", 2, 903210);
        addLastWeek("gone", "跳跳道士", 3, 77400);
        addLastWeek(game.account().userId, "Fourth", 47, ownScore);
        for (const auto& [first, second] : {std::pair{"牛郎", "织女"}, {"许仙", "白娘子"}, {"后羿", "嫦娥"}}) {
            // Counts up from the list's size, giving places 1 to 3 and scores of 2,400,000,
            // 1,200,000 and 800,000.
            const int place = static_cast<int>(rankings().lastWeekCoupleList.size()) + 1;
            rankings().lastWeekCoupleList.emplace_back(
                CoupleRankingDTO::create(place, first, second, place, place + 2, 2400000 / place));
        }
    }
};

TEST_F(WeeklyRanking, ShowsTheBestThreeOfEachTabAndThePlayersResult) {
    loginAmong(3);
    fillLastWeek(8123);
    mainUi().CallWeeklyRankingPopUp();
    EXPECT_TRUE(game.findText("跳跳道士") && game.findText("47") && game.findText("8,123"));
    EXPECT_FALSE(game.findText("Fourth") || game.findText("织女"));

    game.tap(game.findText("커 플 모 드"));
    // Right after the tap the old tab is still showing; the change needs the game to run on.
    EXPECT_FALSE(game.findText("织女"));
    game.settle();
    EXPECT_TRUE(game.findText("织女"));
    EXPECT_FALSE(game.findText("跳跳道士"));

    game.pressText("关 闭");
    EXPECT_FALSE(game.find<WeeklyRankingPopUpLayer>());
}

TEST_F(WeeklyRanking, APlayerWithNoScoreHasNoPlace) {
    loginAmong(3);
    // The entry still says place 47; a score of 0 is what must hide it.
    fillLastWeek(0);
    mainUi().CallWeeklyRankingPopUp();
    EXPECT_FALSE(game.findText("47"));
    game.pressBack();
    EXPECT_FALSE(game.find<WeeklyRankingPopUpLayer>());
}

using RankingScreens = WeeklyRanking;

TEST_F(RankingScreens, List) {
    loginAmong(59);
    game.capture("ranking-list");
    flickUp();
    tap(slot(0));
    game.capture("ranking-card");
}

TEST_F(RankingScreens, CoupleList) {
    loginAmong(3);
    fillLastWeek(0);
    const Rect area = window();
    list().setVisible(false);
    // The couple list is put directly into the single list's area, which is hidden first so that
    // the two don't overlap in the picture.
    game.find<StartLeftLayer>()->addChild(coupleRankingSprite::create(area, rankings().lastWeekCoupleList));
    game.capture("ranking-couples");
}

TEST_F(RankingScreens, Weekly) {
    loginAmong(3);
    mainUi().CallWeeklyRankingPopUp();
    game.capture("weekly-ranking-empty");
    fillLastWeek(8123);
    // Called a second time because the first pop-up was opened before last week's lists were
    // filled.
    mainUi().CallWeeklyRankingPopUp();
    game.capture("weekly-ranking-single");
    game.pressText("커 플 모 드");
    game.capture("weekly-ranking-couple");
}

} // namespace
} // namespace jolvak
