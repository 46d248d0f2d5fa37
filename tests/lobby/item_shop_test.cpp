/*
 * Buys and scrolls in the shop for items that are used in a run, which opens with the random box
 * selected. A common item is counted on a badge on its tile. A random box plays an opening first
 * and then credits a prize, which is either counted or, if it is a strong item, put in a slot that
 * holds one at a time. As elsewhere, purchases are checked in the client and in the server's
 * account after a restart.
 */
#include "lobby/items/item_view_layer.h"
#include "lobby/items/random_box.h"
#include "lobby/main_ui_layer.h"
#include "state/items/catalogues.h"
#include "state/util/text.h"
#include "tests/support/game.h"
#include "ui/text/frame_names.h"

#include <gtest/gtest.h>

namespace jolvak {
namespace {

constexpr const char* kPurchase = "Shop/PurchaseGameItem";

class ItemShop : public testing::Test {
protected:
    void open(const std::map<int, int>& items = {}) {
        game.login(items);
        game.pressPicture("main_ui_btn_ready_01.png");
    }
    // Cells follow the order of the item codes, so the position is the distance from the first run
    // item. The shop must be open, as the list is dereferenced.
    Node* tile(int code) const { return game.find<itemViewLayer>()->getCell(code - item::RunItems.first); }
    Vec2 placeOf(int code) const { return tile(code)->worldBoundingBox().centre(); }
    /// Empty while the badge is hidden.
    std::string badgeOf(int code) const {
        // The badge is the tile's last child, and its number is the badge's first child.
        const Node* badge = tile(code)->getChildren().back();
        return badge->isVisible() ? dynamic_cast<Label&>(*badge->getChildren().front()).getString() : "";
    }
    // Buys whatever is selected, so the random box must be. It returns while the gift box is still
    // opening, which lets the caller act during that time.
    void buyRandomBox() {
        game.pressText("购 买");
        game.tap(game.findText("确 认"));
        game.await("the gift box", [this] { return game.find<RandomBox>() != nullptr; });
    }

    rig::Game game;
};

TEST_F(ItemShop, BoughtItemIsCountedAndSurvivesARestart) {
    open({{item::Coins, 800}});
    game.press(tile(item::Shield));
    EXPECT_TRUE(game.findText("守护盾牌"));
    EXPECT_EQ(badgeOf(item::Shield), "");
    // The 800 coins pay for exactly two shields. The loop also shows that the tile stays selected
    // after a purchase.
    for (const char* count : {"1", "2"}) {
        game.pressText("购 买");
        game.pressText("确 认");
        EXPECT_EQ(badgeOf(item::Shield), count);
        EXPECT_FALSE(game.find<RandomBox>());
    }

    game.restart();
    for (const auto& [code, count] : {std::pair{item::Shield, 2}, {item::Coins, 0}}) {
        EXPECT_EQ(game.count(code), count) << code;
        EXPECT_EQ(game.account().count(code), count) << code;
    }
}

TEST_F(ItemShop, RefusesWhatCannotBePaidForOrUsed) {
    open({{item::Coins, 799}});
    // The relay item is refused for want of a second hero before money is spoken of, and the other
    // costs more than the 799 coins at hand.
    for (const auto& [code, notice] : {std::pair{item::RelayAmulet, "2名以上角色"}, {item::LastFever, "铜币不足"}}) {
        game.press(tile(code));
        game.pressText("购 买");
        EXPECT_TRUE(game.findText(notice)) << code;
        game.pressBack();
        game.settle();
    }
    EXPECT_TRUE(game.backend.requests(kPurchase).empty());
}

TEST_F(ItemShop, NothingChangesWhileTheServerIsDown) {
    open({{item::Coins, 500}});
    game.backend.stop();
    game.pressText("购 买");
    game.pressText("确 认");
    EXPECT_EQ(game.count(item::Coins), 500);
    EXPECT_FALSE(game.find<RandomBox>());

    // The question may still be open after the failure. It has to be gone before the press on a
    // tile can show that the shop still responds.
    if (mainUi().isConfirmOpen())
        game.pressBack();
    game.settle();
    game.press(tile(item::Shield));
    EXPECT_TRUE(game.findText("守护盾牌"));
}

TEST_F(ItemShop, DragScrollsToEitherEndAndSelectsNothing) {
    open();
    const Vec2 top = placeOf(item::StartFever);
    const Vec2 below = placeOf(item::RelayAmulet);
    game.drag(below, top, 0.1f);
    game.settle();
    // The list stops at its end, 164 further up, wherever the drag would have taken it.
    EXPECT_FLOAT_EQ(placeOf(item::StartFever).y, top.y + 164);
    // The drag began on another tile, but the random box is still the one selected.
    EXPECT_TRUE(game.findText("随机箱子"));

    game.press(tile(item::LastChance));
    EXPECT_TRUE(game.findText("最后机会发动"));
    game.drag(top, below, 0.1f);
    // Dragging back stops at the other end, which is exactly where the list started.
    EXPECT_EQ(placeOf(item::StartFever), top);
}

TEST_F(ItemShop, SlowDragScrollsAndOnlyAShortOneSelects) {
    open();
    // The order matters: the drag of 30 must select nothing, so it comes before the one of 9,
    // whose selection would stay on the screen.
    for (const auto& [distance, selects] : {std::pair{30, false}, {9, true}}) {
        // Measured anew each time, since the drag before has moved the list.
        const Vec2 start = placeOf(item::LastFever);
        game.drag(start, start + Vec2(0, distance), 0.5f);
        game.settle();
        // The list moves twice as far as the finger: 60 for 30, and 18 for 9.
        EXPECT_NEAR(placeOf(item::LastFever).y, start.y + 2 * distance, 0.01);
        EXPECT_EQ(game.findText("最后热血") != nullptr, selects) << distance;
    }
}

TEST_F(ItemShop, RandomBoxShowsAsOneWhileAPrizeIsEquipped) {
    open({{item::RandomBox, 3}, {item::StrongItemSlot, item::StrongShield}});
    // The three boxes in the inventory do not matter while the slot is filled: the badge says 1.
    EXPECT_EQ(badgeOf(item::RandomBox), "1");
}

TEST_F(ItemShop, RandomBoxCreditsEachKindOfPrizeOnce) {
    open({{item::Coins, 50000}});
    std::map<int, int> expected;
    // Prizes vary, so it goes on buying until a strong one has come and at least one that is
    // counted.
    while (expected.size() < 2 || !expected.contains(item::StrongItemSlot)) {
        buyRandomBox();
        // This tap falls in the middle of the opening and must be ignored.
        game.tap(tile(item::Shield));
        game.await("the prize", [this] { return game.findText("获得了") != nullptr; });
        // The purchase request names the prize, so its code is read from there and not guessed
        // from the screen.
        const int prize = toInt(game.backend.requests(kPurchase).back().body["itemCode"].asString());
        EXPECT_TRUE(game.findText("获得了" + catalogues().itemName(prize)));
        game.pressText("确 认");
        ASSERT_TRUE(game.findText("随机箱子")) << "a tap during the opening selects nothing";

        if (item::StrongItems.contains(prize)) {
            // A later strong prize replaces the one before, so the slot is expected to hold the
            // last code, not a number of items.
            expected[item::StrongItemSlot] = prize;
            EXPECT_TRUE(game.findPicture(itemFrame(prize)));
        } else {
            // A prize seen for the first time starts from 0, so its count must be 1 now and one
            // more at each repeat.
            EXPECT_EQ(game.count(prize), ++expected[prize]);
        }
    }
    EXPECT_TRUE(game.heard("sound/bomb.mp3"));

    // The coins are taken as the client has them now; the check after the restart then shows
    // whether the server agrees.
    expected[item::Coins] = game.count(item::Coins);
    game.restart();
    for (const auto& [code, count] : expected) {
        EXPECT_EQ(game.count(code), count) << code;
        EXPECT_EQ(game.account().count(code), count) << code;
    }
}

using ItemShopScreens = ItemShop;

TEST_F(ItemShopScreens, ShopAndRandomBox) {
    open({{item::Coins, 4200}, {item::Shield, 2}, {item::BigJump, 12}});
    game.capture("item-shop");
    buyRandomBox();
    // Times run from the moment the gift box appears: one picture at 0.58 s, the next at 0.93 s.
    game.run(0.58f);
    game.capture("random-box-opening");
    game.run(0.35f);
    game.capture("random-box-burst");
    game.await("the prize", [this] { return game.findText("获得了") != nullptr; });
    game.pressText("确 认");
    game.drag(placeOf(item::RelayAmulet), placeOf(item::StartFever), 0.1f);
    game.press(tile(item::RelayAmulet));
    game.capture("item-shop-scrolled");
}

} // namespace
} // namespace jolvak
