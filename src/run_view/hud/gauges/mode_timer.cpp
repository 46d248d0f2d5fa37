/*
 * Builds and drives a bar with a hero's face and a pulsing mark for a timed mode. `initWithMode`
 * creates the bar, face and mark that the other methods use without a null check, so it has to run
 * first. `showSuper` then stores the full duration, against which `setTimer` measures the time
 * left. `completeSuper` ends the pulse but leaves the bar as it is.
 */
#include "run_view/hud/gauges/mode_timer.h"

#include "run_view/hero/hero_green_score.h"
#include "run_view/hud/parts.h"

#include <fmt/core.h>

namespace jolvak {
namespace {

constexpr float kMarkStartX = 20;
/// The share of the bar's width that the mark travels.
constexpr float kMarkTravel = 0.9f;

} // namespace

bool ModeTimer::initWithMode(GameMode mode) {
    const int number = static_cast<int>(mode);
    // The frame goes first, because the bar, face and mark are placed by its size.
    setDisplayFrame(fmt::format("Ui_game_fever_gauge_{:02}.png", number));
    const Vec2 centre = getContentSize().centre();
    timerBar = addBar(this, fmt::format("Ui_game_fever_gauge_{:02}_01.png", number), BarEdge::Right, centre);
    faceSprite = addPicture(this, heroFaceFrame(1), {getWidth() - 25, centre.y});
    timerMark = addPicture(this, fmt::format("game_ui_hud_mark_{:02}.png", number), {kMarkStartX, centre.y});
    return true;
}

void ModeTimer::showSuper(float duration) {
    superTime = duration;
    timerBar->setPercentage(100);
    setVisible(true);
    // Ends the pulse of an earlier call, so that two never run on the mark together.
    stillMark();
    timerMark->setPositionX(kMarkStartX);
    timerMark->runAction(act::repeatForever(act::sequence({act::scaleTo(0.1f, 1.3f), act::scaleTo(0.4f, 1)})));
}

void ModeTimer::setTimer(float timeLeft) {
    const float used = 1 - timerBar->getPercentage() / 100;
    // At 25 percent, `used` is 0.75 and the mark stands 0.675 of the bar's width past its start.
    timerMark->setPositionX(kMarkStartX + used * kMarkTravel * timerBar->getWidth());
    // Before `showSuper` the duration is 0, and the bar stays empty instead of dividing by it.
    timerBar->setPercentage(superTime > 0 ? timeLeft / superTime * 100 : 0);
}

void ModeTimer::completeSuper() {
    stillMark();
}

void ModeTimer::setCharImage(CharacterNumber hero) {
    faceSprite->setDisplayFrame(heroFaceFrame(hero));
}

void ModeTimer::stillMark() {
    timerMark->stopAllActions();
    timerMark->setScale(1);
}

bool HUD_FeverHulkSprite::init() {
    initWithMode(GameMode::Green);
    greenScore = addChild(Hero_Green_Score::create());
    return true;
}

void HUD_FeverHulkSprite::completeSuper() {
    ModeTimer::completeSuper();
    greenScore->GreendNumberComplete();
}

} // namespace jolvak
