/*
 * Plays whole runs with a scripted bot and saves a picture at chosen moments. A capture waits for
 * a condition, lets the bot play on for a moment so that the scene is under way, and then saves
 * the picture. The captures of a test form a chain: each wait goes on from where the one before
 * left the game, so moving one changes what the later ones meet. The test bodies assert nothing
 * about the pictures.
 */
#include "state/items/item_codes.h"
#include "tests/support/run_game.h"

#include <gtest/gtest.h>

namespace jolvak {
namespace {

class RunScreens : public testing::Test {
protected:
    // The time in later is played after the condition first holds, so that a picture can show the
    // middle of a scene and not its first frame.
    void captureWhen(const std::string& name, const std::function<bool()>& condition, float later = 0) {
        game.bot.playUntil(name, condition, 200);
        game.bot.play(later);
        game.capture("run-" + name);
    }

    void captureMode(const std::string& name, GameMode mode, float later) {
        captureWhen(
            name, [&] { return game.mode() == mode; }, later);
    }

    void captureState(const std::string& name, GameState state, float later) {
        captureWhen(
            name, [&] { return game.state() == state; }, later);
    }

    /// Lands on a plain plate, and makes the next one of that kind.
    void makeFor(PlateOption option) {
        // Landing comes before the check, so at least one plate is passed on each call. The loop
        // goes on while the next plate is an auto jump, so that such a plate is not the one
        // replaced.
        do {
            game.bot.land(JumpCheck::Good);
        } while (game.move() != MoveState::Ready || game.parts().stage.track.next().isAutoJump);
        game.setNextPlate(option);
    }

    rig::RunGame game;
};

TEST_F(RunScreens, Floors) {
    game.start({{2003, 1}, {item::PlayPet, 2003}, {item::Shield, 1}, {item::TimingShoes, 1}});
    captureState("countdown", GameState::Countdown, 0.6f);
    // One life does not last four floors.
    game.bot.aim = [&] {
        if (game.life() < 30)
            game.setLife(80);
        return JumpCheck::Perfect;
    };
    const HeroBody& body = game.parts().stage.body;
    const WorldScroller& world = game.parts().stage.world;
    for (int floor = 1; floor <= kTopFloor; ++floor) {
        const std::string name = fmt::format("floor-{}", floor);
        captureWhen(
            name + "-ground", [&] { return body.isOnGround() && game.move() == MoveState::Ready; }, 0.3f);
        // The base is read on each call, so the 4000 counts from the floor the hero is on at that
        // moment.
        const auto isHighUp = [&] {
            return body.height() > world.floorBaseY() + 4000 && game.move() == MoveState::Land;
        };
        captureWhen(name + "-air", isHighUp);
        if (floor < kTopFloor)
            captureWhen(
                name + "-leaving", [&] { return world.isChangingFloor(); }, 0.25f);
    }
}

TEST_F(RunScreens, TheMarkClosesIn) {
    game.start();
    game.bot.land(JumpCheck::Perfect);
    game.bot.alwaysAim(JumpCheck::Miss);
    // The limits shrink, so the four pictures can come from one fall: the gap passes 390 first and
    // 25 last. The lambda copies gap because not every compiler can capture a structured binding
    // by reference.
    for (const auto& [name, gap] : {std::pair{"far", 390.f}, {"miss", 200.f}, {"good", 90.f}, {"perfect", 25.f}}) {
        captureWhen(fmt::format("mark-{}", name), [&, gap = gap] {
            return game.move() == MoveState::JumpDown && game.parts().stage.body.gap() < gap;
        });
    }
}

TEST_F(RunScreens, SuperModes) {
    game.start();
    makeFor(PlateOption::RedMode);
    captureMode("super-change", GameMode::Red, 0.5f);
    // Both Red pictures wait for the same mode; the longer delay is what moves this one past the
    // change.
    captureMode("red", GameMode::Red, 2.2f);
    makeFor(PlateOption::BlueMode);
    captureMode("blue", GameMode::Blue, 2.6f);
    makeFor(PlateOption::GreenMode);
    captureMode("green-charge", GameMode::Green, 4);
    captureWhen(
        "green-leap", [&] { return game.parts().green.phase() == GreenStep::Leap; }, 0.8f);
    captureWhen(
        "green-quake", [&] { return game.parts().green.phase() == GreenStep::Quake; }, 0.2f);
}

TEST_F(RunScreens, Fevers) {
    game.start({{1002, 1}, {item::PlayHero, 1002}, {item::BigJump, 1}, {item::StartFever, 1}});
    captureWhen(
        "big-jump", [&] { return game.move() == MoveState::JumpUp; }, 0.4f);
    captureMode("item-fever", GameMode::ItemFever, 3);
    game.bot.land(JumpCheck::Perfect);
    game.layers().hud.feverNomalSprite->addFever(100, false);
    captureMode("coin-dash", GameMode::CoinFever, 3);
    game.startFromPartner(3, 300);
    captureMode("couple-fever", GameMode::CoupleFever, 3);
}

TEST_F(RunScreens, Endings) {
    game.start({{1003, 1}, {item::RelayHero, 1003}, {item::RelayAmulet, 1}, {item::Coins, 800}});
    game.bot.offer = Offer::LastChance;
    game.bot.playUntil("the air", [&] { return game.parts().stage.body.height() > 1200; });
    game.setLife(20);
    captureWhen(
        "attack", [&] { return game.parts().pursuer.step() == PursuerStep::FlyMiss; }, 0.1f);
    game.tap(game.layers().hud.pauseButton);
    game.capture("run-pause");
    // Life is emptied twice in this test. The first time the catch leads on to the relay, and the
    // second time, after one more landing, to the offers.
    game.setLife(0);
    captureState("catch", GameState::Ending, 0.6f);
    captureWhen(
        "charm", [&] { return game.parts().pursuer.step() == PursuerStep::Charm; }, 0.7f);
    captureState("relay", GameState::Relay, 0.15f);
    game.bot.land(JumpCheck::Perfect);
    game.setLife(0);
    captureWhen("offers", [&] { return game.parts().offers.chosen() == Offer::LastChance; });
    captureState("slot", GameState::LastChance, 1);
    captureState("result", GameState::Result, 6);
}

} // namespace
} // namespace jolvak
