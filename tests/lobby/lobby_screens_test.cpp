/*
 * Drives a scripted game to the lobby's screens and captures a picture of each; the captures are
 * the output, and no test holds an assertion of its own. Each test logs in with the item counts
 * its screens should show, reaches a page by pressing pictures and texts or by calling the main UI
 * layer directly, and saves it under a distinct name. Steps within a test build on one another, so
 * a capture also shows whatever earlier steps left open.
 */
#include "engine/base/clock.h"
#include "lobby/main_ui_layer.h"
#include "lobby/start/start_main_layer.h"
#include "state/dao.h"
#include "store/item_changes.h"
#include "tests/support/game.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

namespace jolvak {
namespace {

class LobbyScreens : public testing::Test {
protected:
    rig::Game game;
};

TEST_F(LobbyScreens, StartPage) {
    game.backend.seedRanking(8);
    game.login({{item::Gold, 1250}, {item::Coins, 48200}, {item::SingleCharms, 3}});
    game.capture("lobby-start");

    for (int hero = item::FirstHero + 1; hero <= item::Heroes.last; ++hero) {
        setItemCount(item::PlayHero, hero);
        // Hero number 2 is paired with pet 8 * 2 - 9 = 7 and number 3 with pet 15, so each hero is
        // pictured beside a different pet.
        setItemCount(item::PlayPet, item::petCode(8 * item::heroNumber(hero) - 9));
        // The refresh puts a new hero and pet layer on the page, which picks up the two counts
        // just set; the half second gives it time to settle into place.
        mainUi().onRankingRefreshed(0);
        game.run(0.5f);
        game.capture(fmt::format("lobby-start-hero-{}", item::heroNumber(hero)));
    }
}

TEST_F(LobbyScreens, Guide) {
    game.login({}, rig::Game::Player::New);
    game.capture("lobby-guide-start");
    for (const auto& [button, name] : {std::pair{"main_ui_btn_04.png", "heroes"},
                                       {"main_ui_btn_05.png", "pets"},
                                       {"main_ui_btn_01.png", "settings"}}) {
        game.pressPicture(button);
        game.run(0.3f);
        game.capture(fmt::format("lobby-guide-{}", name));
    }
    game.pressText("简 介");
    game.capture("lobby-guide-profile");
    mainUi().changeLayer(Page::Invitations);
    game.capture("lobby-guide-invitations");

    // The invitations pop-up is closed first, so that the set-up opens over the page alone.
    mainUi().destoryInvitePopUp();
    mainUi().runReadyBtn();
    game.run(0.3f);
    // Set before setGuide(), so that the guide is asked for with the item shop as the current
    // type.
    mainUi().setUiType(UiType::ItemShop);
    mainUi().setGuide();
    game.capture("lobby-guide-items");
}

TEST_F(LobbyScreens, AnnouncementAndGift) {
    game.login();
    mainUi().CallAnnouncementPopUp("公 吿 事 项");
    game.capture("lobby-announcement");
    game.pressText("关 闭");

    // The gift picker gets the ordinary cash items as its list, and gets them before it opens.
    catalogues().views.cashItem200List = catalogues().cashItemList;
    mainUi().page<StartMainLayer>()->getLeftLayer()->callGiftLayerPopUp();
    game.capture("lobby-gift");
}

TEST_F(LobbyScreens, RunSetUp) {
    game.login({{item::Coins, 5200}, {item::SingleCharms, 12}});
    game.pressPicture("main_ui_btn_ready_01.png");
    game.run(0.3f);
    game.capture("set-up");

    setItemCount(item::StrongItemSlot, item::StrongShield);
    changeItem(item::BonusLevel, [](VeltraItemDTO& row) {
        row.nItemCount = 5;
        // Stored as text and counted back from the engine's own clock, so the row has the same age
        // at every run, whatever the date.
        row.strUpdateTime = std::to_string(engine::clock::now() - 100);
    });
    mainUi().changeRanking(false);
    mainUi().runReadyBtn();
    game.run(0.3f);
    game.pressPicture("shop_ui_bonus_btn_03.png");
    game.capture("set-up-couple-bonus");
    mainUi().callCoupleRacePopUp(StartType::CoupleFromPartner, FriendType::Game, nullptr);
    game.run(0.3f);
    game.pressPicture("shop_ui_btn_item_702.png");
    game.capture("set-up-accept-strong-item");
}

TEST_F(LobbyScreens, Treasure) {
    game.login({{item::Gold, 50}});
    DAO::getInstance()->setThePlayCount(9);
    mainUi().showOpenBox();
    game.capture("treasure-one-box");
    // The first call to showOpenBox() had only the play count to go by; with a bronze box set as
    // well, the same call is pictured with two boxes.
    DAO::getInstance()->setTheBoxType(BoxType::Bronze);
    mainUi().showOpenBox();
    game.capture("treasure-two-boxes");
    game.pressText("打 开");
    game.capture("treasure-key");
    game.pressText("购 买");
    // This run and the next add up to 1.8 s, past the 1.3 s at which the glow peaks, and 0.6 s
    // more reaches the prize. Changing one of the three shifts every capture after it.
    game.run(0.4f);
    game.capture("treasure-opening");
    // The glow is at its height from 1.3 s after the reply until the prize.
    game.run(1.4f);
    game.capture("treasure-glow");
    game.run(0.6f);
    game.capture("treasure-prize");
}

} // namespace
} // namespace jolvak
