/*
 * Checks the friend lists of the partner picker and the invitation page, whose rows are reused
 * while scrolling. The fixture logs in and adds the same numbered friends as messenger friends and
 * as game friends, and tests then open a page, scroll and touch rows by their text or place. What
 * counts is that marks and choices belong to the friend and not to the row on screen, and that the
 * choice reaches the run data or the outgoing message.
 */
#include "host/picture_sprites.h"
#include "lobby/main_ui_layer.h"
#include "social/friends/friend_select_layer.h"
#include "social/friends/invite_lists.h"
#include "social/friends/invite_pop_up_layer.h"
#include "social/friends/partner_lists.h"
#include "state/dao.h"
#include "store/item_changes.h"
#include "tests/support/game.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

namespace jolvak {
namespace {

// More than fit in the window, so later friends can be reached only by scrolling.
constexpr int kFriends = 25;

class FriendLists : public testing::Test {
protected:
    FriendLists() {
        game.login();
        DAO& dao = *DAO::getInstance();
        for (int index = 0; index < kFriends; ++index) {
            const std::string id = fmt::format("id-{}", index);
            const std::string name = fmt::format("朋友{:02}", index);
            dao.addKakaoFriendArray(KakaoDTO::create(game.backend.url() + "no-picture", name, id));

            VeltraUserDTO* user = VeltraUserDTO::create();
            // The auth id and login id are made equal, and match the id of the messenger friend
            // added above.
            user->strAuthSeq = user->strLoginID = id;
            user->strNickName = name;
            dao.friends.friendRowList.emplace_back(user);
        }
    }

    void openPicker() {
        mainUi().changeRanking(false);
        game.pressPicture("main_ui_btn_ready_02.png");
        game.pressPicture("shop_ui_map_btn_start_02.png");
    }
    void openInvitations() {
        mainUi().changeLayer(Page::Invitations);
        game.settle();
    }

    void scroll(Rect window, float dy) {
        // The drag is centred on the window, so it stays inside as long as dy is less than the
        // window's height. A positive dy brings up later rows.
        const Vec2 from = window.centre() - Vec2(0, dy / 2);
        game.drag(from, from + Vec2(0, dy), 0.6f);
        game.settle();
    }
    // The text must be on screen, since the result of findText is used unchecked.
    Vec2 placeOf(std::string_view text) { return game.findText(text)->worldBoundingBox().centre(); }
    /// Whether the picture is shown level with the text.
    bool isBeside(std::string_view frameName, std::string_view text) {
        const Node* picture = game.findPicture(frameName);
        return picture && std::abs(picture->worldBoundingBox().centre().y - placeOf(text).y) < 5;
    }

    rig::Game game;
};

constexpr std::string_view kMark = "pop_ui_messege_bar_box.png";

TEST_F(FriendLists, ThePickersMarkFollowsTheChosenFriendIntoTheRun) {
    // The messenger's name for id-1 differs from the game's, and the picker is expected to show
    // the messenger's.
    DAO::getInstance()->messenger.kakaoAppFriendDict.set("id-1", KakaoDTO::create("", "小灯笼", "id-1"));
    openPicker();
    EXPECT_TRUE(isBeside(kMark, "朋友00"));
    game.pressText("小灯笼");
    EXPECT_TRUE(isBeside(kMark, "小灯笼"));

    const Rect window = game.find<FriendSelectLayer>()->getClipingRect();
    scroll(window, 400);
    // The chosen row has scrolled away, and the row object now showing another friend must not
    // keep its mark.
    EXPECT_FALSE(game.findPicture(kMark));
    scroll(window, 400);
    game.pressText("朋友11");
    game.tap(game.findText("게임시작"));
    game.run(0.25f);
    const GameData* run = DAO::getInstance()->getGameData();
    EXPECT_EQ(run->FriendType, FriendType::Messenger);
    EXPECT_EQ(run->raceMessage->strAuthSeq, "id-11");
}

TEST_F(FriendLists, ChangingThePickersTabForgetsThePartner) {
    openPicker();
    game.pressText("取 消");
    EXPECT_FALSE(game.find<FriendSelectLayer>());

    game.pressPicture("shop_ui_map_btn_start_02.png");
    game.pressText("朋友02");
    game.pressText("推 荐 朋 友");
    // The recommended tab has no rows, so nothing there can replace the earlier choice. The run
    // then starts with an empty partner id instead of that of 朋友02.
    EXPECT_FALSE(game.find<PartnerBar>());
    game.tap(game.findText("게임시작"));
    game.run(0.25f);
    const GameData* run = DAO::getInstance()->getGameData();
    EXPECT_EQ(run->FriendType, FriendType::Game);
    EXPECT_EQ(run->raceMessage->strAuthSeq, "");
}

TEST_F(FriendLists, TheInvitedFriendGetsTheMessageAndTheMark) {
    openInvitations();
    const Rect window = game.find<invitePopUpLayer>()->getClipingRect();
    scroll(window, 400);
    scroll(window, 400);
    // Touches the button near the row's right end, at the height of the friend's name.
    game.tap({window.maxX() - 36, placeOf("朋友12").y});
    game.settle();
    game.pressText("确 认");
    const auto messages = game.host.callsOf("Kakao_Message");
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0][0], "id-12");

    mainUi().destoryConfirmPopUp();
    // The count is set before the invitation completes, because the number picture shown
    // afterwards is chosen from it.
    setItemCount(item::TotalInviteCount, 7);
    mainUi().sendInviteComplete();
    EXPECT_TRUE(isBeside("pop_ui_friend_btn_02.png", "朋友12"));
    EXPECT_TRUE(game.findPicture("pop_ui_friend_countnum_7.png"));

    game.pressText("推 荐 朋 友");
    // Completing an invitation while the other tab is open must not bring the rows or the number
    // back.
    mainUi().sendInviteComplete();
    EXPECT_FALSE(game.find<InviteBar>() || game.findPicture("pop_ui_friend_countnum_7.png"));
    game.pressText("确 认");
    EXPECT_FALSE(game.find<invitePopUpLayer>());
}

TEST_F(FriendLists, ARecycledRowLetsGoOfItsLastDownload) {
    openInvitations();
    // Holds its own reference, so the old sprite outlives its removal and can still be asked for
    // its parent.
    const Ref<KakaoImageSprite> earlier = game.find<KakaoImageSprite>();
    const auto& friends = DAO::getInstance()->getKakaoFriendArray();
    game.find<InViteFriendBar>()->setBarData({friends.begin(), friends.end()}, 20);
    EXPECT_FALSE(earlier->getParent());
}

TEST_F(FriendLists, RecommendedRowsHandOnTheirPlayer) {
    VeltraRankDTO* stranger = VeltraRankDTO::create();
    stranger->strUserID = "id-77";
    stranger->strUserName = "小灯笼";
    const BarData data{nullptr, stranger};

    // No source yields such rows, so they get their record and their touches by hand.
    const auto fillAndTap = [&](Bar* row, Vec2 point) {
        game.scene().addChildAt(row, {480, 320});
        row->setBarData(data, 1);
        row->setTouchEnabled(true);
        EXPECT_TRUE(game.findText("小灯笼"));
        game.tap(row->getPosition() + point);
        // Removed before the next row is tried, so the name found then can only come from that
        // row.
        row->removeFromParent();
    };

    std::string chosen;
    // The list is kept alive to read the selected index later. Its callback receives a user
    // record, so the row has to carry the ranking record's strUserID over into strAuthSeq.
    const Ref<PartnerList> list =
        GameFriendSelectLayer::create(Rect(), [&](const VeltraUserDTO* user) { chosen = user->strAuthSeq; });
    fillAndTap(RecommendBar::create(list), {});
    EXPECT_EQ(chosen, "id-77");
    EXPECT_EQ(list->getSelectIndex(), 1);

    int asked = 0;
    // This row answers to a point 144 to the right of its position, not to its middle.
    fillAndTap(InViteRecommendFriendBar::create([&](int index) { asked = index; }), {144, 0});
    EXPECT_EQ(asked, 1);
}

using FriendScreens = FriendLists;

TEST_F(FriendScreens, PartnerPicker) {
    openPicker();
    game.pressText("朋友01");
    game.capture("partner-picker");
}

TEST_F(FriendScreens, Invitations) {
    // Two digits, so the picture shows how the number is laid out beyond 9.
    setItemCount(item::TotalInviteCount, 12);
    openInvitations();
    mainUi().sendInviteComplete();
    game.capture("invitations");
    game.pressText("推 荐 朋 友");
    game.capture("invitations-recommended");
}

} // namespace
} // namespace jolvak
