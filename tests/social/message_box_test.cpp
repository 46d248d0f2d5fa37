/*
 * Drives the message box in a running game against a test server and checks its rows, requests and
 * pop-ups. Gift rows come from posts put on the server account before login, while race and friend
 * messages are built straight in the client state. Taps are aimed at row slots, and results are
 * read from the screen, the shared DAO state, the recorded requests and the server account. The
 * helpers need an open box, so a test starts with loginWithGifts.
 */
#include "lobby/main_ui_layer.h"
#include "lobby/set_up/couple_race_pop_up_layer.h"
#include "social/messages/couple_race_messages.h"
#include "social/messages/couple_race_result_layer.h"
#include "social/messages/invite_message.h"
#include "social/messages/invite_recommend_friend_layer.h"
#include "social/messages/message_alert_layer.h"
#include "state/dao.h"
#include "tests/support/game.h"
#include "tests/support/server/soap_peer.h"
#include "ui/layout.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

namespace jolvak {
namespace {

constexpr std::string_view kReceivePath = "Post/ReceivePost";
constexpr std::string_view kGiftButton = "pop_ui_messege_btn_04.png";

// Hands out the live mailbox, so a test that edits a message or clears a list changes what the box
// reads when it next builds its rows.
Mailbox& mailbox() {
    return DAO::getInstance()->mailbox;
}

class MessageBox : public testing::Test {
protected:
    // Post n holds 10 * n gold and the player starts with 0, so a total tells which gifts were
    // paid: with two posts, 20 means the second alone and 30 means both.
    void loginWithGifts(int gifts) {
        game.backend.edit(game.host.deviceId, [gifts](server::Account& player) {
            player.posts.clear();
            for (int number = 1; number <= gifts; ++number)
                player.posts[number] = {item::Gold, 10 * number};
        });
        game.login({{item::Gold, 0}});
        open();
    }
    void open() { game.pressPicture("main_ui_btn_02.png"); }
    MessageAlertLayer& box() { return *game.find<MessageAlertLayer>(); }

    /// The receive button of the row in that slot.
    Vec2 buttonAt(float slot) {
        const Rect clip = box().getClipingRect();
        // Slot 0 is the top row, and the half aims at a row's middle. Slots are places in the
        // window, not message numbers: after a scroll the same slot holds another row, and -1 lies
        // above the window.
        return {clip.maxX() - 80, clip.maxY() - (slot + 0.5f) * MessageRow::kSize.height};
    }
    void receive(float slot) {
        game.tap(buttonAt(slot));
        game.settle();
    }

    /// Between the player and "小灯笼", on the game friends' tab.
    VeltraMessageDTO* post(MessageKind kind, bool playerIsFirst, const std::string& time = "2014-03-02 11:00:00") {
        const std::string own = game.account().userId;
        VeltraMessageDTO* message = VeltraMessageDTO::create();
        message->bodyT = kind;
        message->strAuthKey = fmt::format("key-{}", mailbox().friendMessageList.size());
        message->strAuthSeq = "other";
        message->strRegTime = time;
        message->nItemAttr = 3;
        // The doubled braces come out as single ones, giving "{T=...}". The F fields describe one
        // player and the L fields the other; playerIsFirst decides which group carries the
        // player's own id, so the partner must be read from the opposite one.
        message->strMsgText =
            fmt::format("{{T={},{},S=128450,D=12,M=0,C=240900,KEY=k,ID=other}}", static_cast<int>(kind),
                        playerIsFirst ? fmt::format("F={},FN=Me,FP=1,L=other,LN=小灯笼,LP=6", own)
                                      : fmt::format("F=other,FN=小灯笼,FP=14,L={},LN=Me,LP=1", own));
        // The default message time is 11:00, so a message is one hour old by this clock.
        DAO::getInstance()->account.serverTimeText = "2014-03-02 12:00:00";
        mailbox().friendMessageList.emplace_back(message);
        box().selectMessageList(MessageTab::GameFriends);
        return message;
    }

    // Each value goes into nItemCount, which for codes such as PlayHero carries another item code
    // instead of an amount.
    static void knowOtherPlayer(const std::map<int, int>& counts) {
        for (const auto& [code, count] : counts) {
            VeltraItemDTO* row = VeltraItemDTO::create();
            row->nItemCount = count;
            DAO::getInstance()->friends.friendItemDict.set(code, row);
        }
    }

    rig::Game game;
};

TEST_F(MessageBox, AGiftIsReceivedOnce) {
    loginWithGifts(2);
    // The 20 gold expected below is gift 2 alone, so this button must not pay gift 1 as well.
    game.pressText("全部接收");
    receive(1);
    receive(1);
    EXPECT_EQ(game.count(item::Gold), 20);

    game.pressText("确 认");
    ASSERT_FALSE(game.find<MessageAlertLayer>());
    open();
    EXPECT_EQ(game.findPicture(kGiftButton)->getColor(), kGreyedOut);
    receive(1);
    // Three taps on this gift make one request, since it stays received when the box is closed and
    // opened again.
    EXPECT_EQ(game.backend.requests(kReceivePath).size(), 1u);

    game.restart();
    open();
    // Whatever slot 1 shows after the restart, gift 2 must not pay again. Gift 1 is still open,
    // and 20 + 10 makes the 30 expected in both the client and the account.
    receive(1);
    receive(0);
    EXPECT_EQ(game.count(item::Gold), 30);
    EXPECT_EQ(game.account().count(item::Gold), 30);
}

TEST_F(MessageBox, AGiftCanBeAskedForAgainAfterAFailure) {
    loginWithGifts(1);
    game.backend.fail(std::string(kReceivePath), rig::Fault::Http500);
    receive(0);
    EXPECT_EQ(game.findPicture(kGiftButton)->getColor(), engine::kWhite);
    game.backend.mend();
    receive(0);
    EXPECT_EQ(game.count(item::Gold), 10);
}

TEST_F(MessageBox, OnlyAGoldGiftIsClaimed) {
    loginWithGifts(1);
    // This changes the client's copy alone. The server still holds a gold post, so an empty
    // request list shows that the client itself declines to claim.
    mailbox().giftMessageList[0]->bodyT = MessageKind::Demand;
    mailbox().giftMessageList[0]->strMsgText = "{T=8}";
    box().callMessageList();
    EXPECT_TRUE(game.findText("운영자正追讨礼物."));
    receive(0);
    EXPECT_TRUE(game.backend.requests(kReceivePath).empty());
}

TEST_F(MessageBox, ADragFromAButtonReleasesItAndTheListSnapsBackWhereverItEnds) {
    loginWithGifts(6);
    // Four rows of 98 are 392 points, but six rows make 588, and less 436 that leaves 152 to
    // scroll. The finger therefore pulls the list past its end and also leaves the window.
    game.drag(buttonAt(3), buttonAt(-1), 0.4f);
    game.settle();
    EXPECT_FLOAT_EQ(box().getList()->getScroll(), 6 * 98 - 436);
    EXPECT_FALSE(game.find([](Node& node) {
        const auto* button = dynamic_cast<Button*>(&node);
        return button && button->getIsClick();
    }));
    EXPECT_TRUE(game.backend.requests(kReceivePath).empty());

    // One press pays 60, the worth of post 6, so the button found here is the last row's.
    game.pressPicture(kGiftButton);
    EXPECT_EQ(game.count(item::Gold), 60);
}

TEST_F(MessageBox, ARaceRequestCountsDownADayAndCanBeAcceptedAfterIt) {
    loginWithGifts(0);
    post(MessageKind::CoupleRequest, false);
    EXPECT_TRUE(game.findText("对小灯笼发送了情侣比赛申请.") && game.findText("23:00:00"));
    game.run(1.1f);
    EXPECT_TRUE(game.findText("22:59:59"));

    mailbox().friendMessageList.clear();
    post(MessageKind::CoupleRequest, false, "2014-03-01 12:00:00");
    // Exactly 24 hours have passed. The whole string is compared because a running countdown such
    // as 23:00:00 also contains 00:00.
    EXPECT_EQ(game.findText("00:00")->getString(), "00:00");
    game.pressText("준비하기");
    EXPECT_TRUE(game.find<coupleRacePopUpLayer>());
}

TEST_F(MessageBox, AResultNamesThePartnerAndOnlyConfirmingItForgetsAStrangersItems) {
    loginWithGifts(0);
    knowOtherPlayer({{item::PlayHero, 1002}});
    // A reference to the live dictionary, so it shows that leaving with back keeps the items and
    // confirming empties them.
    const ItemDict& known = DAO::getInstance()->friends.friendItemDict;
    post(MessageKind::CoupleResult, true);
    EXPECT_TRUE(game.findText("完成了与小灯笼的情侣比赛."));

    receive(0);
    EXPECT_TRUE(game.findText("小灯笼 님이 뽑은 커플선물") && game.findText("240,900"));
    game.pressBack();
    game.settle();
    EXPECT_FALSE(game.find<CoupleRaceResultLayer>());
    EXPECT_FALSE(known.empty());

    receive(0);
    game.pressText("确认");
    EXPECT_FALSE(game.find<CoupleRaceResultLayer>());
    EXPECT_TRUE(known.empty());
}

TEST_F(MessageBox, AResultIsAcknowledgedUntilAReplyMarksIt) {
    loginWithGifts(0);
    VeltraMessageDTO* result = post(MessageKind::CoupleResult, false);
    const int coins = game.count(item::Coins);
    const rig::SentPackets sent;
    receive(0);
    game.pressBack();
    game.settle();
    EXPECT_EQ(sent.of("messageresults").size(), 1u);
    EXPECT_EQ(result->nActive, 1);

    // Opening the result sends the packet, but the message stays active until this reply.
    // Afterwards it can still be opened, without a second packet or any coins.
    game.find<CoupleRaceResultMessage>()->responseMessage(result);
    EXPECT_EQ(result->nActive, 0);
    receive(0);
    EXPECT_TRUE(game.find<CoupleRaceResultLayer>());
    EXPECT_EQ(sent.of("messageresults").size(), 1u);
    EXPECT_EQ(game.count(item::Coins), coins);
}

TEST_F(MessageBox, AnAcceptedFriendRequestIsMarkedByTheReply) {
    loginWithGifts(0);
    VeltraMessageDTO* request = post(MessageKind::FriendRequest, true);
    EXPECT_TRUE(game.findText("小灯笼邀请好友."));
    game.find<InviteMessage>()->responseMessage(request);
    EXPECT_EQ(request->nActive, 1);

    game.pressText("승락");
    game.find<InviteMessage>()->responseMessage(request);
    EXPECT_EQ(request->nActive, 0);

    // Emptied first, so that a second press on an accepted request would show up here if it stored
    // the message again.
    mailbox().receiveMessage = nullptr;
    game.pressText("승락");
    EXPECT_FALSE(mailbox().receiveMessage);
}

TEST_F(MessageBox, TheProfileTakesItemCodesAndOnlyInvitingRaisesTheNotice) {
    loginWithGifts(0);
    const VeltraMessageDTO* request = post(MessageKind::FriendRequest, false);
    knowOtherPlayer({{item::PlayHero, 1004}, {item::PlayPet, 2011}, {item::ProfileImage, 99}});

    box().callInviteGameFriendPopUp(request);
    EXPECT_TRUE(game.findPicture("character_ui_cha_04.png") && game.findPicture("pet_11_01.png"));
    EXPECT_EQ(game.findText("小灯笼")->getString(), "小灯笼");
    game.pressText("确 认");
    EXPECT_FALSE(game.find<InviteRecommendFriendLayer>() || mainUi().noticeValue());

    box().callInviteGameFriendPopUp(request);
    game.pressText("초대하기");
    EXPECT_FALSE(game.find<InviteRecommendFriendLayer>());
    EXPECT_TRUE(game.findText("已进行朋友申请."));
}

using MessageScreens = MessageBox;

TEST_F(MessageScreens, Gifts) {
    loginWithGifts(5);
    receive(1);
    game.capture("messages-gifts");
}

TEST_F(MessageScreens, Friends) {
    loginWithGifts(0);
    const VeltraMessageDTO* request = post(MessageKind::FriendRequest, false);
    post(MessageKind::CoupleRequest, false);
    post(MessageKind::CoupleResult, true);
    game.capture("messages-friends");

    // Slot 2 holds the third message posted, the race result.
    receive(2);
    game.capture("messages-race-result");
    game.pressBack();

    knowOtherPlayer({{item::PlayHero, 1004},
                     {item::PlayPet, 2011},
                     {item::ProfileImage, 14},
                     {item::MaxSingleScore, 128450},
                     {item::MaxCoupleScore, 240900}});
    box().callInviteGameFriendPopUp(request);
    game.capture("messages-profile");
}

} // namespace
} // namespace jolvak
