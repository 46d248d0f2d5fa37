// A player for runs. It watches the run as closely as it likes, but acts only with one finger.
#pragma once

#include "run/flow/offer_shop.h"
#include "run_view/run_types.h"

#include <functional>
#include <string>

namespace rig {

class RunGame;

/// It jumps, plays every mode, turns the tutorial's pages, resumes a pause and answers the offers. It leaves the
/// result alone.
class RunBot {
public:
    explicit RunBot(RunGame& runGame) : game(runGame) {}

    /// What it goes for at each landing; asked once a jump. For a Miss it does not tap.
    std::function<jolvak::JumpCheck()> aim = [] { return jolvak::JumpCheck::Perfect; };
    void alwaysAim(jolvak::JumpCheck judgement);
    /// What it buys when the life is out. It cancels when that cannot be had.
    jolvak::Offer offer = jolvak::Offer::None;
    std::function<float()> frameTime = [] { return 1.0f / 60; };

    /// Looks, perhaps touches, and runs one frame.
    void step();
    void play(float seconds);
    /// Throws with `what` when it has not happened after `limit` seconds of game time.
    void playUntil(const std::string& what, const std::function<bool()>& condition, float limit = 60);
    /// Until the next landing has been settled.
    void land(jolvak::JumpCheck judgement);
    void playToResult(float limit = 600);
    /// Presses the result's confirm button once it can be pressed.
    void confirmResult();

private:
    void act();
    void climb();
    void playMode();
    void shop();
    void tap(engine::Vec2 point);
    void tap(const engine::Node* node);
    /// Taps the open field, but no more often than that.
    void tapEvery(float seconds);
    void hold(bool isDown);

    RunGame& game;
    jolvak::JumpCheck target = jolvak::JumpCheck::None;
    float elapsed = 0;
    float lastTap = 0;
    bool isHolding = false;
    bool hasTriedOffer = false;
};

} // namespace rig
