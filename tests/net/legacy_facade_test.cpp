/*
 * Drives the older facade against a mocked lobby and checks which screens it opens, what it
 * changes in the inventory and what it sends. Most tests put a product and its row in place with
 * offer(), set the expectations, and then report a grant through Send_PointShopResult. The
 * catalogues and the inventory are reached through global accessors, so the test, the facade and
 * the stage all work on the same rows. The last tests turn to the traffic itself: the packets
 * recorded, and the replies of a peer applied through WaitingLayer.
 */
#include "net/legacy/legacy_facade.h"
#include "net/legacy/waiting_layer.h"
#include "state/dao.h"
#include "state/network/brisk.h"
#include "tests/support/server/soap_peer.h"
#include "tests/support/stages/client_stage.h"

namespace jolvak {
namespace {

using testing::_;
using testing::ElementsAre;
using testing::Return;

class OlderFacade : public testing::Test {
protected:
    // The balance that the charges are measured against: a grant priced 300 leaves 700, and one
    // that changes nothing leaves 1000.
    OlderFacade() { inventory().find(item::Coins)->nItemCount = 1000; }

    /// Makes sure that the product and its row exist.
    static VeltraItemDTO& offer(int code, int type, int price = 0) {
        VeltraPointItemDTO* product = VeltraPointItemDTO::create();
        product->nProductID = code;
        product->nProductPrice = price;
        catalogues().add(product);
        if (!inventory().find(code)) {
            VeltraItemDTO* row = VeltraItemDTO::create();
            row->nItemID = code;
            row->nItemType = type;
            inventory().add(row);
        }
        // Refers to the row inside the inventory, so a test can set its attributes and watch its
        // count change.
        return *inventory().find(code);
    }

    // Lets one test run several steps on the same mock: unmet expectations fail here, and the next
    // step starts with none. Defaults set with ON_CALL stay in force.
    void verify() { testing::Mock::VerifyAndClearExpectations(&lobby); }

    // Must be declared before the lobby reference, which is bound from it.
    rig::ClientStage stage;
    rig::MockLobby& lobby = *stage.lobby;
    LegacyFacade& facade = legacyFacade();
};

TEST_F(OlderFacade, AGrantIsChargedInCoinsAndStored) {
    // The row may exist already with some count, so the grant is checked as one more than before.
    const int before = offer(item::Shield, item_type::RunItem, 300).nItemCount;
    EXPECT_CALL(lobby, UpdateUserData());
    facade.Send_PointShopResult(item::Shield);

    // Reads the inventory back from storage, so the checks below cover what was saved and not just
    // what is in memory.
    stage.reloadInventory();
    EXPECT_EQ(inventory().count(item::Shield), before + 1);
    EXPECT_EQ(inventory().count(item::Coins), 700);
}

TEST_F(OlderFacade, AProductWithoutARowChangesNothing) {
    // The product is in the catalogue, so what is tested is the lack of a row alone.
    ASSERT_TRUE(catalogues().pointItemDict.find(item::CoupleCharmPacks.first));
    EXPECT_CALL(lobby, UpdateUserData());
    facade.Send_PointShopResult(item::CoupleCharmPacks.first);
    verify();

    // With the run's set-up and the confirmation both open, the confirmation is closed instead of
    // the user data being refreshed.
    ON_CALL(lobby, isRunSetUpOpen()).WillByDefault(Return(true));
    ON_CALL(lobby, isConfirmOpen()).WillByDefault(Return(true));
    EXPECT_CALL(lobby, destoryConfirmPopUp());
    facade.Send_PointShopResult(item::CoupleCharmPacks.first);
    EXPECT_EQ(inventory().count(item::Coins), 1000);
}

TEST_F(OlderFacade, EachRewardOpensItsScreen) {
    // Verifies after each grant, so every expectation has to be set just before its own grant and
    // cannot be met by a later one.
    const auto grant = [&](int code, int type) {
        offer(code, type);
        facade.Send_PointShopResult(code);
        verify();
    };
    // The notice for the first invitation reward carries this total.
    inventory().find(item::TotalInviteCount)->nItemCount = 20;
    EXPECT_CALL(lobby, callAlarmPopUp(Notice::InvitationReward, 20));
    grant(item::IsInvite20, item_type::Mark);
    EXPECT_CALL(lobby, callAlarmPopUp(Notice::InvitationHero, 3));
    grant(item::IsInvite40, item_type::Mark);
    EXPECT_CALL(lobby, callPlayEvent());
    grant(item::PlayReward369, item_type::Flag);
    EXPECT_CALL(lobby, callCheckInLayer());
    grant(item::ContinueCheckInCount, item_type::TotalCounter);
    EXPECT_CALL(lobby, openRandomBox());
    grant(item::RandomBox, item_type::RunItem);
    EXPECT_CALL(lobby, onPetDrawn());
    grant(2005, item_type::Pet);
    EXPECT_CALL(lobby, setAchieveComplete());
    grant(3002, item_type::Achievement);
    EXPECT_CALL(lobby, createMission(4023));
    EXPECT_CALL(lobby, UpdateUserData());
    grant(4023, item_type::MissionComplete);
    EXPECT_CALL(lobby, destoryConfirmPopUp());
    // A couple charm only closes the confirmation, unlike the mission before it, which also
    // refreshes the user data.
    EXPECT_CALL(lobby, UpdateUserData()).Times(0);
    grant(501, item_type::CoupleCharm);
}

TEST_F(OlderFacade, GiftsEarnPointsUntilTheDailyLimit) {
    offer(item::DailySendGiftCount, item_type::DailyCounter);
    VeltraItemDTO& earning = offer(616, item_type::FriendshipEarning);
    // Each grant adds one to the day's gifts. With 2 here, the first gift earns a point without a
    // notice; the second is announced, earns nothing and leaves the count at 1.
    earning.nItemAttr = 2;
    // Names the friend before the gift is granted.
    facade.Send_ShopResult("friend", "{T=7}", 30);

    EXPECT_CALL(lobby, callAlarmPopUp(_, _)).Times(0);
    facade.Send_PointShopResult(item::DailySendGiftCount);
    EXPECT_EQ(earning.nItemCount, 1);
    verify();

    EXPECT_CALL(lobby, destoryConfirmPopUp());
    EXPECT_CALL(lobby, callAlarmPopUp(Notice::GiftSent, 1));
    facade.Send_PointShopResult(item::DailySendGiftCount);
    EXPECT_EQ(earning.nItemCount, 1);
}

TEST_F(OlderFacade, FriendshipPointsAnnounceTheLastSocialRequest) {
    offer(item::FriendshipPoints, item_type::Friendship);
    facade.Send_UserFriendRequestDatas("friend", SocialRequest::Invitation);
    // One for each of the three grants in this test, whether or not a notice follows.
    EXPECT_CALL(lobby, destoryConfirmPopUp()).Times(3);
    // Expected once although two grants follow: the first uses up the remembered invitation, and
    // the second has nothing left to announce.
    EXPECT_CALL(lobby, callAlarmPopUp(Notice::FriendInvited, 1));
    facade.Send_PointShopResult(item::FriendshipPoints);
    facade.Send_PointShopResult(item::FriendshipPoints);

    facade.Send_MessageData(SocialRequest::Charm, "friend", 400, 400, 0, 1, "{T=1}", 1);
    // The number in the charm notice comes from the lobby, so this 4 must reappear in the call
    // below.
    ON_CALL(lobby, noticeValue()).WillByDefault(Return(4));
    EXPECT_CALL(lobby, destoryAlarmPopUp(_));
    EXPECT_CALL(lobby, callAlarmPopUp(Notice::CharmSent, 4));
    facade.Send_PointShopResult(item::FriendshipPoints);
}

TEST_F(OlderFacade, RequestsBlockNothingAndNeedAnAuthIdToEndAnAccount) {
    const rig::SentPackets sent;
    Brisk::_Set_AuthID("A");
    LegacyFacade::Send_RankInfo(3, 1, 1, 99);
    // The position is counted from 1 in the call and from 0 in the packet: the third argument, 1,
    // is sent as pos=0.
    EXPECT_THAT(sent.of("ranksinfo"), ElementsAre("authid=A category=3 type=1 pos=0 count=99"));
    EXPECT_FALSE(stage.layer->isVisible());

    Brisk::_Set_AuthID("");
    LegacyFacade::Send_LogOut();
    LegacyFacade::Send_UserData("null", "null");
    LegacyFacade::Send_UserDropOut();
    EXPECT_EQ(sent.methods(), "ranksinfo");
    // One box for each of the three calls, while the list of methods still holds just the ranking
    // request.
    EXPECT_EQ(stage.messageBoxes.size(), 3u);
}

TEST_F(OlderFacade, AsALayerItAppliesRepliesAndTellsTheLobby) {
    stage.add(WaitingLayer::create());
    rig::SoapPeer peer;
    // Three rows in one reply: a balance, a hero that brings the unlock notice, and a row with no
    // count, which must not stop the others from being applied.
    peer.answer("itemsdata", "",
                "<item ITEM_ID='200' ITEM_CNT='5'/><item ITEM_ID='1004' ITEM_CNT='1'/><item ITEM_ID='9'/>");
    // Answers only the request that names the friend, with a different count under the same item
    // code.
    peer.answer("itemsinfo", "authseq='friend'", "<item ITEM_ID='200' ITEM_CNT='77'/>");
    EXPECT_CALL(lobby, callAlarmPopUp(Notice::HeroUnlocked, 1004));
    EXPECT_CALL(lobby, UpdateUserData());

    WaitingLayer::Send_ItemsData(item_type::Hero, 1004, 1, 1, ItemOperation::Set);
    WaitingLayer::Send_ItemInfo("friend", item_type::Coins);
    // A friend's items go into a dictionary of their own, so the 77 coins there must leave the
    // player's 5 alone.
    const ItemDict& friendItems = DAO::getInstance()->friends.friendItemDict;
    // Waits for the second request's result; the player's own reply is expected to have been
    // applied by then.
    ASSERT_TRUE(stage.runUntil([&] { return friendItems.count(item::Coins) == 77; }));
    EXPECT_EQ(inventory().count(item::Coins), 5);
}

} // namespace
} // namespace jolvak
