/*
 * Plays the lobby's event pop-ups through simulated touches and game time, and checks what they
 * show, when they close and what they leave in the DAO. A test logs in first, since that brings up
 * the lobby the pop-ups belong to, then sets the counts and flags a pop-up reads and opens it
 * through mainUi(). Several tests also check that coins stay as they were or that no request is
 * sent. The EventScreens tests at the end walk the same pop-ups to take pictures of them.
 */
#include "engine/base/clock.h"
#include "engine/text/edit_box.h"
#include "lobby/main_ui_layer.h"
#include "lobby/treasure/open_box.h"
#include "social/events/check_in_layer.h"
#include "social/events/event_comment_layer.h"
#include "social/events/event_pop_up_layer.h"
#include "social/events/play_count_event.h"
#include "social/events/play_reward_event.h"
#include "social/events/review_event_pop_up_layer.h"
#include "social/events/social_pop_up_layer.h"
#include "social/events/time_sale_event_pop_up_layer.h"
#include "state/dao.h"
#include "store/item_changes.h"
#include "tests/support/run_game.h"
#include "ui/layout.h"

#include <gtest/gtest.h>

namespace jolvak {
namespace {

class LobbyEvents : public testing::Test {
protected:
    static DAO& dao() { return *DAO::getInstance(); }

    int countPictures(std::string_view frameName) const {
        int found = 0;
        // The predicate returns false for every node, so the search does not end at the first
        // match and each matching sprite is counted.
        game.find([&](Node& node) {
            const auto* sprite = dynamic_cast<Sprite*>(&node);
            found += sprite && sprite->getFrameName() == frameName ? 1 : 0;
            return false;
        });
        return found;
    }

    /// For the parts that play never shows.
    static Node* reveal(const Node* screen, std::string_view frameName) {
        // Looks at direct children only, and the first match wins. Callers pass the result
        // straight on to be pressed, so the picture has to exist.
        for (const Ref<Node>& child : screen->getChildren()) {
            if (auto* sprite = dynamic_cast<Sprite*>(child.get()); sprite && sprite->getFrameName() == frameName) {
                sprite->setVisible(true);
                return sprite;
            }
        }
        return nullptr;
    }

    void openHub() { game.pressPicture("main_ui_btn_icon_03.png"); }

    // The number of days and the reward come from two different rows, and both are set before the
    // layer is opened.
    static void openCheckIn(int days, int reward) {
        setItemCount(item::ContinueCheckInCount, days);
        changeItem(item::DailyCheckInComplete, [reward](VeltraItemDTO& row) { row.nItemAttr = reward; });
        mainUi().callCheckInLayer();
    }

    static void openReview() {
        setItemCount(item::TotalPlayCount, 3);
        dao().setIsReViewPopUp(true);
        mainUi().CallReviewEventPopUp();
    }

    static void returnFromRun(int playCount) {
        dao().setThePlayCount(playCount);
        mainUi().checkPopUp();
    }

    rig::RunGame game;
};

TEST_F(LobbyEvents, NewsBannersLeadToTheAnnouncementUnderTheirOwnTitle) {
    game.login();
    for (const auto& [frame, title] :
         {std::pair{"pop_ui_news_btn_01.png", "公 吿 事 项"}, std::pair{"pop_ui_news_btn_02.png", "活  动"}}) {
        openHub();
        Node* banner = game.findPicture(frame);
        game.touchDown(banner->worldBoundingBox().centre());
        EXPECT_EQ(banner->getColor(), kGreyedOut);
        // Letting go away from the banner restores its colour without following it. The hub stays
        // open, so the same pointer can be pressed properly next.
        game.touchUp({5, 5});
        EXPECT_EQ(banner->getColor(), engine::kWhite);

        game.press(banner);
        EXPECT_FALSE(game.find<SocialPopUpLayer>());
        EXPECT_TRUE(game.findText(title));
        game.pressText("关 闭");
    }
}

TEST_F(LobbyEvents, NewsHubKeepsTheDoNotShowTimeOnlyWhenItIsClosed) {
    game.login();
    const auto openAndTick = [this] {
        openHub();
        game.press(reveal(game.find<SocialPopUpLayer>(), "pop_ui_news_chack_01.png"));
    };
    // Starts with the flag on and the time at 0, so that ticking the box and storing the time can
    // be told apart: the tick clears the flag at once, but leaving through a banner keeps the time
    // at 0.
    dao().setIsSocialPopUp(true);
    dao().setSocialPopUpTime(0);

    openAndTick();
    EXPECT_FALSE(dao().getIsSocialPopUp());
    game.pressPicture("pop_ui_news_btn_01.png");
    game.pressText("关 闭");
    EXPECT_EQ(dao().getSocialPopUpTime(), 0);

    openAndTick();
    game.pressBack();
    EXPECT_FALSE(game.find<SocialPopUpLayer>());
    // The tolerance lets the clock move on between the store and this check.
    EXPECT_NEAR(dao().getSocialPopUpTime(), static_cast<double>(engine::clock::now()), 1);
}

TEST_F(LobbyEvents, HiddenNewsBannersLeadToChargingAndTheMessageBox) {
    game.login();
    openHub();
    game.press(reveal(game.find<SocialPopUpLayer>(), "pop_ui_news_btn_03.png"));
    EXPECT_EQ(mainUi().getUiType(), UiType::Charging);
    game.pressBack();
    game.settle();

    openHub();
    game.press(reveal(game.find<SocialPopUpLayer>(), "pop_ui_news_btn_04.png"));
    EXPECT_EQ(mainUi().getUiType(), UiType::Messages);
    EXPECT_FALSE(game.find<SocialPopUpLayer>());
}

TEST_F(LobbyEvents, CheckInStampsEachDayAndClosesByItself) {
    game.login();
    // Covers no stamps, part of a week, the seventh day and a count beyond it. Stamps stop at six
    // because the seventh day has a picture of its own, so 7 and 10 look alike.
    for (const int days : {0, 3, 7, 10}) {
        SCOPED_TRACE(days);
        openCheckIn(days, 0);
        // The time open grows by 0.3 s a day. For 3 days the layer is still there after 2.6 s and
        // gone after 3.3 s.
        game.run(0.3f * static_cast<float>(days) + 1.7f);
        EXPECT_EQ(countPictures("pop_ui_check.png"), std::min(days, 6));
        EXPECT_EQ(countPictures("pop_checklist_btn_02.png"), days > 6 ? 1 : 0);
        EXPECT_TRUE(game.find<CheckInLayer>());
        game.run(0.7f);
        EXPECT_FALSE(game.find<CheckInLayer>());
    }
}

TEST_F(LobbyEvents, SeventhDayWaitsToRevealItsRewardAndCreditsNothing) {
    game.login({{item::Coins, 700}});
    openCheckIn(7, item::StartFever);
    // With a reward set the layer must wait for a press. The same seven days without one would
    // have closed by 4.5 s.
    game.run(10);
    game.pressPicture("pop_checklist_btn_02.png");
    EXPECT_TRUE(game.findText("+300"));
    EXPECT_TRUE(game.findPicture("shop_ui_btn_item_gold_01.png"));
    game.run(1.2f);
    EXPECT_FALSE(game.find<CheckInLayer>());
    // The coins shown are for display; the layer itself adds nothing to the count.
    EXPECT_EQ(game.count(item::Coins), 700);
}

TEST_F(LobbyEvents, EventPagesWrapAndRegisterClearsTheCode) {
    game.login();
    // Drops the requests made by the login, so the final check sees just those caused by the event
    // pages.
    game.backend.forgetRequests();
    mainUi().CallEventPopUp();
    game.pressPicture("pop_ui_event_btn_apply.png");
    game.pressPicture("pop_ui_event_btn_next.png");
    EXPECT_FALSE(game.find<EventTypeOneLayer>());

    auto* entry = game.find<engine::EditBox>();
    game.press(entry);
    // Eleven characters are typed and the field keeps the first eight.
    game.type("MOON2345678");
    EXPECT_EQ(entry->getText(), "MOON2345");
    game.pressPicture("pop_ui_event2_btn_register.png");
    EXPECT_EQ(entry->getText(), "");

    game.pressPicture("pop_ui_event_btn_prev.png");
    EXPECT_TRUE(game.find<EventTypeOneLayer>());
    game.pressText("关 闭");
    EXPECT_FALSE(game.find<EventPopUpLayer>());
    EXPECT_TRUE(game.backend.requests().empty());
}

TEST_F(LobbyEvents, TimeSaleShowsItsPricesSellsNothingAndEndsAfter59Seconds) {
    game.login({{item::TotalPlayCount, 7}, {item::Coins, 5000}});
    mainUi().CallTimeSalePopUp();
    for (const char* text : {"10%", "270", "360", "567", "01:00"})
        EXPECT_TRUE(game.findText(text)) << text;

    // The buy button neither takes coins nor closes the pop-up, which goes on counting down.
    game.tap(game.findText("购 买"));
    game.run(58.5f);
    // The display moves in whole seconds: 58 of them have passed since 01:00, which leaves 00:02.
    EXPECT_TRUE(game.findText("00:02"));
    EXPECT_EQ(game.count(item::Coins), 5000);
    game.run(1.5f);
    EXPECT_FALSE(game.find<TimeSaleEventPopUpLayer>());
}

TEST_F(LobbyEvents, ReviewOfferComesBackUntilItIsTickedAway) {
    game.login({{item::Coins, 700}});
    dao().setReViewPopUpTime(0);
    openReview();
    game.pressPicture("checkbox_box_01.png");
    // The second press takes the tick away again, so closing stores no time and the offer can come
    // back.
    game.pressPicture("checkbox_box_01.png");
    game.pressText("리뷰하기");
    EXPECT_FALSE(game.find<ReviewEventPopUpLayer>());
    EXPECT_EQ(game.count(item::Coins), 700);
    EXPECT_EQ(dao().getReViewPopUpTime(), 0);

    // Called directly, because openReview would switch the flag back on before opening.
    mainUi().CallReviewEventPopUp();
    game.pressPicture("checkbox_box_01.png");
    game.pressText("取 消");
    EXPECT_NEAR(dao().getReViewPopUpTime(), static_cast<double>(engine::clock::now()), 2);
    mainUi().CallReviewEventPopUp();
    EXPECT_FALSE(game.find<ReviewEventPopUpLayer>());
}

TEST(PlayStep, CountsThreeSixNineOverAndOver) {
    // The steps repeat every nine runs: 12 counts as 3, and 18 as 9 rather than 0. Zero and
    // negative counts give 0.
    const std::pair<int, int> cases[] = {{-3, 0}, {0, 0}, {2, 0}, {3, 3}, {6, 6}, {9, 9}, {10, 0}, {12, 3}, {18, 9}};
    for (const auto& [runs, step] : cases)
        EXPECT_EQ(playStepOf(runs), step) << runs;
}

TEST_F(LobbyEvents, SlotMachineEndsOnItsPrizeAndCannotBeClosedEarly) {
    game.login({{item::TotalPlayCount, 6}});
    mainUi().callPlayEvent();
    EXPECT_EQ(mainUi().getUiType(), UiType::PlayReward);
    // Neither the back key nor a tap in the middle may end the reels; the prize has to appear
    // first.
    game.pressBack();
    game.tap(winCentre());
    game.await(
        "the reels to stop", [this] { return game.heard("sound/slot_selected_01.mp3"); }, 5);
    // The prize is still shown 1.2 s after the sound, and the layer has gone by 1.6 s.
    game.run(1.2f);
    EXPECT_TRUE(game.findText("+100"));
    game.run(0.4f);
    EXPECT_FALSE(game.find<PlayRewardEvent>());
    EXPECT_EQ(mainUi().getUiType(), UiType::Start);
}

TEST_F(LobbyEvents, ThirdRunBringsTheBronzeBox) {
    game.login();
    for (int run = 1; run <= 3; ++run) {
        // Checked before each run, which shows that the first and second runs bring no pop-up.
        ASSERT_FALSE(game.find<playCountEvent>());
        game.loseARun();
    }
    EXPECT_TRUE(game.findText("获得铜箱子"));
    game.pressText("打 开");
    EXPECT_FALSE(game.find<playCountEvent>());
    EXPECT_TRUE(game.find<openBOX>());
}

TEST_F(LobbyEvents, ClosingThePlayCountBoxLeadsOnOnlyToTheRunsOwnBox) {
    game.login();
    returnFromRun(6);
    EXPECT_TRUE(game.findText("获得银箱子") && game.findPicture("02_01.png"));
    // Fetched while the pop-up is open, so the button can still be pressed after closing has
    // begun.
    const Node* open = game.findText("打 开");
    game.tap(game.findText("关 闭"));
    game.press(open);
    EXPECT_FALSE(game.find<openBOX>()) << "the second tap comes too late";
    // The same run must not bring its pop-up back on a second check.
    mainUi().checkPopUp();
    EXPECT_FALSE(game.find<playCountEvent>());

    // With a box type set for the run, closing the pop-up without opening still leads on to that
    // box.
    dao().setTheBoxType(BoxType::Bronze);
    returnFromRun(9);
    EXPECT_TRUE(game.findText("获得金箱子") && game.findPicture("01_01.png"));
    game.pressText("关 闭");
    EXPECT_TRUE(game.find<openBOX>());
}

TEST_F(LobbyEvents, StalePlayCountFlagOpensNothing) {
    game.login();
    // A count of 3 would bring the pop-up, but the later count of 4 replaces it and the flag must
    // end up cleared.
    dao().setThePlayCount(3);
    returnFromRun(4);
    EXPECT_FALSE(game.find<playCountEvent>());
    EXPECT_FALSE(dao().history.isPlayCountReward);
}

// Adds nothing to the fixture; it gives the picture tests a suite name by which they can be run or
// left out.
class EventScreens : public LobbyEvents {};

TEST_F(EventScreens, News) {
    game.login();
    openHub();
    game.capture("news-hub");
    game.pressText("关 闭");

    mainUi().CallEventPopUp();
    game.capture("event-prizes");
    game.pressPicture("pop_ui_event_btn_next.png");
    game.press(game.find<engine::EditBox>());
    game.type("MOON2345");
    game.capture("event-code");
    game.pressText("关 闭");

    auto* comment = mainUi().popUp<EventcommentLayer>(Slot::EventComment);
    // The bubbles are shown by hand here, and a tap then has to hide them.
    comment->setVisible(true);
    comment->visibleComment();
    game.capture("lobby-bubbles");
    game.tap(winCentre());
    EXPECT_FALSE(comment->isVisible());
}

TEST_F(EventScreens, Offers) {
    game.login({{item::TotalPlayCount, 7}});
    mainUi().CallTimeSalePopUp();
    game.capture("time-sale");
    game.pressText("取 消");

    openReview();
    game.pressPicture("checkbox_box_01.png");
    game.capture("review-offer");
}

TEST_F(EventScreens, Rewards) {
    game.login({{item::TotalPlayCount, 6}});
    openCheckIn(7, item::StartFever);
    // Seven stamps at 0.3 s each take 2.1 s, so they are all in place for the picture.
    game.run(3);
    game.capture("check-in");
    game.pressPicture("pop_checklist_btn_02.png");
    game.capture("check-in-reward");
    game.run(2);

    mainUi().callPlayEvent();
    game.run(1.62f);
    game.capture("play-reward-reels");
    game.await("the prize", [this] { return game.heard("sound/slot_selected_01.mp3"); });
    // Falls inside the time the prize stays on show after the sound.
    game.run(0.6f);
    game.capture("play-reward-prize");
    game.run(2);

    returnFromRun(9);
    game.capture("play-count-event");
}

} // namespace
} // namespace jolvak
