#include "run_view/intro/game_intro_layer.h"
#include "tests/support/run_game.h"

#include <gtest/gtest.h>

#include <map>

namespace jolvak {
namespace {

/// A new player, from the lobby's start button on.
class FirstPlay : public testing::Test {
protected:
    FirstPlay() { game.login({{item::SingleCharms, 5}}, rig::Game::Player::New); }

    /// True when the way led into the story, false when straight into the run.
    bool pressStart() {
        game.pressPicture("main_ui_btn_ready_01.png");
        game.run(0.3f);
        game.tap(game.findPicture("shop_ui_map_btn_start_01.png"));
        game.await("the story or the run", [&] { return game.find<GameIntroLayer>() || game.isInRun(); });
        return !game.isInRun();
    }

    void switchTutorialOn() {
        game.pressPicture("main_ui_btn_01.png");
        // Of a new player's switches, only the finished tutorial's is off.
        game.pressPicture("pop_ui_more_off.png");
        game.pressBack();
        game.settle();
    }

    /// Plays on, and notes each page as it opens.
    void playUntil(const std::string& what, const std::function<bool()>& condition) {
        game.bot.playUntil(what, [&] {
            const auto* page = game.find<TutoPage>();
            if (page && page != openPage)
                ++timesOpened[page];
            openPage = page;
            return !page && condition();
        });
    }

    /// Meets every kind of plate and every mode, and gives the number of different pages that opened.
    std::size_t meetEverything() {
        using enum PlateOption;
        timesOpened.clear();
        game.await("the run", [&] { return game.isInRun(); });
        const auto landOnce = [&] {
            playUntil("a rise", [&] { return game.mode() == GameMode::Climb && game.move() == MoveState::JumpUp; });
            playUntil("a landing", [&] { return game.move() == MoveState::Land; });
            playUntil("its judgement", [&] { return game.move() != MoveState::Land; });
            game.setLife(50);
        };
        landOnce();
        for (const PlateOption option : {DoubleCoin, Accel, BombTrap, DoublePoints, RedMode, BlueMode, GreenMode}) {
            game.setNextPlate(option, PlateLimit::Perfect);
            landOnce();
            if (option >= RedMode) {
                playUntil("its mode", [&] { return game.mode() != GameMode::Climb; });
                landOnce();
                landOnce();
            }
        }
        game.layers().hud.feverNomalSprite->addFever(100, false);
        playUntil("the coin dash", [&] { return game.mode() == GameMode::CoinFever; });
        landOnce();

        for (const auto& [page, times] : timesOpened)
            EXPECT_EQ(times, 1);
        return timesOpened.size();
    }

    rig::RunGame game;
    std::map<const TutoPage*, int> timesOpened;
    const TutoPage* openPage = nullptr;
};

TEST_F(FirstPlay, StoryIntroAndEveryPageComeOnce) {
    ASSERT_TRUE(pressStart());
    EXPECT_EQ(meetEverything(), 10u);
    EXPECT_TRUE(game.heard("sound/intro_dosa_voice.mp3"));

    game.restart();
    ASSERT_FALSE(pressStart());
    EXPECT_EQ(meetEverything(), 0u);
}

TEST_F(FirstPlay, SkippedStoryLeadsToTheTutorialWhichTheSettingsBringBack) {
    ASSERT_TRUE(pressStart());
    game.tap(game.findPicture("skip_btn.png"));
    EXPECT_EQ(meetEverything(), 10u);
    EXPECT_FALSE(game.heard("sound/intro_wind_sound.mp3"));

    game.restart();
    switchTutorialOn();
    ASSERT_FALSE(pressStart());
    EXPECT_EQ(meetEverything(), 10u);
}

} // namespace
} // namespace jolvak
