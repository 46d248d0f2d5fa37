/*
 * Plays whole runs through a bot and checks that each timed mode starts from its plate, item or
 * full gauge, pays or carries the hero as it should, and hands back to the climb. The fixture owns
 * one game, and its helpers form a sequence: reach the mode, play it to its end, then check the
 * climb. Waits made on the game itself let time pass without landing jumps, while waits made on
 * the bot keep playing. Score, distance and coin checks compare counters read before and after a
 * step, so the order of reads and taps matters.
 */
#include "run_view/effects/game_effect_layer.h"
#include "run_view/hero/game_hero_layer.h"
#include "run_view/world/game_back_layer.h"
#include "run_view/world/meteors/meteo_sprite.h"
#include "run_view/world/meteors/missile_sprite.h"
#include "state/items/inventory.h"
#include "tests/support/run_game.h"

#include <gtest/gtest.h>

namespace jolvak {
namespace {

using enum JumpCheck;

class RunModes : public testing::Test {
protected:
    // The mode value alone is not enough, because the mode object must also report that it is
    // running. Otherwise a following playOut could see a mode that is not yet running and return
    // at once with no distance.
    void awaitRunning(GameMode mode) {
        game.bot.playUntil(
            "the mode", [&] { return game.mode() == mode && isRunning(); }, 90);
    }

    // The plate is given the Perfect limit, so the bot must land a Perfect on it. With a Good the
    // wait would run to its limit of 90.
    void startSuperMode(PlateOption option, GameMode mode) {
        game.bot.land(Perfect);
        game.setNextPlate(option, PlateLimit::Perfect);
        awaitRunning(mode);
    }

    /// Gives the metres that the mode's run covers.
    float playOut() {
        // Distance is counted from this call and not from the start of the mode. A test that lets
        // time pass in the mode first gets only the metres that remain.
        const float from = game.counters().distancePx;
        game.bot.playUntil("its end", [&] { return !isRunning(); });
        return (game.counters().distancePx - from) / kPixelsPerMetre;
    }

    // Checks that a mode left nothing behind that disturbs the climb. The count of Perfects is
    // read only after the climb is back, so a Perfect from before the mode cannot satisfy the
    // wait. The miss count covers the whole run up to here, which means that a test with a
    // deliberate Miss cannot use this helper.
    void expectClimbGoesOn() {
        game.bot.playUntil("the climb", [&] { return game.mode() == GameMode::Climb; });
        const int perfects = game.counters().perfectCount;
        game.bot.playUntil(
            "a judged landing", [&] { return game.counters().perfectCount > perfects; }, 8);
        EXPECT_EQ(game.counters().missCount, 0);
        EXPECT_EQ(game.plateFault(), "");
        EXPECT_EQ(game.layers().figure().getPositionX(), GameBackLayer::startPoint().x);
        EXPECT_TRUE(game.layers().hud.enemySprite->isVisible());
        EXPECT_FALSE(game.layers().back.dimScreen->isVisible());
    }

    bool isRunning() const {
        // There may be no active mode, so the pointer is tested before it is asked.
        const TimedMode* mode = game.runScene().gameCommandLayer->activeMode();
        return mode && mode->isRunning();
    }

    rig::RunGame game;
};

TEST_F(RunModes, AGoodOnASuperPlateStartsNothing) {
    game.start();
    game.bot.land(Perfect);
    game.setNextPlate(PlateOption::RedMode, PlateLimit::Perfect);
    game.bot.land(Good);
    // One more landing after the Good shows that the climb carries on past the plate.
    game.bot.land(Perfect);
    EXPECT_EQ(game.counters().superChangeCount, 0);
    EXPECT_EQ(game.plateFault(), "");
}

TEST_F(RunModes, RedMissileHitsOnceAndIsWorthMoreAtCloseRange) {
    game.start();
    startSuperMode(PlateOption::RedMode, GameMode::Red);
    const float life = game.life();
    // Fires one shot at a flying meteor nearer than the given number of widths and returns the
    // points gained. A width counts as 960 pixels, so 1.25 means x below 1200 and 0.85 means x
    // below 816.
    const auto pointsForShotWithin = [&](float widths) {
        game.await("a meteor", [&] {
            return game.find([&](Node& node) {
                const auto* meteor = dynamic_cast<MeteoSprite*>(&node);
                return meteor && meteor->state == MeteoState::Flying && node.getPositionX() < widths * 960;
            });
        });
        const int before = game.counters().score;
        game.tap(engine::winCentre());
        game.await("the hit", [&] { return !game.find<MissileSprite>(); });
        // The score is read a moment after the missile has gone, to give the points of the hit
        // time to arrive.
        game.run(0.1f);
        return game.counters().score - before;
    };
    EXPECT_EQ(pointsForShotWithin(1.25f), 100);
    EXPECT_EQ(pointsForShotWithin(0.85f), 200);

    playOut();
    EXPECT_EQ(game.life(), life);
    EXPECT_FALSE(game.find<MeteoSprite>());
    EXPECT_FALSE(game.find<MissileSprite>());
    EXPECT_EQ(game.layers().effects.getChildren().size(), 1u) << "a trail is left";
    EXPECT_EQ(game.counters().superChangeCount, 1);
    // The world is still at the scale of the mode here and is back at 0.75 only once the climb has
    // gone on, so the two scale checks cannot change places.
    EXPECT_FLOAT_EQ(game.layers().back.getScale(), 0.7f);
    expectClimbGoesOn();
    EXPECT_FLOAT_EQ(game.layers().back.getScale(), 0.75f);
}

TEST_F(RunModes, BlueBoostsAreRatedByTheBar) {
    game.start();
    startSuperMode(PlateOption::BlueMode, GameMode::Blue);
    // The wait comes before the first read of the score, so the result holds what the tap itself
    // brings.
    const auto pointsForTapAfter = [&](float seconds) {
        game.run(seconds);
        const int before = game.counters().score;
        game.tap(engine::winCentre());
        return game.counters().score - before;
    };
    // At 10 m/s the hero flies 26.7 pixels a frame, and the bar is full after half a second.
    EXPECT_EQ(pointsForTapAfter(0.5f), 533);
    EXPECT_EQ(pointsForTapAfter(0.1f), 0) << "the boost is still on";
    EXPECT_GT(playOut(), 10 * 6);
    expectClimbGoesOn();
}

TEST_F(RunModes, GreenLeapsAsHighAsItsGaugeIsFullAndCanComeAgain) {
    game.start();
    startSuperMode(PlateOption::GreenMode, GameMode::Green);
    game.await("the charge", [&] { return game.parts().green.phase() == GreenStep::Charge; });
    const float height = game.parts().stage.body.height();
    game.await("the quake", [&] { return game.parts().green.phase() == GreenStep::Quake; });
    // Nobody taps while the gauge charges, so this is the smallest leap: 9 metres, or 1440 pixels.
    // The plate it ends on is 800 pixels, or 5 metres, above the start.
    EXPECT_NEAR(game.counters().heightPx, height + 9 * kPixelsPerMetre, 30);
    EXPECT_EQ(game.parts().stage.body.height(), height + 800);
    expectClimbGoesOn();
    EXPECT_EQ(game.layers().hero.getPosition(), Vec2());

    // The second leap is played by the bot and must go well beyond the 9 metres of the first,
    // which shows that the gauge counts and that the mode can start twice in one run.
    startSuperMode(PlateOption::GreenMode, GameMode::Green);
    const int score = game.counters().score;
    playOut();
    EXPECT_GT(game.counters().heightPx, game.parts().stage.body.height() + 15 * kPixelsPerMetre);
    EXPECT_GT(game.counters().score, score + 3000);
    expectClimbGoesOn();
}

TEST_F(RunModes, TheHerosRunOfPerfectsStartsACoinDash) {
    game.start({{1005, 1}, {item::PlayHero, 1005}});
    awaitRunning(GameMode::CoinFever);
    EXPECT_EQ(game.counters().perfectCount, 25);

    const int coins = game.counters().coinTotal();
    // With no touch the figure runs at 64, and a held touch lifts it to 512 within a second. These
    // two seconds are over before playOut is called, so its 80 metres are what is left of the
    // dash.
    game.run(1);
    EXPECT_FLOAT_EQ(game.layers().figure().getPositionY(), 64);
    game.touchDown(engine::winCentre());
    game.run(1);
    EXPECT_FLOAT_EQ(game.layers().figure().getPositionY(), 512);
    game.touchUp(engine::winCentre());

    EXPECT_NEAR(playOut(), 80, 1);
    EXPECT_GT(game.counters().coinTotal(), coins + 50);
    expectClimbGoesOn();
    EXPECT_TRUE(game.layers().hero.coinBatch->getChildren().empty());
}

TEST_F(RunModes, ACoinDashWithNoLifeLeftEndsOnPlates) {
    game.start();
    game.bot.land(Perfect);
    game.layers().hud.feverNomalSprite->addFever(100, false);
    // Life is emptied before the dash begins, so the run can end only after the dash has been
    // played out and its plates are back.
    game.setLife(0);
    awaitRunning(GameMode::CoinFever);
    game.bot.playUntil("the offers", [&] { return game.state() == GameState::OfferShop; });
    EXPECT_EQ(game.plateFault(), "");
}

TEST_F(RunModes, StartAndLastFeverEachSpendTheirOwnItem) {
    game.start({{item::LastFever, 1}, {item::StrongItemSlot, item::StrongStartFever}, {item::StrongStartFever, 1}});
    game.await("the fever, with no tap", [&] { return isRunning(); });
    EXPECT_NEAR(playOut(), 199, 1);
    EXPECT_FALSE(game.hasItem(InGameItemType::StrongStartFever));
    // The first fever must leave the other item alone, because the second half of the test needs
    // it when life runs out.
    EXPECT_TRUE(game.hasItem(InGameItemType::LastFever));
    expectClimbGoesOn();

    game.setLife(0);
    awaitRunning(GameMode::ItemFever);
    EXPECT_NEAR(playOut(), 168, 1);
    EXPECT_FALSE(game.hasItem(InGameItemType::LastFever));
    game.bot.playUntil("the stumble", [&] { return game.move() == MoveState::Sliding; });
    game.bot.playToResult(10);
}

TEST_F(RunModes, CoupleFeverCarriesTheHeroToHisPartnerWithEveryStartItem) {
    game.login();
    for (const int items : {0, 1, 2, 3}) {
        SCOPED_TRACE(items);
        // The two low bits of the number choose the items: 1 is the big jump, 2 the start fever
        // and 3 both. The rows must already exist after the login, since the pointers are used
        // unchecked.
        inventory().find(item::BigJump)->nItemCount = items & 1;
        inventory().find(item::StartFever)->nItemCount = items >> 1;
        game.startFromPartner(9, 102);
        EXPECT_EQ(game.floor(), 4);
        awaitRunning(GameMode::CoupleFever);
        EXPECT_NEAR(playOut(), 100, 0.5);
        // This wait lacks the short limit of 8 inside expectClimbGoesOn, which leaves time for the
        // start items to play out before the first judged landing.
        game.bot.playUntil("a judged landing", [&] { return game.counters().perfectCount > 0; });
        expectClimbGoesOn();
        EXPECT_FALSE(game.hasItem(InGameItemType::BigJump));
    }
}

} // namespace
} // namespace jolvak
