/*
 * Leads the player through the hero shop: turning the stage, buying, upgrading, trying out a hero
 * and handing out the play and relay roles. The count of a hero's item code is also its level, so
 * 1 means just bought. The two roles are items as well, whose count is the code of the hero that
 * holds them. Tests that change something restart the game and look again, which shows what was
 * stored.
 */
#include "engine/nodes/sprite.h"
#include "lobby/heroes/character_view_sprite.h"
#include "lobby/main_ui_layer.h"
#include "state/dao.h"
#include "store/item_changes.h"
#include "tests/support/game.h"
#include "ui/text/frame_names.h"

#include <gtest/gtest.h>

namespace jolvak {
namespace {

class HeroShop : public testing::Test {
protected:
    void open(const std::map<int, int>& items = {}) {
        game.login(items);
        game.pressPicture("main_ui_btn_04.png");
    }
    // The sign gives the direction, right for positive steps. Both ends are joined, so one step
    // left of 1001 is 1005.
    void browse(int steps) {
        for (int step = 0; step < std::abs(steps); ++step)
            game.pressPicture(steps > 0 ? "character_ui_btn_right.png" : "character_ui_btn_left.png");
        game.settle();
    }
    void buy() {
        game.press(game.find([](Node& node) {
            const auto* label = dynamic_cast<Label*>(&node);
            // The whole label must match, so a longer text that contains the word is not pressed
            // by mistake.
            return label && label->getString() == "购买";
        }));
    }
    /// The figure that is drawn last.
    const Sprite& frontFigure() const {
        // The stage draws its children in order, so the hero in front is the last child.
        return dynamic_cast<Sprite&>(*game.find<CharacterViewSprite>()->getChildren().back());
    }
    // The lock is the figure's first child and is hidden, not removed, once the hero is owned.
    bool isFrontLocked() const { return frontFigure().getChildren().front()->isVisible(); }
    // The play role comes first, the relay second.
    std::pair<int, int> roles() const { return {game.count(item::PlayHero), game.count(item::RelayHero)}; }

    rig::Game game;
};

TEST_F(HeroShop, ArrowsTurnTheStageRoundBothEnds) {
    open();
    // Steps add up from one row to the next: left from 1001 to 1005, back to 1001, then on to 1002
    // and 1003.
    const std::tuple<int, int, const char*> moves[] = {{-1, 1005, "跳跃速度+10增加"},
                                                       {1, 1001, "基本角色"},
                                                       {1, 1002, "各判定获得铜币+1"},
                                                       {1, 1003, "最大距离 +30m"}};
    for (const auto& [steps, hero, ability] : moves) {
        SCOPED_TRACE(hero);
        browse(steps);
        EXPECT_TRUE(game.findText(ability));
        EXPECT_EQ(frontFigure().getFrameName(), heroFrame(hero));
        EXPECT_FLOAT_EQ(frontFigure().getScale(), 1);
        EXPECT_EQ(isFrontLocked(), hero != 1001);
        // A new player owns 1001 alone, so it is the one hero without a lock and with a button to
        // select it.
        EXPECT_EQ(game.findText("选择") != nullptr, hero == 1001);
    }
}

TEST_F(HeroShop, HeroShownByANoticeOutlastsARefresh) {
    game.login();
    mainUi().showHeroShop(1004);
    game.settle();
    // A refresh of the user data must not turn the stage back to the hero in play.
    mainUi().UpdateUserData();
    EXPECT_TRUE(game.findText("卓变牙"));
    EXPECT_EQ(frontFigure().getFrameName(), heroFrame(1004));
}

TEST_F(HeroShop, BoughtAndUpgradedHeroSurvivesARestart) {
    open({{item::Gold, 250}, {item::Coins, 900}});
    browse(2);
    buy();
    game.pressText("确 认");
    EXPECT_FALSE(isFrontLocked());
    EXPECT_TRUE(game.findPicture("pop_ui_check.png")) << "the first hero bought takes the relay";

    // An upgrade costs 300 coins times the present level: 300 and then 600 use up the 900. The 900
    // found below is the price of the next one, from level 3.
    game.pressText("升 级");
    game.pressText("升 级");
    EXPECT_TRUE(game.findText("Lv. 3"));
    EXPECT_TRUE(game.findText("70m"));
    EXPECT_TRUE(game.findText("900"));

    game.restart();
    for (const auto& [code, count] : {std::pair{1003, 3}, {item::Gold, 0}, {item::Coins, 0}}) {
        EXPECT_EQ(game.count(code), count) << code;
        EXPECT_EQ(game.account().count(code), count) << code;
    }
    EXPECT_EQ(roles(), std::pair(1001, 1003));
}

TEST_F(HeroShop, TooLittleMoneyOnlyRaisesItsNotice) {
    // Each is one short: the upgrade costs 300 coins and hero 1002 costs 100 gold.
    open({{item::Gold, 99}, {item::Coins, 299}});
    game.backend.forgetRequests();
    game.pressText("升 级");
    EXPECT_TRUE(game.findText("铜币不足"));
    game.pressBack();
    game.settle();

    browse(1);
    buy();
    EXPECT_TRUE(game.findText("金币不足"));
    game.pressBack();
    game.settle();

    // An attribute of 1 marks the hero as unlocked, which changes its price from gold to coins.
    // The 20000 gold are then of no use, and the 299 coins fall short of 10,000.
    changeItem(1002, [](VeltraItemDTO& row) { row.nItemAttr = 1; });
    setItemCount(item::Gold, 20000);
    mainUi().UpdateUserData();
    EXPECT_TRUE(game.findText("10,000")) << "an unlocked hero is sold for coins";
    buy();
    EXPECT_TRUE(game.findText("铜币不足"));
    EXPECT_TRUE(game.backend.paths().empty());
}

TEST_F(HeroShop, NothingChangesWhileTheServerIsDown) {
    open({{item::Gold, 100}, {item::Coins, 300}});
    game.backend.stop();
    game.pressText("升 级");
    browse(1);
    buy();
    game.pressText("确 认");
    // Still at level 1, as the failed upgrade neither raised it nor took the coins.
    EXPECT_EQ(game.count(1001), 1);
    EXPECT_EQ(game.count(item::Coins), 300);
    EXPECT_EQ(game.count(item::Gold), 100);
    EXPECT_TRUE(isFrontLocked());
    EXPECT_TRUE(game.findText("游戏完成度超过 50"));

    game.backend.start();
    buy();
    game.pressText("确 认");
    EXPECT_EQ(game.count(1002), 1);
    // The condition for unlocking goes away once the hero is owned.
    EXPECT_FALSE(game.findText("游戏完成度"));
}

TEST_F(HeroShop, HighestLevelHasNoUpgrade) {
    open({{1001, 9}, {item::Coins, 9000}});
    // The place is noted beforehand because the first tap reaches level 10 and takes the button
    // away. The second tap then lands on the same spot and must send nothing.
    const Vec2 button = game.findText("升 级")->worldBoundingBox().centre();
    for (int taps = 0; taps < 2; ++taps) {
        game.tap(button);
        game.settle();
    }
    EXPECT_TRUE(game.findPicture("character_ui_side_lvmax.png"));
    EXPECT_EQ(game.backend.requests("Character/UpgradeCharacter").size(), 1u);
    // From level 9 the upgrade costs 9 times 300.
    EXPECT_EQ(game.count(item::Coins), 9000 - 2700);
}

TEST_F(HeroShop, DisplacedRoleMovesToTheNextOwnedHeroAndIsStored) {
    open({{1003, 1}, {1004, 1}, {item::RelayHero, 1004}});
    // Two steps left of 1001 lead past 1005 to 1004, which holds the relay.
    browse(-2);
    game.pressText("选择");
    game.restart();
    // 1004 takes the play role and gives up the relay, which goes to the next owned hero after it.
    // 1005 is not owned, so the search goes round to 1001.
    EXPECT_EQ(roles(), std::pair(1004, 1001));

    game.pressPicture("main_ui_btn_04.png");
    // The shop opens on 1004, now in play. Giving it the relay frees the play role, which goes
    // round to 1001 in the same way.
    game.pressText("角色接力");
    game.restart();
    EXPECT_EQ(roles(), std::pair(1001, 1004));
}

TEST_F(HeroShop, SoleHeroKeepsThePlayRoleAndShowsNoRelayTick) {
    open();
    const Node* playTick = game.findPicture("pop_ui_check.png");
    // With no other hero to take over the play role, 1001 keeps it, and no second tick is drawn.
    game.pressText("角色接力");
    EXPECT_EQ(roles(), std::pair(1001, 1001));
    EXPECT_EQ(game.findPicture("pop_ui_check.png"), playTick);
}

TEST_F(HeroShop, TrialStartsARunAndIsOfferedOnce) {
    open();
    browse(1);
    game.pressText("体 验");
    game.pressText("确 认");
    game.await("the run", [] { return findRunScreen() != nullptr; });
    EXPECT_EQ(DAO::getInstance()->getGameData()->StartType, StartType::Trial);
    EXPECT_EQ(DAO::getInstance()->getGameData()->heroID, 1002);

    game.restart();
    game.pressPicture("main_ui_btn_04.png");
    browse(1);
    // The trial is used up for 1002 alone, and the restart does not bring it back; 1003 still
    // offers its own.
    EXPECT_FALSE(game.findText("体 验"));
    browse(1);
    EXPECT_TRUE(game.findText("体 验"));
}

using HeroShopScreens = HeroShop;

TEST_F(HeroShopScreens, Pages) {
    open({{1001, 4}, {1005, 10}, {item::RelayHero, 1005}});
    game.capture("hero-shop-upgrade");
    // Left of 1001 is 1005, which is at level 10 here.
    browse(-1);
    game.capture("hero-shop-highest-level");
}

TEST_F(HeroShopScreens, HeroesForSale) {
    open();
    // The shop opens on the first hero, so the first step already shows number 2.
    for (int number = 2; number <= item::Heroes.size(); ++number) {
        browse(1);
        game.capture("hero-shop-buy-" + std::to_string(number));
    }
}

} // namespace
} // namespace jolvak
