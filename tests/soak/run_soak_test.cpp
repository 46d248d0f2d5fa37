/*
 * Plays one whole run per round with a bot whose skill, frame times, items and way of starting are
 * drawn from the round number. After startRun and drawPlayer, each pass of the loop checks the
 * current frame and the progress, steps the bot and perhaps adds a stray tap, until the result
 * shows. The run must then lead back to the lobby and be counted once, or not at all if it was a
 * trial.
 */
#include "engine/base/clock.h"
#include "run_view/hero/hero_sprite.h"
#include "run_view/world/game_back_layer.h"
#include "state/dao.h"
#include "store/item_changes.h"
#include "tests/soak/dice.h"
#include "tests/soak/rounds.h"
#include "tests/support/run_game.h"

namespace jolvak {
namespace {

/// Whole runs by players of every kind, from the lobby to the saved result.
class RunSoak : public testing::TestWithParam<int> {
protected:
    std::map<int, int> drawItems() {
        const int hero = dice.between(item::Heroes.first, item::Heroes.last);
        std::map<int, int> items{{hero, dice.between(1, 10)},
                                 {item::PlayHero, hero},
                                 {item::RelayHero, 0},
                                 {item::Gold, dice.between(0, 12)},
                                 {item::Coins, dice.between(0, 2000)},
                                 {item::BonusLevel, dice.between(0, 6)}};
        // A relay equal to the hero is dropped and the slot stays 0. Otherwise the relay hero is
        // owned, but in 15 of 100 cases not chosen.
        if (const int relay = dice.between(item::Heroes.first, item::Heroes.last); relay != hero) {
            items[relay] = dice.between(1, 10);
            items[item::RelayHero] = dice.chance(85) ? relay : 0;
        }
        if (dice.chance(70)) {
            const int pet = dice.between(item::Pets.first, item::Pets.last);
            items[pet] = dice.between(1, 10);
            items[item::PlayPet] = pet;
        }
        // The bool becomes a count of 1 or 0.
        for (int code = item::StartFever; code <= item::RunItems.last; ++code)
            items[code] = dice.chance(35);
        if (dice.chance(50)) {
            items[item::StrongItemSlot] = dice.between(item::StrongItems.first, item::StrongItems.last);
            // The slot holds the code of the chosen item, so the inner lookup gives the code that
            // must itself be owned.
            items[items[item::StrongItemSlot]] = 1;
        }
        return items;
    }

    void drawPlayer() {
        const int missRate = std::array{0, 2, 10, 40}[dice.between(0, 3)];
        const int perfectRate = std::array{10, 60, 90, 100}[dice.between(0, 3)];
        // The rates are copied into the function and hold for the whole run, while the dice are
        // thrown at each jump. A miss is decided first: with rates 10 and 60, about 10 percent are
        // misses, 54 perfect and 36 good.
        game.bot.aim = [=, this] {
            return dice.chance(missRate)      ? JumpCheck::Miss
                   : dice.chance(perfectRate) ? JumpCheck::Perfect
                                              : JumpCheck::Good;
        };
        game.bot.offer = static_cast<Offer>(dice.between(0, 3));
        // Rounds 0, 1 and 2 modulo 3 get steady 60 frames a second, steady 30, and uneven frames
        // of 4 to 40 ms with a hitch of 100 to 250 ms about once in a hundred.
        game.bot.frameTime = [this, rate = GetParam() % 3] {
            if (rate < 2)
                return rate == 0 ? 1.0f / 60 : 1.0f / 30;
            return static_cast<float>(dice.chance(1) ? dice.between(100, 250) : dice.between(4, 40)) / 1000;
        };
    }

    void startRun() {
        game.advanceClock(dice.between(0, 100'000));
        const std::map<int, int> items = drawItems();
        game.login(items);
        // Logging in chooses a relay hero of its own.
        setItemCount(item::RelayHero, items.at(item::RelayHero));
        DAO::getInstance()->setIsCheckTuto(dice.chance(10));
        // The second chance is thrown only when the first fails, so a partner start comes up in 15
        // percent of the remaining 92, about 14 in all.
        if (dice.chance(8))
            game.startTrial(dice.between(item::Heroes.first + 1, item::Heroes.last));
        else if (dice.chance(15))
            game.startFromPartner(dice.between(0, 5), dice.between(0, 600));
        else
            game.startSingle();
    }

    /// Stray taps, and now and then the pause button.
    void fidget() {
        if (isFidgety && dice.between(0, 60) == 0)
            game.tap(Vec2{dice.between(0, 900), dice.between(0, 500)});
        else if (dice.between(0, 3000) == 0 && game.parts().flow.isInPlay())
            game.tap(game.layers().hud.pauseButton);
    }

    void checkFrame() {
        const Vec2 figure = game.layers().figure().getPosition();
        ASSERT_TRUE(Rect({}, engine::winSize()).contains(figure)) << figure.x << ", " << figure.y;
        ASSERT_TRUE(std::isfinite(game.counters().distancePx));
        if (game.state() != GameState::Playing || game.mode() != GameMode::Climb)
            return;
        // While climbing, the hero's x must stay exactly at the start point.
        ASSERT_EQ(figure.x, GameBackLayer::startPoint().x);
        if (game.move() == MoveState::Ready) {
            ASSERT_EQ(game.plateFault(), "");
        }
    }

    /// Fails when the run stays as it is for longer than any state should last.
    void checkProgress() {
        const auto now = std::tuple{game.state(), game.mode(), game.move()};
        // The exchange stores the new state and hands back the old one, so a change in any of the
        // three parts restarts the wait.
        if (std::exchange(lastSeen, now) != now)
            lastChange = engine::clock::now();
        const float limit = 30 + game.parts().stage.party.modeTime(game.mode());
        ASSERT_LT(static_cast<float>(engine::clock::now() - lastChange), limit) << testing::PrintToString(now);
    }

    rig::Dice dice{static_cast<unsigned>(GetParam())};
    rig::RunGame game{{.window = {GetParam() % 2 ? 1137 : 960, 640}}};
    // Drawn by a member initialiser, so it must stay below the dice, and it takes their first
    // throw.
    bool isFidgety = dice.chance(25);
    std::tuple<GameState, GameMode, MoveState> lastSeen;
    std::time_t lastChange = 0;
};

TEST_P(RunSoak, EndsInTheLobby) {
    startRun();
    drawPlayer();
    while (game.state() != GameState::Result) {
        // An ASSERT inside a helper leaves that helper alone. The wrapper is what ends the test.
        ASSERT_NO_FATAL_FAILURE(checkFrame());
        ASSERT_NO_FATAL_FAILURE(checkProgress());
        // checkProgress is content with a run that keeps changing state, so this bounds the run as
        // a whole.
        ASSERT_LT(game.counters().playTime, 3600);
        game.bot.step();
        if (game.state() != GameState::Paused && game.state() != GameState::OfferShop)
            fidget();
    }

    // Read while the run is still there, since confirming the result leaves it.
    const bool isTrial = game.parts().stage.party.isTrialRun();
    game.bot.confirmResult();
    game.await("the lobby", [&] { return game.isInLobby(); });
    EXPECT_EQ(game.count(item::TotalPlayCount), isTrial ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(Round, RunSoak, rig::soakRounds(6));

} // namespace
} // namespace jolvak
