/*
 * Builds one sample shop from the shared widgets and checks how they share touches, lock during a
 * delayed action, scroll and react to balances. The fixture opens the shop in the lobby before
 * each test. Taps then travel through the shop to its buttons, tabs and grid, whose callbacks
 * record into `purchases` and `chosen`. Both tabs and cells write to `chosen`, so a test can tell
 * from it that neither reacted.
 */
#include "store/item_changes.h"
#include "tests/support/stages/client_stage.h"
#include "ui/layout.h"
#include "ui/lists/clipped_grid.h"
#include "ui/lists/game_item_sprite.h"
#include "ui/panels/tabbed_panel.h"
#include "ui/panels/top_bar.h"
#include "ui/price_check.h"
#include "ui/text/digit_numbers.h"
#include "ui/text/frame_names.h"

using namespace jolvak;
using testing::ElementsAre;

namespace {

constexpr std::string_view kClick = "sound/main_ui_touch_01.mp3";

/// Made of every shared piece, as a shop would be.
class SampleShop : public Creatable<SampleShop, Modal> {
public:
    bool init() {
        addBackdrop({67, 48, 127, 255});
        // The top bar gets the shop's own `buttons`, the group that the modal uses as well.
        topBar = addChild(TopBar::create(buttons));
        addTabs();
        addGrid();
        buyButton = addButton("购 买", {190, 86}, winCentre() + Vec2(128, -251), [this] { ++purchases; });
        addCloseButton({190, 86}, winCentre() + Vec2(-128, -251));
        return true;
    }
    void destoryPopUp() override { removeFromParent(); }

    using Modal::buttons;
    using Modal::yieldTouchesTo;

    TopBar* topBar = nullptr;
    TabbedPanel* tabs = nullptr;
    ClippedGrid* grid = nullptr;
    CaptionedButton* buyButton = nullptr;
    int purchases = 0;
    std::vector<int> chosen;

private:
    void addTabs() {
        const TabbedPanelLayout layout{{535, 387}, winCentre(), {118, 88}, winCentre() + Vec2(-127, 201), 126, 0.65f};
        tabs = passTouchesTo(addChild(TabbedPanel::create(layout, [this](int id) { chosen.push_back(id); })));
        tabs->addTab(item::Coins, "铜币");
        tabs->addTab(item::Gold, "金币");
        // Showing a tab from code does not call the callback, so `chosen` is still empty when a
        // test begins.
        tabs->showTab(item::Coins);
        // Added after the tabs, so that it lies over their panel.
        addPanel(this, "pop_ui_friend_box_09.png", {510, 365}, 36, winCentre());
    }

    void addGrid() {
        // The columns lie at -164, -9 and 146 from the centre and the rows at 98, -74 and -246.
        // The clip ends at -175, so the centres of the third row are hidden until the grid
        // scrolls.
        const GridLayout layout{.clip = {winCentre() - Vec2(247, 175), {494, 350}},
                                .firstCell = winCentre() + Vec2(-164, 98),
                                .pitch = {155, 172},
                                .scrollRange = 189};
        grid = passTouchesTo(addChild(ClippedGrid::create(layout, [this](int cell) { chosen.push_back(cell); })));
        // The tag's number is 200, 300 or 400 by the remainder: 103 % 3 is 1, which gives 300.
        // RelayAmulet alone is added as a disabled cell.
        for (int code = item::RunItems.first; code <= item::RunItems.last; ++code)
            addPriceTag(grid->addCell(itemFrame(code), code != item::RelayAmulet), priceTagFrame(code % 3 * 100 + 200),
                        1500);
        grid->setSlider(addChildAt(Slider::create(), winCentre() + Vec2(224, 0)));
    }
};

class ScreenPieces : public testing::Test, public rig::ClientStage {
protected:
    // The stage is a base class and so is built first, which is why `lobby` can already be used
    // here.
    SampleShop* shop = lobby->open(SampleShop::create());
};

TEST_F(ScreenPieces, ButtonLocksTheLobbyAndActsOnceAfterItsDelay) {
    EXPECT_CALL(*lobby, setIsTouch);
    const Rect box = shop->buyButton->worldBoundingBox();
    // Three points inside the left edge of a button 190 wide. At a scale of 0.8 the edge moves in
    // by 19, so the release falls outside the shrunken picture and must still count.
    const Vec2 nearEdge(box.minX() + 3, box.centre().y);
    touchDown(nearEdge);
    run(0.3f);
    EXPECT_FLOAT_EQ(shop->buyButton->getScale(), 0.8f);
    touchUp(nearEdge);
    // A second tap during the delay must be swallowed: one purchase and one click sound are
    // expected in the end.
    tap(shop->buyButton);
    EXPECT_EQ(shop->purchases, 0);
    run(0.5f);
    EXPECT_EQ(shop->purchases, 1);
    EXPECT_FLOAT_EQ(shop->buyButton->getScale(), 1);
    EXPECT_THAT(sounds, ElementsAre(kClick));
}

// Each attempt breaks one condition: press and release on different buttons, a hidden button, a
// covered one. The wait comes after all of them, so that a delayed purchase would show as well.
TEST_F(ScreenPieces, OnlyAPressAndReleaseOnOneShownUncoveredButtonCounts) {
    const Vec2 buy = shop->buyButton->worldBoundingBox().centre();
    const Vec2 close = findText("关 闭")->worldBoundingBox().centre();
    drag(buy, close);
    drag(close, buy);
    shop->buyButton->setVisible(false);
    tap(buy);
    shop->buyButton->setVisible(true);
    Layer* cover = shop->yieldTouchesTo(shop->addChild(Layer::create()));
    tap(buy);
    run(0.5f);
    EXPECT_EQ(shop->purchases, 0);
    EXPECT_FALSE(heard(kClick));

    cover->removeFromParent();
    tap(buy);
    run(0.5f);
    EXPECT_EQ(shop->purchases, 1);
}

TEST_F(ScreenPieces, StoppingADelayedActionFreesTheButtons) {
    tap(shop->buyButton);
    // Drops the waiting purchase. The lock must go with it, or the second tap would be ignored and
    // the count would stay 0.
    shop->stopAllActions();
    step();
    tap(shop->buyButton);
    run(0.5f);
    EXPECT_EQ(shop->purchases, 1);
}

TEST_F(ScreenPieces, TabChangesOnlyFromAnotherTabAndNotThroughThePanel) {
    // Twenty points above its position a tab is clear of the panel. The tap 35 points lower meets
    // the panel, which must not let it through.
    const auto top = [&](int id) { return shop->tabs->getTab(id)->getPosition() + Vec2(0, 20); };
    tap(top(item::Coins));
    tap(top(item::Gold) - Vec2(0, 35));
    EXPECT_TRUE(shop->chosen.empty());
    tap(top(item::Gold));
    EXPECT_THAT(shop->chosen, ElementsAre(item::Gold));
    EXPECT_EQ(shop->tabs->getTab(item::Gold), findPicture("ui_btn_box_04.png"));
}

TEST_F(ScreenPieces, GridSelectsWhatIsTappedInsideItsClipAndScrollsWithinItsRange) {
    ClippedGrid* grid = shop->grid;
    const auto centreOf = [&](int cell) { return grid->getCell(cell)->worldBoundingBox().centre(); };
    const Vec2 home = centreOf(0);
    tap(centreOf(4));                      // greyed out
    tap(centreOf(6) - Vec2(60, 0));        // below the clip
    drag(home, home - Vec2(0, 24), 0.03f); // a drag, although the grid cannot follow it
    EXPECT_TRUE(shop->chosen.empty());
    EXPECT_EQ(centreOf(0), home);

    // The finger moves 200 but the grid stops at its range of 189. The third row rises from -246
    // to -57 around the centre, which brings cell 8 inside the clip for the tap.
    drag(centreOf(3), centreOf(3) + Vec2(0, 200));
    EXPECT_EQ(centreOf(0), home + Vec2(0, 189));
    tap(centreOf(8));
    EXPECT_THAT(shop->chosen, ElementsAre(8));
    EXPECT_EQ(grid->getSelectionFrame()->worldBoundingBox().centre(), centreOf(8));
    EXPECT_FLOAT_EQ(findPicture("shop_ui_slidebar.png")->boundingBox().minY(), 0);
}

TEST_F(ScreenPieces, TopBarCountsDownBelowFiveCharmsAndOverflowsAbove) {
    // 299.9 seconds are cut to 299, shown as 04:59. Four charms show the countdown, five show
    // neither sign, and seven show the picture for the two above five.
    shop->topBar->setCountdown(CharmKind::Single, 299.9f);
    for (const int charms : {4, 5, 7}) {
        setItemCount(item::SingleCharms, charms);
        shop->topBar->refresh(CharmKind::Single);
        EXPECT_EQ(findText("04:59") != nullptr, charms == 4);
        EXPECT_EQ(findPicture("main_ui_charmnum_2.png") != nullptr, charms == 7);
    }

    shop->topBar->refresh(CharmKind::Couple);
    EXPECT_FALSE(findPicture("main_UI_top_charm_01.png"));
    EXPECT_CALL(*lobby, callPopUpCashShop(CashGroup::CoupleCharms, false));
    // The button is still looked up by the single charm's code, but after the refresh for couples
    // it must lead to the couple charms.
    tap(shop->topBar->getPlusButton(item::SingleCharms));
    run(0.3f);
}

TEST_F(ScreenPieces, ExactBalancePaysAndOneLessRaisesTheCurrencysNotice) {
    setItemCount(item::Gold, 50);
    // Expected exactly once, so the payment of 50 out of 50 may not raise it. The item's code 201
    // goes along with the notice.
    EXPECT_CALL(*lobby, callAlarmPopUp(Notice::NotEnoughGold, 201));
    EXPECT_TRUE(checkPrice(item::Gold, 50, 201));
    EXPECT_FALSE(checkPrice(item::Gold, 51, 201));
}

class ScreenPiecesScreens : public ScreenPieces {};

TEST_F(ScreenPiecesScreens, SampleShop) {
    setItemCount(item::Coins, 1'234'567);
    shop->topBar->refresh(CharmKind::Single);
    shop->topBar->setCountdown(CharmKind::Single, 288);
    shop->addChildAt(GameItemSprite::createWithSpriteFrameName(currencyFrame(item::Gold), 500, 0.15f, true, 12, true,
                                                               SaleType::Sale, 0.3f),
                     {110, 420});

    loadSheets({"FontFriendCountNumber", "FontGoldNumber", "FontRankingNumber", "FontShopGiveNumber"});
    Vec2 place(winSize().width - 110, 480);
    for (DigitNumber* number :
         std::initializer_list<DigitNumber*>{FontFriendCountNumber::create(), FontMainRankingNumber::create(),
                                             FontMainTopCharmCountNumber::create(), FontShopItemRewardNumber::create(),
                                             FontShopItemBuyNumber::create(), FontMainPlayerHiScoreNumber::create()}) {
        number->ViewNumberSprite(0, 10478);
        number->setAnchorPoint(kAnchorCentre);
        // The place moves before it is used, so the six numbers stand at heights from 430 down to
        // 180.
        shop->addChildAt(number, place -= Vec2(0, 50));
    }
    capture("shared-pieces");
}

} // namespace
