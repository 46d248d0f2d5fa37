// Runs with as much to show as there can be: a pet, a shield, and a second hero in waiting.
#include "bench/holdings.h"
#include "bench/report.h"
#include "bench/scene_rows.h"
#include "bench/sections.h"
#include "state/items/item_codes.h"

#include <fmt/core.h>

namespace bench {
namespace {

using namespace jolvak;

constexpr int kDrawCallTarget = 30;

// A hero or pet appears twice, once as owned and once as the code chosen to play, so a change of
// either has to be made in both places.
std::map<int, int> fullKit() {
    const int hero = item::Heroes.last;
    const int pet = item::petCode(3);
    return {{hero, 1},
            {item::PlayHero, hero},
            {item::RelayHero, item::FirstHero},
            {pet, 1},
            {item::PlayPet, pet},
            {item::Shield, 1},
            {item::TimingShoes, 1},
            {item::RelayAmulet, 1},
            {item::Coins, 5000}};
}

// Plates with an automatic jump are left out, so what is brought on always precedes a jump that
// the player makes.
bool isAboutToJump(const MeasuredGame& game) {
    return game.state() == GameState::Playing && game.mode() == GameMode::Climb && game.move() == MoveState::Ready &&
           !game.parts().stage.track.next().isAutoJump;
}

/// Plays on, without ever running out of life, until so many frames have shown the mode. `bringOn` is called before
/// each jump of the climb.
std::vector<Frame> playMode(MeasuredGame& game, GameMode mode, const std::function<void()>& bringOn,
                            std::size_t count) {
    constexpr float kLowLife = 30;
    constexpr float kAmpleLife = 80;
    std::vector<Frame> frames;
    // Both the condition that playUntil waits for and the place where life is topped up and the
    // mode is prompted. With life at 29 it is set to 80; at 30 it is left alone.
    const auto prepare = [&] {
        if (game.life() < kLowLife)
            game.setLife(kAmpleLife);
        if (isAboutToJump(game))
            bringOn();
        return game.mode() == mode;
    };
    while (frames.size() < count) {
        // The way to the mode is played outside `record`, then a single step is recorded, so
        // frames of other modes between two spells are not kept. Only the first frame of the step
        // counts, and at() throws if there was none.
        game.bot.playUntil("the mode", prepare);
        frames.push_back(game.record([&] { game.bot.step(); }).at(0));
    }
    return frames;
}

// Measures steady play first, then the pause, then the ending, since the ending uses up the run.
void measureMode(GameMode mode, void (*bringOn)(MeasuredGame&)) {
    MeasuredGame game;
    SceneRows rows(game);
    game.start(fullKit());
    game.bot.land(JumpCheck::Perfect);
    const auto play = [&](std::size_t count) {
        return playMode(
            game, mode, [&] { bringOn(game); }, count);
    };
    rows.measurePlay(play);

    // Brings the mode up once more, so that the pause is opened from it.
    play(1);
    rows.measureEvent(
        "pause", [] {},
        [&] {
            game.tap(game.layers().hud.pauseButton);
            game.run(1);
        });
    // Every mode's ending starts from the climb, just before a jump, which keeps the three
    // sections comparable.
    game.bot.playUntil("the climb", [&] { return isAboutToJump(game); });
    game.bot.offer = Offer::LastChance;
    game.bot.alwaysAim(JumpCheck::Miss);
    rows.measureEvent(
        "the run's ending", [&] { game.setLife(0); },
        [&] {
            game.bot.playToResult();
            game.run(6);
        });
    rows.print(kDrawCallTarget);
}

} // namespace

void measureClimb() {
    measureMode(GameMode::Climb, [](MeasuredGame&) {});
}

void measureCoinDash() {
    // The gauge is filled before each jump of the climb, so that the dash comes round again
    // whenever the climb resumes.
    measureMode(GameMode::CoinFever,
                [](MeasuredGame& game) { game.layers().hud.feverNomalSprite->addFever(100, false); });
}

void measureRedMode() {
    // The plate ahead is made one of the red mode before each jump of the climb, instead of
    // waiting for one to turn up.
    measureMode(GameMode::Red, [](MeasuredGame& game) { game.setNextPlate(PlateOption::RedMode); });
}

// One game and one login serve all of the runs, so that whatever a run fails to give back adds up
// in this process. Its 50 samples leave the early and late stretches well apart.
void measureManyRuns() {
    constexpr int kRuns = 50;
    MeasuredGame game;
    game.login(fullKit());
    std::vector<Holdings> inLobby;
    for (int run = 0; run < kRuns; ++run) {
        game.startSingle();
        game.bot.playToResult();
        game.bot.confirmResult();
        game.await("the lobby", [&] { return game.isInLobby(); });
        // Lets the lobby come to rest before the reading, so that samples are taken in like
        // states.
        game.settle();
        inLobby.push_back(Holdings::now());
    }
    printGrowth(fmt::format("resident memory over {} runs, growth", kRuns), inLobby);
}

} // namespace bench
