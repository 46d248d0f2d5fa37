/*
 * Plays through the lobby's shops for gold, coins and charms, the friendship shop and two offers,
 * by pressing what a player would press. Gold is bought through the host and credited when the
 * host completes the purchase; coins and charms are paid for in gold at the server. Balances are
 * therefore compared on both sides, in the client's inventory and in the server's account. Several
 * tests stop the server midway to show that nothing is lost, doubled or half done. The last two go
 * through the same screens to capture pictures of them.
 */
#include "lobby/cash/cash_shop_lists.h"
#include "lobby/cash/charging_pop_up_layer.h"
#include "lobby/cash/friend_shop_pop_up_layer.h"
#include "lobby/cash/newbie_package_pop_up.h"
#include "lobby/cash/pop_up_cash_shop.h"
#include "lobby/main_ui_layer.h"
#include "state/dao.h"
#include "store/item_changes.h"
#include "tests/support/game.h"
#include "ui/dialogs/alarm_dialog_box.h"
#include "ui/dialogs/confirm_dialog_box.h"
#include "ui/dialogs/subjects.h"
#include "ui/panels/top_bar.h"

#include <gtest/gtest.h>

namespace jolvak {
namespace {

constexpr std::string_view kBuy = "购 买";
constexpr std::string_view kOk = "确 认";

class CashShop : public testing::Test {
protected:
    void openShop(int currency) { game.press(game.find<TopBar>()->getPlusButton(currency)); }
    // Dereferences what it finds, so a shop with a list must be open.
    CashShopList& list() const { return *game.find<CashShopList>(); }
    // Positions count from 0, so in the gold shop position 2 is pack 303. The cell must be pressed
    // first, because the buy button acts on the selected pack.
    void buy(int position) {
        game.press(list().getCell(position));
        game.pressText(kBuy);
        game.pressText(kOk);
    }
    // Settling lets the closed layer go before the next search of the screen.
    void pressBack() {
        game.pressBack();
        game.settle();
    }
    // Checks the client's count and the server's, since a purchase that one side missed would show
    // in one of them only.
    void expectBalances(const std::map<int, int>& balances) {
        for (const auto& [code, amount] : balances) {
            EXPECT_EQ(game.count(code), amount) << code;
            EXPECT_EQ(game.account().count(code), amount) << code;
        }
    }

    rig::Game game;
};

TEST_F(CashShop, SellsGoldThroughTheHostAndCoinsAndCharmsForGold) {
    game.login({{item::Gold, 20}, {item::Coins, 0}, {item::SingleCharms, 5}});
    openShop(item::Gold);
    buy(2);
    EXPECT_EQ(game.host.callsOf("callPurchase"), (std::vector<rig::ScriptedHost::Arguments>{{"303", "100", "5"}}));
    // Asking the host to buy credits nothing yet; the 100 come when it reports the purchase
    // complete.
    EXPECT_EQ(game.count(item::Gold), 20);
    game.host.completePurchases();
    game.settle();
    EXPECT_EQ(game.count(item::Gold), 120);

    game.pressText("铜币");
    buy(1);
    game.pressText("符籍");
    buy(1);
    // The two purchases together use up the 120 gold, and the 10 charms are added to the 5 already
    // there.
    const std::map<int, int> balances{{item::Gold, 0}, {item::Coins, 2000}, {item::SingleCharms, 15}};
    expectBalances(balances);

    game.pressText("关 闭");
    EXPECT_FALSE(game.find<PopUpCashShop>());
    // After a restart the client has to get its balances anew, so this shows that they were
    // stored.
    game.restart();
    expectBalances(balances);
}

TEST_F(CashShop, TooLittleGoldOffersTheGoldPacks) {
    game.login({{item::Gold, 9}, {item::Coins, 0}, {item::SingleCharms, 5}});
    // Forgets the requests of the login, so that the check for none at the end covers the shop
    // alone.
    game.backend.forgetRequests();
    for (const int currency : {item::Coins, item::SingleCharms}) {
        openShop(currency);
        game.pressText(kBuy);
        EXPECT_TRUE(game.findText("金币不足"));
        // Confirming the notice leads on to the gold packs and closes the notice itself.
        game.pressText(kOk);
        EXPECT_TRUE(game.find<PopUpCashShopGold>());
        EXPECT_FALSE(game.find<alarmDialogBox>());
        pressBack();
    }
    EXPECT_TRUE(game.backend.requests().empty());
    expectBalances({{item::Gold, 9}, {item::Coins, 0}, {item::SingleCharms, 5}});
}

TEST_F(CashShop, WithTheServerDownNothingChangesAndTheShopGoesOn) {
    game.login({{item::Gold, 50}, {item::Coins, 0}, {item::SingleCharms, 5}});
    openShop(item::Coins);
    game.backend.stop();
    // The order matters: the loop ends on the coins tab, so the purchase after the server's return
    // is one of coins.
    for (const std::string_view tab : {"符籍", "铜币"}) {
        game.pressText(tab);
        buy(0);
        EXPECT_FALSE(game.find<confirmDialogBox>()) << "the failure has closed the question";
    }
    game.backend.start();
    expectBalances({{item::Gold, 50}, {item::Coins, 0}, {item::SingleCharms, 5}});

    // The same shop, never closed, now sells: 50 gold become 1000 coins.
    buy(0);
    expectBalances({{item::Gold, 0}, {item::Coins, 1000}});
}

TEST_F(CashShop, GoldPaidForWhileTheServerIsDownArrivesOnce) {
    game.login({{item::Gold, 0}});
    openShop(item::Gold);
    buy(0);
    game.backend.stop();
    // The host has taken the money but the server cannot be told, so the gold must stay at 0 and
    // the purchase must be kept for later.
    game.host.completePurchases();
    game.run(1);
    EXPECT_EQ(game.count(item::Gold), 0);

    game.backend.start();
    game.await("the gold", [&] { return game.count(item::Gold) > 0; });
    // Waiting stops at the first gold seen. Settling gives a second credit time to turn up, which
    // would make 40 of the 20.
    game.settle();
    expectBalances({{item::Gold, 20}});
}

TEST_F(CashShop, BuyOffersThePackThatIsFramed) {
    game.login({{item::Gold, 500}});
    openShop(item::Coins);
    // The offer must name the pack at the framed position: position 4 among the coins is 205,
    // position 0 among the charms is 401.
    const auto expectOffer = [&](int position, int code) {
        EXPECT_EQ(list().getSelection(), position);
        game.pressText(kBuy);
        const std::string name = catalogues().pointItemDict.find(code)->strProductName;
        EXPECT_TRUE(game.findText(*subject::withGroupedAmounts(name))) << code;
        pressBack();
    };

    game.press(list().getCell(4));
    // Neither pressing the tab that is already open nor setting the same group again resets the
    // selection.
    game.pressText("铜币");
    expectOffer(4, 205);
    game.find<PopUpCashShop>()->changeItemGroup(CashGroup::Coins);
    expectOffer(4, 205);

    const Vec2 start = list().getCell(3)->worldBoundingBox().centre();
    game.drag(start, start + Vec2(0, 150), 0.1f);
    game.settle();
    // The list comes to rest 189.2 further on, more than the 150 of the drag, and scrolling leaves
    // the selection alone.
    EXPECT_NEAR(list().getCell(3)->worldBoundingBox().centre().y - start.y, 1.1 * 172, 0.01);
    expectOffer(4, 205);

    // A different group starts again from its first pack.
    game.pressText("符籍");
    expectOffer(0, 401);
}

TEST_F(CashShop, APackThatTheServerDoesNotSellCannotBeBought) {
    game.login();
    // The list keeps its positions although one pack is left on sale: position 2 raises no
    // question, and position 1, pack 302, still reaches the host.
    catalogues().replaceCashItems({VeltraCashItemDTO::create(302, 50, 3)});
    openShop(item::Gold);
    game.press(list().getCell(2));
    game.pressText(kBuy);
    EXPECT_FALSE(game.find<confirmDialogBox>());

    buy(1);
    EXPECT_EQ(game.host.callsOf("callPurchase").size(), 1);
}

TEST_F(CashShop, GiftModeHasNoTabsAndAsksAboutAGift) {
    game.login();
    openShop(item::Gold);
    game.find<PopUpCashShop>()->setPopup(true);
    EXPECT_FALSE(game.findText("符籍"));
    game.pressText(kBuy);
    EXPECT_TRUE(game.findText("선물하시겠습니까"));
}

TEST(FriendshipLevels, RiseEveryFiveThousandUpToFive) {
    // At 22500 four full steps of 5000 give level 5, and the 2500 left over are 50 percent of the
    // next. At 90000 the level stays at 5 and the percentage is 0, as there is nothing further to
    // reach.
    for (const auto& [experience, level, percent] :
         {std::tuple{0, 1, 0.0}, {4999, 1, 99.98}, {5000, 2, 0.0}, {22500, 5, 50.0}, {90000, 5, 0.0}}) {
        EXPECT_EQ(FriendshipLevel::of(experience).level, level) << experience;
        EXPECT_NEAR(FriendshipLevel::of(experience).percentToNext, percent, 0.001) << experience;
    }
}

using FriendShop = CashShop;

TEST_F(FriendShop, SellsWhatTheLevelOpensAndThePointsPayFor) {
    game.login();
    // One full step of 5000 makes level 2, so what stops the first attempt is the points, 199
    // against a price of 200.
    setItemCount(item::FriendshipExp, 5000);
    setItemCount(item::FriendshipPoints, 199);
    mainUi().CallFriendShopPopUp();
    game.pressPicture("shop_ui_btn_item_solo_01.png");
    game.pressPicture("shop_ui_btn_item_cash_01.png");
    game.pressPicture("pop_ui_lovestore_btn_01.png");
    EXPECT_TRUE(game.findText("友情积分不足"));

    setItemCount(item::FriendshipPoints, 200);
    // Setting the count does not redraw the shop, which goes on showing 199 until the notice is
    // closed.
    EXPECT_TRUE(game.findText("199"));
    pressBack();
    EXPECT_FALSE(game.findText("199"));
    game.pressPicture("pop_ui_lovestore_btn_01.png");
    EXPECT_TRUE(game.findText("单人符咒 1张"));
}

TEST_F(FriendShop, GuideCapsTodaysCountAndClosesBeforeTheShop) {
    game.login({{item::DailySendAmuletCount, 5}, {item::DailyBoastCount, 47}});
    // The daily limit is itself an inventory row, with the allowed number in its attribute, here
    // 3.
    VeltraItemDTO* limit = VeltraItemDTO::create();
    limit->nItemID = 612;
    limit->nItemAttr = 3;
    inventory().add(limit);
    mainUi().CallFriendShopPopUp();
    game.pressPicture("pop_ui_lovestore_btn_02.png");

    // Found by its colour, because a text as short as "3" could match other labels.
    const auto* usedUp = dynamic_cast<Label*>(game.find([](Node& node) {
        return node.getColor() == Color3{230, 10, 0};
    }));
    ASSERT_TRUE(usedUp);
    // Five were sent but the limit is 3, so the guide shows 3. The boasts, at 47, are shown as
    // they are.
    EXPECT_EQ(usedUp->getString(), "3");
    EXPECT_TRUE(game.findText("47"));

    // The shop's buy button lies under the guide, so pressing it must raise no notice.
    game.pressPicture("pop_ui_lovestore_btn_01.png");
    EXPECT_FALSE(game.find<alarmDialogBox>());
    game.pressText("关 闭");
    EXPECT_FALSE(game.findText("47"));
    ASSERT_TRUE(game.find<FriendShopPopUpLayer>());
    pressBack();
    EXPECT_FALSE(game.find<FriendShopPopUpLayer>());
}

TEST_F(CashShop, TheChargingNoticeAndTheNewbiePackageOnlyClose) {
    game.login({{item::Gold, 9000}, {item::Coins, 9000}, {item::TotalPlayCount, 5}});
    game.backend.forgetRequests();

    mainUi().CallChargingPopUp();
    // This button leaves the notice open; the one that closes it comes next.
    game.pressPicture("pop_ui_charge_btn_down_01.png");
    EXPECT_TRUE(game.find<ChargingPopUpLayer>());
    game.pressText("关 闭");
    EXPECT_FALSE(game.find<ChargingPopUpLayer>());

    // Buying and cancelling end alike: the package closes, with no request sent and no balance
    // changed.
    for (const std::string_view button : {kBuy, std::string_view("取 消")}) {
        mainUi().CallNewbiePopUp();
        ASSERT_TRUE(game.find<NewbiePackagePopUp>());
        game.pressText(button);
        EXPECT_FALSE(game.find<NewbiePackagePopUp>());
    }
    EXPECT_TRUE(game.backend.requests().empty());
    expectBalances({{item::Gold, 9000}, {item::Coins, 9000}});
}

using CashShopScreens = CashShop;

TEST_F(CashShopScreens, EveryGroup) {
    game.login({{item::Gold, 250}});
    for (const auto& [group, name] : {std::pair{CashGroup::Coins, "cash-shop-coins"},
                                      {CashGroup::Gold, "cash-shop-gold"},
                                      {CashGroup::SingleCharms, "cash-shop-charms"},
                                      {CashGroup::CoupleCharms, "cash-shop-couple-charms"}}) {
        mainUi().callPopUpCashShop(group, false);
        game.capture(name);
    }
    // The drag acts on the couple charms, the group that the loop opened last.
    game.drag(engine::winCentre(), engine::winCentre() + Vec2(0, 150), 0.1f);
    game.press(list().getCell(8));
    game.capture("cash-shop-scrolled");
}

TEST_F(CashShopScreens, FriendShopAndOffers) {
    game.login({{item::TotalPlayCount, 5}});
    // 13200 is two full steps and 3200 over: level 3, with 64 percent of the way to the next.
    setItemCount(item::FriendshipExp, 13200);
    setItemCount(item::FriendshipPoints, 1260);
    mainUi().CallFriendShopPopUp();
    game.capture("friend-shop");
    game.pressPicture("pop_ui_lovestore_btn_02.png");
    game.capture("friend-shop-guide");
    mainUi().DestoryFriendShopPopUp();

    mainUi().CallChargingPopUp();
    game.capture("charging");
    pressBack();
    mainUi().CallNewbiePopUp();
    game.capture("newbie-package");
}

} // namespace
} // namespace jolvak
