/*
 * Plays through the mission window: achievements are reached by runs or set directly in the
 * inventory, then claimed by pressing the button in their row. Each claim is followed from the
 * button's picture through the request to the client's and the server's counts. The other tabs are
 * opened by calling the main UI layer, which must show one list at a time and pay nothing.
 */
#include "lobby/main_ui_layer.h"
#include "social/missions/achievements_list.h"
#include "social/missions/default_mission_list.h"
#include "social/missions/mission_layer.h"
#include "state/items/catalogues.h"
#include "store/item_changes.h"
#include "tests/support/run_game.h"

#include <gtest/gtest.h>

namespace jolvak {
namespace {

constexpr int kTenRuns = 3002;
constexpr int kFiftyRuns = 3003;
constexpr const char* kClaimPath = "Achieve/AchieveReward";

class Achievements : public testing::Test {
protected:
    void open() { game.pressPicture("main_ui_btn_07.png"); }
    // The rows of the open list, by reference. It holds the rows currently built, not every
    // achievement, and needs the achievements tab to be showing.
    const std::deque<Bar*>& rows() const { return game.find<AchievementsList>()->getRows(); }
    // Casting to a reference makes a row of another type throw instead of yielding null.
    static const AchievementBar& bar(const Bar* row) { return dynamic_cast<const AchievementBar&>(*row); }

    // Looks the button up afresh by achievement code, as rows are replaced while the list pages or
    // starts over. A code with no row at the moment throws, so the test stops with a clear reason.
    BtnSprite* claimButton(int code) const {
        for (const Bar* row : rows()) {
            if (bar(row).getCode() == code)
                return bar(row).getClaimButton();
        }
        throw std::runtime_error("the achievement is not in view");
    }
    bool looksClaimable(int code) const { return claimButton(code)->getFrameName() == "mission_pop_btn_01.png"; }

    // Sets the reached mark in the client's inventory, which spares a test the ten or fifty runs.
    static void reach(int code) {
        changeItem(code, [](VeltraItemDTO& row) { row.nItemAttr = 1; });
    }

    rig::RunGame game;
};

TEST_F(Achievements, OneIsReachedByPlayPaidOnceAndGoesOnCounting) {
    game.login({{item::TotalSinglePlayCount, 9}});
    open();
    EXPECT_FALSE(game.findPicture("mission_pop_trophy.png"));
    game.press(claimButton(kTenRuns));
    EXPECT_TRUE(game.backend.requests(kClaimPath).empty());
    game.pressText("关 闭");

    game.loseARun();
    const int currency = catalogues().pointItemDict.find(kTenRuns)->nItemID;
    // Worked out after the run and before the claim, so anything the run itself earned is already
    // in the count. The assertion below rules out a reward of zero, with which the later
    // comparisons would prove nothing.
    const int paid = game.count(currency) + catalogues().amount(kTenRuns);
    ASSERT_GT(paid, game.count(currency));
    open();
    EXPECT_TRUE(looksClaimable(kTenRuns));
    game.press(claimButton(kTenRuns));
    EXPECT_EQ(game.count(currency), paid);
    EXPECT_FALSE(looksClaimable(kTenRuns));
    EXPECT_TRUE(game.findPicture("mission_pop_trophy.png"));

    game.restart();
    open();
    EXPECT_FALSE(looksClaimable(kTenRuns));
    game.press(claimButton(kTenRuns));
    // The two requests are the claim before the restart and the press after it. The second one
    // must leave both counts at the amount already paid.
    EXPECT_EQ(game.backend.requests(kClaimPath).size(), 2U);
    EXPECT_EQ(game.count(currency), paid);
    EXPECT_EQ(game.account().count(currency), paid);
    game.pressText("关 闭");

    game.loseARun();
    open();
    // The run after the claim takes the count from 10 to 11, past the target.
    EXPECT_EQ(game.count(item::TotalSinglePlayCount), 11);
    EXPECT_TRUE(game.findText("11"));
}

TEST_F(Achievements, FailedClaimCanBeTriedAgain) {
    game.login();
    reach(kFiftyRuns);
    open();
    // The last argument limits the fault to one request, so the second press succeeds without
    // mending the server.
    game.backend.fail(kClaimPath, rig::Fault::Http500, 1);
    game.press(claimButton(kFiftyRuns));
    EXPECT_TRUE(looksClaimable(kFiftyRuns));

    game.press(claimButton(kFiftyRuns));
    EXPECT_EQ(game.backend.requests(kClaimPath).back().body["achieveCode"], kFiftyRuns);
    EXPECT_FALSE(looksClaimable(kFiftyRuns));
}

TEST_F(Achievements, ListPagesToItsEndAndStartsOverAfterAClaim) {
    game.login({{item::TotalGetItemBoxCount, 123456}});
    reach(item::Achievements.last);
    open();
    // Each swipe drags 400 points up and then waits for further rows. Twelve are enough to reach
    // the last achievement, while the list still holds just seven rows.
    for (int swipe = 0; swipe < 12; ++swipe) {
        game.drag({400, 100}, {400, 500});
        game.run(0.5f);
    }
    EXPECT_EQ(rows().size(), 7U);
    ASSERT_EQ(bar(rows().back()).getCode(), item::Achievements.last);
    EXPECT_FALSE(game.findText("123,456")) << "progress stops at the target";

    game.press(claimButton(item::Achievements.last));
    EXPECT_EQ(game.account().count(item::Achievements.last), 1);
    EXPECT_EQ(bar(rows().front()).getCode(), kTenRuns);
}

TEST_F(Achievements, OpenRowsFollowTheInventoryAndADragClaimsNothing) {
    game.login();
    open();
    reach(kFiftyRuns);
    // The inventory changed while the list was open; this call makes the rows show it.
    mainUi().setAchieveComplete();
    EXPECT_TRUE(looksClaimable(kFiftyRuns));

    const Vec2 button = claimButton(kFiftyRuns)->worldBoundingBox().centre();
    game.drag(button, button + Vec2(0, 120));
    game.settle();
    EXPECT_TRUE(game.backend.requests(kClaimPath).empty());
}

// Both timers are started by hand and checked on either side of ten seconds: no mark after 9.9, a
// mark after 9.9 + 0.3 = 10.2.
TEST_F(Achievements, TheRewardTimersMarkTheirRowAfterTenSeconds) {
    game.login();
    open();
    rows().front()->schedule(&AchievementBar::scheduleAchieveRewardGain);
    game.run(9.9f);
    EXPECT_FALSE(game.findPicture("mission_pop_trophy.png"));
    game.run(0.3f);
    EXPECT_TRUE(game.findPicture("mission_pop_trophy.png"));

    mainUi().changeMissionMenu(MissionTab::Daily);
    game.find<DefaultMissionList>()->schedule(&DefaultMissionList::scheduleMissionRewardGain);
    game.run(9.9f);
    EXPECT_FALSE(game.findPicture("mission_pop_clear_01.png"));
    game.run(0.3f);
    EXPECT_TRUE(game.findPicture("mission_pop_clear_01.png"));
}

TEST_F(Achievements, HiddenTabsShowOneListAtATimeAndGiveNothing) {
    game.login();
    open();
    const int coins = game.count(item::Coins);
    mainUi().changeMissionMenu(MissionTab::Daily);
    // These two calls arrive while another tab is showing, so they must cope with the achievements
    // list being gone.
    mainUi().createMission(item::MissionCompleteMarks.first);
    mainUi().setAchieveComplete();
    EXPECT_FALSE(game.find<AchievementsList>());
    game.pressPicture("mission_pop_btn_02.png");
    game.find<DefaultMissionList>()->missionRewardGain(0);
    EXPECT_EQ(game.count(item::Coins), coins);

    mainUi().changeMissionMenu(MissionTab::Surprise);
    // A tab number given directly; it must replace the previous list with an event list that has
    // no rows.
    mainUi().changeMissionMenu(MissionTab{4});
    EXPECT_FALSE(game.find<DefaultMissionList>());
    EXPECT_TRUE(game.find<EventMissionList>()->getRows().empty());

    game.pressText("业     绩");
    EXPECT_EQ(bar(rows().front()).getCode(), kTenRuns);
    game.pressBack();
    EXPECT_FALSE(game.find<MissionLayer>());
}

class MissionScreens : public Achievements {};

TEST_F(MissionScreens, AllTabs) {
    game.login({{item::TotalSinglePlayCount, 64}, {item::PetsOwned, 3}, {item::TotalGoodCount, 1500}});
    reach(kTenRuns);
    reach(kFiftyRuns);
    open();
    // With one of the two reached achievements claimed, the picture shows a paid row beside a
    // claimable one.
    game.press(claimButton(kTenRuns));
    game.capture("achievements");
    mainUi().changeMissionMenu(MissionTab::Daily);
    game.capture("daily-missions");
}

} // namespace
} // namespace jolvak
