/*
 * Checks the treasure boxes: first the table that turns a roll into a prize, then buying through
 * the lobby. Each box test sets the box earned by the run and the play count, which brings a
 * second box, and opens the two by their places on the screen. Results are read from the request,
 * the item counts and the box left in the DAO.
 */
#include "lobby/main_ui_layer.h"
#include "lobby/treasure/treasure_rules.h"
#include "state/dao.h"
#include "tests/support/game.h"

#include <gtest/gtest.h>

#include <set>

namespace jolvak {
namespace {

constexpr const char* kPath = "Shop/PurchaseRandomBox";

TEST(TreasureRules, ThePrizesChangeAtTheirBorders) {
    // Rolls run from 1 to 100, so 0 and 101 win nothing, and neither does a box of no kind. Gold
    // gives 702 up to 60 and 703 up to 90; above that comes a random pet, tested below.
    constexpr std::tuple<BoxType, int, int> kCases[] = {
        {BoxType::Gold, 0, 0},      {BoxType::Gold, 1, 702},    {BoxType::Gold, 60, 702},    {BoxType::Gold, 61, 703},
        {BoxType::Gold, 90, 703},   {BoxType::Gold, 101, 0},    {BoxType::Silver, 30, 103},  {BoxType::Silver, 31, 107},
        {BoxType::Silver, 60, 107}, {BoxType::Silver, 61, 105}, {BoxType::Bronze, 30, 108},  {BoxType::Bronze, 31, 106},
        {BoxType::Bronze, 60, 106}, {BoxType::Bronze, 61, 102}, {BoxType::Bronze, 100, 102}, {BoxType::None, 50, 0},
    };
    for (const auto& [kind, roll, prize] : kCases)
        EXPECT_EQ(treasurePrize(kind, roll), prize) << static_cast<int>(kind) << " at " << roll;

    // A fixed seed makes the draws repeatable. 200 draws over eight pets leave ample room for each
    // to turn up.
    srand48(1);
    std::set<int> pets;
    for (int draw = 0; draw < 200; ++draw)
        pets.insert(treasurePrize(BoxType::Gold, 91));
    EXPECT_EQ(pets, (std::set{2017, 2018, 2019, 2020, 2021, 2022, 2023, 2024}));
}

class TreasureBoxes : public testing::Test {
protected:
    static constexpr Vec2 kOpenRunBox{296, 195};
    static constexpr Vec2 kOpenCountBox{664, 195};

    static void show(BoxType runBox, int playCount) {
        // Both values have to be set before the boxes are shown, as they decide which ones appear.
        DAO::getInstance()->setTheBoxType(runBox);
        DAO::getInstance()->setThePlayCount(playCount);
        mainUi().showOpenBox();
    }
    void press(Vec2 point) {
        game.tap(point);
        game.settle();
    }
    const Node* buyButton() const {
        return game.find([](Node& node) {
            const auto* label = dynamic_cast<Label*>(&node);
            return label && label->getString() == "购 买";
        });
    }

    rig::Game game;
};

TEST_F(TreasureBoxes, ABoxIsBoughtOnceAndItsPrizeSurvivesARestart) {
    game.login({{item::Coins, 1000}});
    show(BoxType::Silver, 9);
    press(kOpenRunBox);
    // The place is noted before the first press, because the button may be gone by the second. The
    // same spot is pressed again, then the other box, and still one purchase may go out.
    const Vec2 buy = buyButton()->worldBoundingBox().centre();
    press(buy);
    press(buy);
    press(kOpenCountBox);
    game.await("the prize", [&] { return game.findText("获得道具"); });

    const auto requests = game.backend.requests(kPath);
    ASSERT_EQ(requests.size(), 1U);
    EXPECT_EQ(requests[0].body["itemCode"], item::SilverBox);
    EXPECT_EQ(requests[0].body["winItemType"], item_type::RunItem);
    // The prize is drawn on the device and named in the request.
    const int prize = requests[0].body["winItemCode"].asInt();
    EXPECT_TRUE(game.findText(catalogues().itemName(prize)));
    EXPECT_EQ(DAO::getInstance()->getTheBoxType(), BoxType::None);

    game.pressText("确 认");
    // The opened silver box is used up, while the gold one from the play count is still on offer.
    // Pressing the old place must not bring back a buy button.
    EXPECT_FALSE(game.findText("拥有 银箱子"));
    EXPECT_TRUE(game.findText("拥有 金箱子"));
    press(kOpenRunBox);
    EXPECT_FALSE(buyButton());

    game.restart();
    EXPECT_EQ(game.count(prize), 1);
    // The silver box cost 300 of the 1000 coins, and the restart shows that price and prize were
    // both saved.
    EXPECT_EQ(game.count(item::Coins), 700);
}

TEST_F(TreasureBoxes, TheGoldKeyCostsTwentyGoldAndLeavesTheRunBoxAlone) {
    game.login({{item::Gold, 20}});
    show(BoxType::Bronze, 9);
    press(kOpenCountBox);
    game.press(buyButton());
    EXPECT_EQ(game.count(item::Gold), 0);
    EXPECT_EQ(game.count(game.backend.requests(kPath).at(0).body["winItemCode"].asInt()), 1);
    // Opening the box from the play count must not use up the one from the run.
    EXPECT_EQ(DAO::getInstance()->getTheBoxType(), BoxType::Bronze);
}

TEST_F(TreasureBoxes, TooLittleMoneyOrNoServerChangesNothingAndClosingForfeits) {
    // 19 gold is one short of the gold key, so the purchase stops on the device and no request
    // goes out.
    game.login({{item::Gold, 19}, {item::Coins, 200}});
    show(BoxType::Gold, 3);
    press(kOpenRunBox);
    game.press(buyButton());
    EXPECT_TRUE(game.findText("金币不足"));
    EXPECT_TRUE(game.backend.requests(kPath).empty());
    game.pressText("取 消");
    game.pressText("关 闭");

    game.backend.stop();
    press(kOpenCountBox);
    game.press(buyButton());
    EXPECT_EQ(game.count(item::Coins), 200);
    game.pressText("关 闭");
    // After the failed purchase the bronze box is still there to be tried again.
    EXPECT_TRUE(game.findText("拥有 铜箱子"));

    // Confirming with unopened boxes gives them up: the run box is cleared, not kept for later.
    game.pressText("确 认");
    EXPECT_FALSE(mainUi().popUp(Slot::TreasureBox));
    EXPECT_EQ(DAO::getInstance()->getTheBoxType(), BoxType::None);
}

} // namespace
} // namespace jolvak
