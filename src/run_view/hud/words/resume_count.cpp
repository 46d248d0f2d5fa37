/*
 * Runs the count as a chain in which each step names its successor. enter brings in one picture,
 * sends off the one before and calls the next step after 0.8 seconds, so the four steps from three
 * to go take 3.2 seconds. At the end isCountComplete is raised.
 */
#include "run_view/hud/words/resume_count.h"

#include "run_view/hud/parts.h"
#include "ui/sound_play.h"

#include <fmt/core.h>

namespace jolvak {
namespace {

constexpr std::string_view kCountSound = "sound/game_start_count.mp3";
constexpr std::string_view kGoSound = "sound/game_start_go.mp3";

} // namespace

bool HUD_ResumeSprite::init() {
    const auto add = [this](int number) {
        return addHiddenPicture(this, fmt::format("game_ui_resume_count_{:02}.png", number), winCentre());
    };
    countThree = add(3);
    countTwo = add(2);
    countOne = add(1);
    // The numbers are those of the picture files: 4 is the go and 0 the jump, not counts.
    countGo = add(4);
    countJump = add(0);
    return true;
}

void HUD_ResumeSprite::showCountThree() {
    enter(countThree, nullptr, &HUD_ResumeSprite::showCountTwo);
    playEffect(kCountSound);
}

void HUD_ResumeSprite::showCountTwo() {
    enter(countTwo, countThree, &HUD_ResumeSprite::showCountOne);
    playEffect(kCountSound);
}

void HUD_ResumeSprite::showCountOne() {
    enter(countOne, countTwo, &HUD_ResumeSprite::showCountGo);
    playEffect(kCountSound);
}

void HUD_ResumeSprite::showCountGo() {
    enter(countGo, countOne, &HUD_ResumeSprite::showCountComplete);
    playEffect(kGoSound);
}

void HUD_ResumeSprite::showCountJump() {
    enter(countJump, countOne, &HUD_ResumeSprite::showCountComplete);
}

void HUD_ResumeSprite::showCountComplete() {
    removeCountGo();
    isCountComplete = true;
}

void HUD_ResumeSprite::enter(Sprite* picture, Sprite* previous, Step next) {
    // The old picture stays 0.2 seconds under the arriving one, so that the screen is not bare
    // while the new one is still faint.
    if (previous)
        previous->runAction(act::sequence({act::delay(0.2f), act::hide()}));
    picture->setScale(2);
    picture->setOpacity(155);
    picture->setVisible(true);
    // The call comes after 0.4 seconds of shrinking and 0.4 of rest. The picture is not hidden
    // here; the next step does that by naming it as `previous`.
    picture->runAction(act::sequence({act::spawn({act::scaleTo(0.4f, 1), act::fadeIn(0.4f)}), act::delay(0.4f),
                                      act::call(std::bind_front(next, this))}));
}

} // namespace jolvak
