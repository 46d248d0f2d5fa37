/*
 * Runs the prize reel as a state machine that update() advances: it draws the prize, spins at full
 * speed, brakes until that prize's icon nears the window's middle, stops on it, shows it and hands
 * it over. The outcome is settled before the reel moves, and the motion only leads to it. The
 * timed steps use the stopwatch in RunFlow, which other states share, so it is set to zero before
 * each of them.
 */
#include "run/flow/last_chance_slot.h"

#include "engine/base/director.h"
#include "run/climb/hero_motion.h"
#include "run/flow/run_flow.h"
#include "run/rules/landing_rules.h"
#include "run/run_sheets.h"
#include "run/stage/run_stage.h"
#include "run_view/popups/game_popup_layer.h"
#include "ui/sound_play.h"

#include <array>

namespace jolvak {
namespace {

constexpr float kSpinSeconds = 2;
constexpr float kPickSeconds = 1;
constexpr float kFullSpeed = 800;
constexpr float kCreepSpeed = 32;
// From 800 down to 32 at this rate takes (800 - 32) / 160 = 4.8 seconds, unless the prize comes up
// sooner.
constexpr float kBraking = 160;
constexpr float kClickInterval = 0.15f;

struct Prize {
    /// Each prize is worth what a plate of this kind is.
    PlateOption plate;
    /// Those of the mode that it starts.
    std::array<std::string_view, 2> effectSheets;
};

/// By prize.
constexpr Prize kPrizes[] = {
    {PlateOption::RedMode, {"FX_Red", "FX_RedBatch"}},
    {PlateOption::BlueMode, {"FX_Blue", "FX_BlueBatch"}},
    {PlateOption::GreenMode, {"FX_Green", "FX_GreenBatch"}},
    {PlateOption::Life20, {}},
    {PlateOption::Life10, {}},
    {PlateOption::Life5, {}},
};

} // namespace

LastChanceSlot::LastChanceSlot(RunStage& stage, RunFlow& runFlow, HeroMotion& heroMotion)
    : layers(stage.layers), party(stage.party), track(stage.track), flow(runFlow), motion(heroMotion) {}

void LastChanceSlot::update(float dt) {
    // The reel turns long enough to hide the time that the prize's effects, and what it covers, take to reach the
    // device.
    if (lastChanceStep != Step::Idle) {
        // Skipped while idle, because start() has yet to draw the prize and an earlier value would
        // be prepared instead.
        prepareClimbSheets(party);
        prepareSheets(kPrizes[static_cast<int>(lastChanceItem)].effectSheets);
    }
    switch (lastChanceStep) {
    case Step::Idle: start(); break;
    case Step::Spin:
        turn(dt);
        if ((flow.moveStateTime += dt) >= kSpinSeconds)
            lastChanceStep = Step::SlowDown;
        break;
    case Step::SlowDown:
        slotSpeed = approach(slotSpeed, kCreepSpeed, kBraking * dt);
        turn(dt);
        // The icon must lie between the middle and two of its widths to the right; one that has
        // passed the middle does not count. With an icon 100 wide, offsets from 0 to 200 qualify.
        // Approach then keeps the speed reached here.
        if (const float offset = prizeOffset(); offset >= 0 && offset <= 2 * prizeIcon().getWidth())
            lastChanceStep = Step::Approach;
        break;
    case Step::Approach:
        turn(dt);
        if (prizeOffset() <= 0)
            stopOnPrize();
        break;
    case Step::ShowPick:
        if ((flow.moveStateTime += dt) >= kPickSeconds)
            award();
        break;
    }
}

void LastChanceSlot::start() {
    layers.popups.setVisible(true);
    layers.popups.lastChancePopup->setVisible(true);
    lastChanceItem = getLastChanceItem();
    lastChanceStep = Step::Spin;
    slotSpeed = kFullSpeed;
    flow.moveStateTime = 0;
}

void LastChanceSlot::turn(float dt) {
    layers.popups.lastChancePopup->scrollClipping(-slotSpeed * dt);
    if ((clickTimer -= dt) <= 0) {
        playEffect("sound/slot_scrolling_01.mp3");
        clickTimer = kClickInterval;
    }
}

void LastChanceSlot::stopOnPrize() {
    // The offset is zero or negative here, so this pushes the reel back by what the last frame
    // overshot: at -5 it scrolls by +5.
    layers.popups.lastChancePopup->scrollClipping(-prizeOffset());
    layers.popups.lastChancePopup->showPick();
    playEffect("sound/slot_selected_01.mp3");
    lastChanceStep = Step::ShowPick;
    flow.moveStateTime = 0;
}

void LastChanceSlot::award() {
    const PlateOption option = kPrizes[static_cast<int>(lastChanceItem)].plate;
    // A super mode puts the hero straight back into play, while a gain of life goes through the
    // countdown first.
    if (isSuperPlate(option)) {
        track.enchant(option);
        motion.jumpOn();
        flow.enter(GameState::Playing);
    } else {
        motion.revive(lifeGain(option));
        flow.enter(GameState::Countdown);
    }
    layers.popups.hide();
    lastChanceStep = Step::Idle;
}

const Node& LastChanceSlot::prizeIcon() const {
    return *layers.popups.lastChancePopup->iconOf(static_cast<int>(lastChanceItem));
}

float LastChanceSlot::prizeOffset() const {
    return prizeIcon().getPositionX() - engine::winCentre().x;
}

} // namespace jolvak
