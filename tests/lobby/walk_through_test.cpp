// One player's way through everything that the lobby sells, with the device checked against the server at each step.
#include "app/title/title_layer.h"
#include "engine/platform/settings.h"
#include "lobby/cash/cash_shop_lists.h"
#include "lobby/items/item_view_layer.h"
#include "lobby/more/set_up_layer.h"
#include "lobby/pets/pet_info_box.h"
#include "lobby/pets/pet_poto_sprite.h"
#include "state/dao.h"
#include "state/setting_keys.h"
#include "tests/support/run_game.h"
#include "ui/panels/top_bar.h"

#include <gtest/gtest.h>

namespace jolvak {
namespace {

/// By item code, leaving out what is 0.
using Balances = std::map<int, int>;

// Heroes are reached by arrow presses, not by code: one step right from the opening page must land
// on kBoughtHero, and one more on kTriedHero.
constexpr int kBoughtHero = 1002;
constexpr int kTriedHero = 1003;
constexpr std::string_view kOk = "确 认";
// The space belongs to the caption. The hero screen's button is looked up without one, so the two
// are not interchangeable.
constexpr std::string_view kBuy = "购 买";
constexpr std::string_view kBackButton = "main_ui_btn_back.png";
constexpr std::string_view kReadyButton = "main_ui_btn_ready_01.png";

/// All that both the device and the server keep.
Balances balancesOf(const auto& holder) {
    Balances balances;
    for (const int code : {item::Coins, item::Gold, item::SingleCharms, item::StrongItemSlot})
        balances[code] = holder.count(code);
    for (const item::Range codes : {item::RunItems, item::Heroes, item::Pets}) {
        for (int code = codes.first; code <= codes.last; ++code)
            balances[code] = holder.count(code);
    }
    // Dropping zeros lets a step compare against a literal that names just what changed, and makes
    // an absent code equal to a count of 0.
    std::erase_if(balances, [](const auto& entry) { return entry.second == 0; });
    return balances;
}

// The steps share one game and one running snapshot, so each continues from the holdings and the
// screen that the step before it left.
class LobbyWalkThrough : public testing::Test {
protected:
    LobbyWalkThrough() {
        game.login();
        game.bot.alwaysAim(JumpCheck::Miss);
        // Taken after the login, so the first call of changes() counts from what a signed-in
        // player already holds.
        known = balancesOf(game);
    }

    /// What the device has gained and lost since the last call. The server must agree.
    Balances changes() {
        // Starts from the new balances and subtracts the old. With gold going from 1000 to 700 and
        // coins from 0 to 8000, it gives {Gold: -300, Coins: 8000}. A code that ran out is missing
        // from the new map, so the subscript creates it at 0 and the result is negative.
        const Balances now = balancesOf(game);
        EXPECT_EQ(now, balancesOf(game.account()));
        Balances difference = now;
        // The exchange stores the new snapshot and hands the old one to the loop, so calling
        // changes() twice in a row gives an empty second result.
        for (const auto& [code, count] : std::exchange(known, now))
            difference[code] -= count;
        std::erase_if(difference, [](const auto& entry) { return entry.second == 0; });
        return difference;
    }
    // Reads what the device itself asked for. Draws have no outcome that the test could name
    // beforehand, so the newest request is where the prize's code comes from.
    Json::Value lastSent(std::string_view path, const char* member) const {
        return game.backend.requests(path).at(game.backend.requests(path).size() - 1).body[member];
    }

    void awaitText(std::string_view text) {
        game.await(std::string(text), [&] { return game.findText(text) != nullptr; });
    }
    void pressCaption(std::string_view caption) {
        game.press(game.find([&](Node& node) {
            const auto* label = dynamic_cast<Label*>(&node);
            return label && label->getString() == caption;
        }));
    }
    void buy(const Node* cell) {
        game.press(cell);
        game.pressText(kBuy);
        game.pressText(kOk);
    }
    void awaitRun() {
        game.await("the run", [&] { return game.isInRun(); });
    }
    // Does not look at what the run earned. Callers follow it with changes() to take those
    // earnings into the snapshot.
    void finishRun() {
        game.bot.playToResult();
        game.bot.confirmResult();
        game.await("the lobby", [&] { return game.isInLobby(); });
        game.settle();
    }

    // Coins and charms are both charged in gold, so the gold pack is bought first.
    void buyGoldCoinsAndCharms() {
        // Looks the list up at every call, so no pointer to it is held across a change of tab.
        const auto pack = [&](int position) { return game.find<CashShopList>()->getCell(position); };
        game.press(game.find<TopBar>()->getPlusButton(item::Gold));
        buy(pack(5));
        // Gold is paid for through the host, so it arrives only once the host completes the
        // purchase; the coin and charm packs need no such step.
        game.host.completePurchases();
        game.settle();
        EXPECT_EQ(changes(), (Balances{{item::Gold, 1000}}));

        game.pressText("铜币");
        buy(pack(3));
        EXPECT_EQ(changes(), (Balances{{item::Gold, -300}, {item::Coins, 8000}}));
        game.pressText("符籍");
        buy(pack(1));
        EXPECT_EQ(changes(), (Balances{{item::Gold, -20}, {item::SingleCharms, 10}}));
        game.pressText("关 闭");
    }

    void showNextHero() {
        game.pressPicture("character_ui_btn_right.png");
        game.settle();
    }

    void buyAHeroAndTryAnother() {
        game.pressPicture("main_ui_btn_04.png");
        showNextHero();
        pressCaption("购买");
        game.pressText(kOk);
        EXPECT_EQ(changes(), (Balances{{item::Gold, -100}, {kBoughtHero, 1}}));
        game.pressText("升 级");
        // An upgrade raises the hero's own count by one, so that count is a level and not just a
        // mark of ownership.
        EXPECT_EQ(changes(), (Balances{{item::Coins, -300}, {kBoughtHero, 1}}));
        game.pressText("选择");

        showNextHero();
        game.pressText("体 验");
        game.pressText(kOk);
        awaitRun();
        // The trial plays a hero that is not owned: the run has its code, while the balances show
        // one charm gone and no new hero.
        EXPECT_EQ(DAO::getInstance()->getGameData()->heroID, kTriedHero);
        EXPECT_EQ(changes(), (Balances{{item::SingleCharms, -1}}));
        finishRun();
        // Discards the run's earnings, which would otherwise show up in the pet draw's comparison.
        changes();
    }

    void drawEquipAndUpgradeAPet() {
        game.pressPicture("main_ui_btn_05.png");
        game.pressPicture("petshop_ui_btn_02.png");
        awaitText("宠物召唤完毕");
        game.pressText(kOk);
        // Kept in the fixture, because the upgrade below and the check after the restart both need
        // the pet that was drawn.
        pet = lastSent("Pet/PurchasePet", "petCode").asInt();
        EXPECT_EQ(changes(), (Balances{{item::Coins, -2000}, {pet, 1}}));

        game.press(game.find([&](Node& node) {
            const auto* figure = dynamic_cast<PetPotoSprite*>(&node);
            return figure && figure->getPetNum() == pet;
        }));
        game.press(game.find<PetInfoBox>()->getUpgradeButton());
        // The price depends on which pet was drawn, so it is read from the catalogue.
        EXPECT_EQ(changes(), (Balances{{item::Coins, -catalogues().petObjDict.find(pet)->nUpgradeCost}, {pet, 1}}));
        game.pressText("选择");
        game.pressPicture(kBackButton);
    }

    void changeSettingsAndLogOutAndIn() {
        game.pressPicture("main_ui_btn_01.png");
        game.pressPicture("pop_ui_more_on.png");
        // The press turned the sound off. The end of the test reads the same setting again to see
        // that it outlives the restart.
        EXPECT_FALSE(engine::settings().getBool(setting::kEffectSound));

        // The one thing that a finger cannot do: the log-out button is built hidden.
        for (Node* control : game.find<SetUpLayer>()->getChildren())
            control->setVisible(true);
        game.tap(game.findPicture("pop_ui_more_btn_logout.png"));
        game.await("the title", [&] { return game.find<TitleLayer>() != nullptr; });
        game.enterLobby();
        // The snapshot lives in the fixture and not in the game, so it survives the log-out;
        // signing in again must bring back the same holdings.
        EXPECT_EQ(changes(), Balances{});
    }

    void buyAnItemAndTheRandomBox() {
        // Cells follow the item codes without gaps: the first run item is cell 0, and the code two
        // above it is cell 2.
        const auto tile = [&](int code) { return game.find<itemViewLayer>()->getCell(code - item::RunItems.first); };
        game.pressPicture(kReadyButton);
        buy(tile(item::StartFever));
        EXPECT_EQ(changes(), (Balances{{item::Coins, -300}, {item::StartFever, 1}}));

        buy(tile(item::RandomBox));
        awaitText("获得了");
        game.pressText(kOk);
        // This request carries the code as a string, hence the conversion; the treasure box's
        // request below is read as a number.
        const int prize = std::stoi(lastSent("Shop/PurchaseGameItem", "itemCode").asString());
        Balances won = changes();
        EXPECT_LT(won[item::Coins], 0);
        // A prize either adds one to its own row or goes into the strong item slot, whose count is
        // then the prize's code: from 0 to the code, the change equals the code itself.
        EXPECT_TRUE(won[prize] == 1 || won[item::StrongItemSlot] == prize) << prize;
        game.pressPicture("main_ui_btn_back_2.png");
    }

    void playUntilABoxIsEarned() {
        // The condition is tested before each run, so a box already on show costs no further run,
        // and at most three are played.
        for (int run = 0; run < 3 && !game.findText("获得铜箱子"); ++run) {
            // A box picked up on the way is forfeited.
            if (game.findText("打 开 箱 子"))
                game.pressText(kOk);
            game.pressPicture(kReadyButton);
            game.tap(game.findPicture("shop_ui_map_btn_start_01.png"));
            awaitRun();
            // The earlier trial must not have replaced the hero that was selected.
            EXPECT_EQ(DAO::getInstance()->getGameData()->heroID, kBoughtHero);
            // Looks at the charm alone, since the first of these runs also uses up the StartFever
            // bought before.
            EXPECT_EQ(changes()[item::SingleCharms], -1);
            EXPECT_EQ(game.count(item::StartFever), 0);
            finishRun();
            changes();
        }
    }

    void openTheTreasureBox() {
        game.pressText("打 开");
        game.pressText("打 开");
        pressCaption(kBuy);
        awaitText("获得道具");
        // Must be read before the comparison, which needs the prize's code as a key.
        const int prize = lastSent("Shop/PurchaseRandomBox", "winItemCode").asInt();
        EXPECT_EQ(changes(), (Balances{{item::Coins, -200}, {prize, 1}}));
        game.pressText(kOk);
        game.pressText(kOk);
        EXPECT_FALSE(game.findText("打 开 箱 子"));
    }

    rig::RunGame game;
    Balances known;
    // Stays 0 until the draw.
    int pet = 0;
};

// The order is part of the test: the gold bought first pays for the hero, the item bought later is
// used up by the runs, and the box can be opened only after a run has earned it.
TEST_F(LobbyWalkThrough, DeviceAndServerAgreeAtEveryStepAndAfterARestart) {
    buyGoldCoinsAndCharms();
    buyAHeroAndTryAnother();
    drawEquipAndUpgradeAPet();
    changeSettingsAndLogOutAndIn();
    buyAnItemAndTheRandomBox();
    playUntilABoxIsEarned();
    openTheTreasureBox();

    // Server and device are both restarted, so the empty difference shows that each kept its
    // holdings outside memory.
    game.backend.stop();
    game.backend.start();
    game.restart();
    EXPECT_EQ(changes(), Balances{});
    // For these two rows the count is the code of what is selected. balancesOf leaves them out, so
    // they are checked by themselves.
    EXPECT_EQ(game.count(item::PlayHero), kBoughtHero);
    EXPECT_EQ(game.count(item::PlayPet), pet);
    EXPECT_FALSE(engine::settings().getBool(setting::kEffectSound));
}

} // namespace
} // namespace jolvak
