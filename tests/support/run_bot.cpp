/*
 * Each step looks at the run's state, touches if that state calls for it, moves the bot's own
 * clock and runs one frame. The longer plays repeat that step until a time or a condition. The
 * taps share one last-tap time, so a tap in one state also delays the timed taps of the next.
 */
#include "tests/support/run_bot.h"

#include "engine/platform/input.h"
#include "net/server_loading_layer.h"
#include "run_view/hero/hero_sprite.h"
#include "run_view/hud/gauges/blue_hud.h"
#include "run_view/popups/game_popup_layer.h"
#include "tests/support/run_game.h"

using namespace jolvak;

namespace rig {
namespace {

constexpr Vec2 kOpenField{600, 200};

const Node* iconOf(const Pop_BestShopSprite& shop, Offer offer) {
    switch (offer) {
    case Offer::Relay: return shop.relayIcon;
    case Offer::Revive: return shop.distanceIcon;
    case Offer::LastChance: return shop.lastChanceIcon;
    case Offer::None: break;
    }
    return nullptr;
}

} // namespace

void RunBot::alwaysAim(JumpCheck judgement) {
    aim = [judgement] { return judgement; };
    // Also changes the target of a jump already coming down, for which `aim` would not be asked
    // again.
    target = judgement;
}

void RunBot::step() {
    act();
    const float dt = frameTime();
    elapsed += dt;
    game.step(dt);
}

void RunBot::play(float seconds) {
    for (const float end = elapsed + seconds; elapsed < end;)
        step();
}

void RunBot::playUntil(const std::string& what, const std::function<bool()>& condition, float limit) {
    // The condition is checked before the first frame, so one that already holds returns at once.
    for (const float end = elapsed + limit; !condition(); step()) {
        if (elapsed > end)
            throw std::runtime_error("played in vain for " + what);
    }
}

void RunBot::land(JumpCheck judgement) {
    const auto usualAim = aim;
    alwaysAim(judgement);
    // A hero who is already landing counts as the next landing. The second wait lets the judgement
    // pass before the usual aim comes back.
    playUntil(
        "a landing", [this] { return game.move() == MoveState::Land; }, 150);
    playUntil("its judgement", [this] { return game.move() != MoveState::Land; });
    aim = usualAim;
}

void RunBot::playToResult(float limit) {
    playUntil(
        "the result", [this] { return game.state() == GameState::Result; }, limit);
}

void RunBot::confirmResult() {
    // Runs the game without the bot, so nothing is tapped meanwhile and the bot's clock stands
    // still.
    game.run(2);
    game.tap(game.layers().popups.resultPopup->confirmButton);
}

void RunBot::act() {
    if (game.state() != GameState::OfferShop)
        hasTriedOffer = false;
    // Lifts a finger still held from the coin fever, so that it does not carry over into another
    // mode or state.
    if (game.state() != GameState::Playing || game.mode() != GameMode::CoinFever)
        hold(false);
    switch (game.state()) {
    case GameState::Paused:
        if (game.parts().flow.pausedFor() == PauseKind::Tutorial)
            tapEvery(0.3f);
        else
            tap(game.layers().popups.pausePopup->resumeButton);
        break;
    case GameState::Playing:
        if (game.mode() == GameMode::Climb)
            climb();
        else
            playMode();
        break;
    case GameState::OfferShop: shop(); break;
    default: break;
    }
    // It takes a moment to notice that it may jump, as a player does.
    if (game.state() == GameState::Countdown || game.state() == GameState::StartItems)
        lastTap = elapsed;
}

void RunBot::climb() {
    switch (game.move()) {
    case MoveState::Stand:
    case MoveState::Stunned: tapEvery(0.15f); break;
    // Clearing the target on the way up is what makes `aim` be asked anew on the way down.
    case MoveState::JumpUp: target = JumpCheck::None; break;
    case MoveState::JumpDown:
    case MoveState::Land:
        if (target == JumpCheck::None)
            target = aim();
        // Compares what the judge foresees at this moment with the target: with Perfect, frames
        // with another prospect pass without a tap.
        if (target != JumpCheck::Miss && game.parts().motion.tapJudge().prospect() == target)
            tap(kOpenField);
        break;
    default: break;
    }
}

void RunBot::playMode() {
    const HeroSprite& figure = game.layers().figure();
    switch (game.mode()) {
    case GameMode::Red: tapEvery(0.45f); break;
    case GameMode::Green: tapEvery(0.12f); break;
    case GameMode::Blue:
        if (figure.blueHud->gaugeBar->getPercentage() > 90)
            tapEvery(0.1f);
        break;
    // The finger is down below a height of 200 and up from there on, which keeps the hero around
    // that height.
    case GameMode::CoinFever: hold(figure.getPositionY() < 200); break;
    default: break;
    }
}

void RunBot::shop() {
    const Pop_BestShopSprite& popup = *game.layers().popups.bestShopPopup;
    if (!popup.isVisible() || game.layers().server.isVisible())
        return;
    // With Revive wanted, the first turn taps its icon and sets the flag; the next taps buy if the
    // choice was taken, or else cancel. With None it cancels at once.
    if (offer != Offer::None && game.parts().offers.chosen() == offer)
        tap(popup.buyButton);
    else if (offer != Offer::None && !std::exchange(hasTriedOffer, true))
        tap(iconOf(popup, offer));
    else
        tap(popup.cancelButton);
}

void RunBot::tap(Vec2 point) {
    engine::input().touchDown(point);
    engine::input().touchUp(point);
    lastTap = elapsed;
}

void RunBot::tap(const Node* node) {
    tap(node->worldBoundingBox().centre());
}

void RunBot::tapEvery(float seconds) {
    // Checked once a frame, so the gap rounds up to whole frames: at 60 frames a second, 0.12 s
    // becomes eight frames, about 0.13 s.
    if (elapsed - lastTap >= seconds)
        tap(kOpenField);
}

void RunBot::hold(bool isDown) {
    // Only a change sends a touch, so downs and ups stay paired though this is called every frame.
    if (std::exchange(isHolding, isDown) == isDown)
        return;
    if (isDown)
        engine::input().touchDown(kOpenField);
    else
        engine::input().touchUp(kOpenField);
}

} // namespace rig
