/*
 * Plays whole runs through the real layers, with a bot for the jumps and a test backend for the
 * server, and checks what the player sees, what is charged and what is sent. The tests share one
 * fixture that owns the game; its helpers bring a run to a known point, such as the offers after
 * life is gone, and the test then taps real buttons and waits for a state. Login items have to be
 * given before the run starts, because prices, amulets and relay heroes are taken from them.
 * Purchases are judged by the requests that reached the backend as well as by item counts.
 */
#include "net/server_loading_layer.h"
#include "run_view/hero/hero_sprite.h"
#include "run_view/popups/game_popup_layer.h"
#include "state/dao.h"
#include "store/item_changes.h"
#include "tests/support/run_game.h"

#include <gtest/gtest.h>

#include <set>

namespace jolvak {
namespace {

using enum JumpCheck;

const std::string kOfferPath = "Shop/PurchaseGameEndItem";

class RunFlows : public testing::Test {
protected:
    // The limit is part of what a test checks: a short one, such as 4 or 1, fails when something
    // unexpected holds the run up on the way to the state.
    void awaitState(GameState state, float limit = 30) {
        game.await(
            "the state", [&] { return game.state() == state; }, limit);
    }

    /// Climbs a little, and then has no life left.
    void runOut() {
        for (int i = 0; i < 4; ++i)
            game.bot.land(Perfect);
        game.setLife(0);
    }

    // For tests that have already logged in with the items they need; start would set up both in
    // one call. It stops with the shop open and nothing chosen.
    void reachOffers() {
        game.startSingle();
        runOut();
        game.await("the offers", [&] { return shop().isVisible(); });
    }

    // The assertion ends only this helper when it fails: the resume button is then not tapped, and
    // the calling test carries on.
    void pauseAndResume() {
        game.tap(game.layers().hud.pauseButton);
        ASSERT_EQ(game.state(), GameState::Paused);
        game.tap(game.layers().popups.pausePopup->resumeButton);
    }

    // The state alone would not show that the hero can still jump, so this asks for one more
    // perfect landing than at the call, within 15. The plates are checked afterwards, when the bot
    // has moved on past the interruption.
    void expectClimbGoesOn() {
        const int perfects = game.counters().perfectCount;
        game.bot.playUntil(
            "a judged landing", [&] { return game.counters().perfectCount > perfects; }, 15);
        EXPECT_EQ(game.plateFault(), "");
    }

    Pop_BestShopSprite& shop() const { return *game.layers().popups.bestShopPopup; }
    // Item codes and character numbers differ by a thousand: the tests give 1003 and expect 3
    // here.
    CharacterNumber hero() const { return game.layers().figure().characterNumber; }

    rig::RunGame game;
};

TEST_F(RunFlows, ANewPlayerMeetsEachPageOnce) {
    game.start({}, rig::Game::Player::New);
    const auto isShown = [&](TutorialPage page) { return game.layers().tutorial.page(page).isVisible(); };
    // Half a second in, a tap must leave the page open. After the second half the same tap closes
    // it and the countdown begins.
    game.run(0.5f);
    game.tap(engine::winCentre());
    EXPECT_TRUE(isShown(TutorialPage::Hud)) << "the first second's taps are dropped";
    game.run(0.5f);
    game.tap(engine::winCentre());
    EXPECT_EQ(game.state(), GameState::Countdown);

    game.await("the second page", [&] { return isShown(TutorialPage::Timing); });
    game.run(1);
    // The timing page takes five taps. The state is checked before each one, so a page that closes
    // early fails at the tap where it happened.
    for (int tap = 0; tap < 5; ++tap) {
        EXPECT_EQ(game.state(), GameState::Paused);
        game.tap(engine::winCentre());
    }
    EXPECT_EQ(game.state(), GameState::Countdown);

    game.bot.playUntil("the super plates' page", [&] { return isShown(TutorialPage::SuperPlates); });
    game.bot.playUntil("a super mode", [&] { return game.mode() != GameMode::Climb; });
    // The limit of 1 makes the page come up right at the change of mode, not somewhere later in
    // it.
    game.bot.playUntil(
        "its page", [&] { return game.state() == GameState::Paused; }, 1);
    game.bot.playUntil("its end", [&] { return game.mode() == GameMode::Climb; });
    EXPECT_EQ(game.counters().missCount, 0);
    EXPECT_EQ(game.counters().superChangeCount, 1);

    // Pages already seen must stay away after a restart. One that opened would hold the run in its
    // pause beyond the limit of 4.
    game.restart();
    game.startSingle();
    awaitState(GameState::Playing, 4);
}

TEST_F(RunFlows, PauseHoldsTheJumpAndWorksTheSwitches) {
    game.start();
    awaitState(GameState::Playing);
    pauseAndResume();
    awaitState(GameState::Playing);
    EXPECT_EQ(game.move(), MoveState::Stand) << "the pause button is no jump";

    // Pausing in mid-fall is the hard case, since time, distance and the jump itself are all under
    // way.
    game.bot.playUntil("a fall", [&] { return game.move() == MoveState::JumpDown; });
    game.tap(game.layers().hud.pauseButton);
    // A copy, not a reference, so that it keeps the values from the moment of the pause while the
    // game is run on for 2 more.
    const RunCounters before = game.counters();
    const Pop_PauseSprite& menu = *game.layers().popups.pausePopup;
    game.tap(menu.musicOffText);
    game.run(2);
    EXPECT_EQ(game.counters().playTime, before.playTime);
    EXPECT_EQ(game.counters().distancePx, before.distancePx);
    EXPECT_FALSE(DAO::getInstance()->getIsBGMSound());
    EXPECT_TRUE(menu.musicOffText->isVisible());
    EXPECT_TRUE(menu.effectOnText->isVisible());
    // The menu is still open here, so the bot also has to leave the pause. The count of misses
    // then shows that the interrupted fall ended on its plate.
    expectClimbGoesOn();
    EXPECT_EQ(game.counters().missCount, 0);
}

TEST_F(RunFlows, QuittingSendsAndSavesNothing) {
    game.start();
    game.bot.land(Perfect);
    game.tap(game.layers().hud.pauseButton);
    game.tap(game.layers().popups.pausePopup->quitButton);
    game.await("the lobby", [&] { return game.isInLobby(); });
    EXPECT_TRUE(game.backend.requests("Game/GameEnd").empty());
    // A perfect landing was made before quitting, so a count of 0 shows that the run's records
    // were dropped.
    EXPECT_EQ(game.count(item::TotalPerfectCount), 0);
}

TEST_F(RunFlows, TheDistanceItemGivesThirtyMoreLife) {
    game.start({{item::DistanceUp, 1}});
    awaitState(GameState::Playing);
    game.run(1);
    // The tolerance of 0.5 leaves room for the life that drains during the second played.
    EXPECT_NEAR(game.life(), game.parts().stage.party.hero().startLife + 30, 0.5);
}

TEST_F(RunFlows, APauseDuringTheLifeFillLosesNeitherItNorTheBigJump) {
    game.start({{item::DistanceUp, 1}, {item::BigJump, 1}});
    awaitState(GameState::StartItems);
    pauseAndResume();
    game.await("the big jump", [&] { return game.move() == MoveState::Land; });
    // The distance item adds 30, and 20 of it is gone when the jump of 20 metres lands, which
    // leaves 10 above the start. Life lost by the pause would show up here.
    EXPECT_FLOAT_EQ(game.life(), game.parts().stage.party.hero().startLife + 10);
    EXPECT_EQ(game.parts().stage.body.height(), kGroundY + 20 * kPixelsPerMetre);
    expectClimbGoesOn();
}

TEST_F(RunFlows, AnAmuletAndABoughtRelayHandOverTwice) {
    game.start({{1003, 1}, {item::RelayHero, 1003}, {item::RelayAmulet, 1}, {item::Gold, 5}});
    game.bot.offer = Offer::Relay;
    // Hero 1 hands over to 3, and the second relay brings 1 back. One is paid by the amulet and
    // the other by the 5 gold, so a single purchase request is expected at the end.
    for (const CharacterNumber next : {3, 1}) {
        runOut();
        game.bot.playUntil("the relay", [&] { return game.state() == GameState::Relay; });
        const float height = game.parts().stage.body.height();
        const float bestHeight = game.counters().heightPx;
        pauseAndResume();
        game.await("the landing", [&] { return game.move() == MoveState::Ready; });
        EXPECT_EQ(hero(), next);
        // The new hero ends 320 above the height at which the relay began (800 - 480). The best
        // height must not move with it, or the relay would count as climbing.
        EXPECT_NEAR(game.parts().stage.body.height(), height + 800 - 480, 0.1);
        EXPECT_EQ(game.counters().heightPx, bestHeight);
        EXPECT_NEAR(game.life(), loadCharacter(next, game.parts().stage.party.setUp()).startLife, 1);
        expectClimbGoesOn();
    }
    EXPECT_EQ(game.count(item::Gold), 0);

    runOut();
    game.bot.playToResult(10);
    EXPECT_EQ(game.backend.requests(kOfferPath).size(), 1u);
}

TEST_F(RunFlows, ARelayFromAFloorSpringStaysOnItsFloor) {
    game.start({{1002, 1}, {item::RelayHero, 1002}, {item::RelayAmulet, 1}});
    runOut();
    // Set after the life is gone, so that the relay starts from this spring and not from an
    // ordinary plate.
    game.setNextPlate(PlateOption::FloorSpring);
    awaitState(GameState::Relay);
    expectClimbGoesOn();
    EXPECT_EQ(game.floor(), 1);
    EXPECT_EQ(game.parts().stage.world.floorBaseY(), kGroundY);
}

TEST_F(RunFlows, OffersThatCannotBeHadAreRefused) {
    game.login({{1002, 1}, {item::Gold, 0}, {item::Coins, 799}});
    // With no relay hero chosen, the relay offer is refused for that reason and not for its price.
    setItemCount(item::RelayHero, 0);
    reachOffers();
    const std::pair<Node*, const char*> refusals[] = {
        {shop().relayIcon, "你需要角色接力"}, {shop().distanceIcon, "不足"}, {shop().lastChanceIcon, "不足"}};
    for (const auto& [icon, text] : refusals) {
        game.tap(icon);
        EXPECT_TRUE(game.findText(text)) << text;
        game.tap(shop().buyButton);
    }
    EXPECT_TRUE(game.backend.requests(kOfferPath).empty());
    // Fatal on purpose: without the toast on screen, the tap on Cancel below would prove nothing
    // about being blocked.
    ASSERT_TRUE(game.layers().server.isVisible()) << "the toast that asks for Cancel must not block it";
    game.tap(shop().cancelButton);
    awaitState(GameState::Result, 4);
}

TEST_F(RunFlows, AReviveIsPaidOnceHoweverOftenItIsTapped) {
    game.login({{item::Gold, 9}, {item::Coins, 800}});
    reachOffers();
    // Each of the three attempts of one purchase.
    game.backend.fail(kOfferPath, rig::Fault::Http500, 3);
    game.tap(shop().distanceIcon);
    game.tap(shop().buyButton);
    // Long enough for all three attempts to fail. The shop must then be open again for another
    // try.
    game.run(4.5f);
    EXPECT_EQ(game.state(), GameState::OfferShop);

    // The purchase reaches the server but its reply is held back, and the taps do not wait for it.
    // A second buy, another offer and Cancel therefore all arrive while the first purchase is
    // pending.
    game.backend.fail(kOfferPath, rig::Fault::LateReply, 1);
    game.setWaitsForReplies(false);
    for (const Node* part : {shop().buyButton, shop().buyButton, shop().lastChanceIcon, shop().cancelButton})
        game.tap(part);
    game.backend.mend();
    game.backend.releaseLateReplies();
    game.setWaitsForReplies(true);
    awaitState(GameState::Countdown, 1);

    EXPECT_EQ(game.life(), 20);
    // One gold of 9 is spent, although one purchase failed before and Buy was tapped twice during
    // the next.
    EXPECT_EQ(game.count(item::Gold), 8);
    EXPECT_EQ(game.backend.requests(kOfferPath).back().body["itemCode"].asInt(), item::ContinueRevive);
    expectClimbGoesOn();
}

TEST_F(RunFlows, TheSlotStopsOnItsPrizeAndGivesIt) {
    game.login({{item::LastChance, 1}, {item::Coins, 100'000}});
    game.bot.offer = Offer::LastChance;
    std::set<GameMode> modes;
    int lives = 0;
    // Twice in each run: by the item, and bought.
    for (int spin = 0; (modes.size() < 3 || lives == 0) && spin < 60; ++spin) {
        if (spin % 2 == 0)
            game.startSingle();
        game.bot.playUntil("play", [&] { return game.state() == GameState::Playing; });
        game.setLife(0);
        game.bot.playUntil("the slot", [&] { return game.state() == GameState::LastChance; });
        game.await("its end", [&] { return game.state() != GameState::LastChance; });

        const int prize = static_cast<int>(game.parts().slot.prize());
        EXPECT_NEAR(game.layers().popups.lastChancePopup->iconOf(prize)->getPositionX(), 480, 0.1);
        // Prizes 0 to 2 are modes and those from 3 on are life: prize 4 takes index 1 and gives
        // 10.
        if (prize < 3) {
            game.await(
                "the mode", [&] { return game.mode() != GameMode::Climb; }, 2);
            EXPECT_EQ(game.mode(), (std::array{GameMode::Red, GameMode::Blue, GameMode::Green}[prize]));
            modes.insert(game.mode());
        } else {
            EXPECT_EQ(game.life(), (std::array{20, 10, 5}[prize - 3]));
            ++lives;
        }
    }
    EXPECT_EQ(modes.size(), 3u);
    EXPECT_GT(lives, 0);
    EXPECT_LT(game.count(item::Coins), 100'000);
}

TEST_F(RunFlows, ATrialHasNoOffersAndLeavesNoTrace) {
    game.login();
    game.startTrial(1004);
    EXPECT_EQ(hero(), 4);
    EXPECT_TRUE(game.layers().figure().pet);
    runOut();
    // Nothing taps Cancel here, so an offer shop would keep the result from coming.
    awaitState(GameState::Result);
    game.bot.confirmResult();
    game.await("the lobby", [&] { return game.isInLobby(); });
    EXPECT_TRUE(game.backend.requests("Game/GameEnd").empty());
    EXPECT_EQ(game.count(item::TotalPlayCount), 0);
}

} // namespace
} // namespace jolvak
