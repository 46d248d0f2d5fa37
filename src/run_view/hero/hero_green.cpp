/*
 * Takes the giant through change, charge, leap, fall and landing by swapping animations on one
 * body. feverCharge stores the level, and the leap and the fall choose their frames by it, so a
 * charge has to come first. Both play a short lead-in whose callback starts a loop and reports the
 * transition, while the auras, flames and landing effect are switched alongside.
 */
#include "run_view/hero/hero_green.h"

#include <fmt/core.h>

#include <algorithm>

namespace jolvak {

bool Hero_Green::init() {
    initForm("hulk_feverOut_01.png", {77, 85});
    initEffects();
    initAnimate();
    return true;
}

void Hero_Green::initAnimate() {
    const auto animation = [](const std::string& kind, int first, int last) {
        return act::animate(engine::frameNames("hulk_" + kind + "_{:02}.png", first, last), kFrameSeconds);
    };
    animOut = animation("feverOut", 1, 3);
    animFallLoop = animation("down", 1, 2);
    animLand = animation("land", 1, 6);
    for (int level = 1; level <= kChargeLevels; ++level) {
        // Each level has its own pair of focus frames: level 1 takes 1 and 2, level 3 takes 5 and
        // 6.
        levels[level - 1] = {.charge = animation("focus", 2 * level - 1, 2 * level),
                             .jump = animation(fmt::format("jump_{:02}", level), 1, 3),
                             .hold = animation(fmt::format("hold_{:02}", level), 1, 2),
                             .fall = animation(fmt::format("out_{:02}", level), 1, 2)};
    }
}

void Hero_Green::initEffects() {
    // The order matters, because feverCharge finds the aura of a level at index level - 1.
    auras = {addHidden(*this, FX_Green_Charge_Level1::create(), {28, 20}, 2),
             addHidden(*this, FX_Green_Charge_Level2::create(), {110, 85}, 2),
             addHidden(*this, FX_Green_Charge_Level3::create(), {8, 25}, 0)};
    flames = {addHidden(*this, FX_Blue_Normal_Flame::create(), {7, -13}, 0),
              addHidden(*this, FX_Blue_Normal_Flame::create(), {-20, 10}, 0)};
    flames[0]->setRotation(-26);
    flames[1]->setRotation(-18);
    landEffect = addHidden(*this, FX_Green_Land::create(), {100, 22}, 2);
}

void Hero_Green::feverOut() {
    playTransition(animOut);
}

void Hero_Green::feverOutReverse() {
    playTransition(Action());
}

void Hero_Green::feverCharge(int level) {
    // A repeated level returns before feverActionComplete, so the flag stays as it was.
    if (level == chargeLevel)
        return;

    chargeLevel = level;
    body->stopAllActions();
    // A level outside 1 to 3 stops the body and leaves the auras alone, but still reports
    // completion below.
    if (const LevelAnimations* animations = currentLevel()) {
        playLoop(animations->charge);
        const auto aura = auras.begin() + (level - 1);
        (*aura)->show();
        // Only the higher auras are hidden: from 3 down to 2 the third goes, from 1 up to 2 the
        // first stays.
        std::for_each(aura + 1, auras.end(), std::mem_fn(&EffectSprite::hide));
    }
    feverActionComplete();
}

void Hero_Green::feverJumpUp() {
    body->stopAllActions();
    if (const LevelAnimations* animations = currentLevel())
        playThen(animations->jump, &Hero_Green::feverJumpUpRepeate);
    for (EffectSprite* aura : auras)
        aura->hide();
    for (EffectSprite* flame : flames)
        flame->show();
}

void Hero_Green::feverJumpUpRepeate() {
    if (const LevelAnimations* animations = currentLevel())
        playLoop(animations->hold);
    feverActionComplete();
}

void Hero_Green::feverJumpDown() {
    body->stopAllActions();
    if (const LevelAnimations* animations = currentLevel())
        playThen(animations->fall, &Hero_Green::feverJumpDownRepeate);
    for (EffectSprite* flame : flames)
        flame->hide();
}

void Hero_Green::feverJumpDownRepeate() {
    playLoop(animFallLoop);
    feverActionComplete();
}

void Hero_Green::feverLand() {
    playTransition(animLand);
    landEffect->show();
}

const Hero_Green::LevelAnimations* Hero_Green::currentLevel() const {
    if (chargeLevel < 1 || chargeLevel > kChargeLevels)
        return nullptr;
    return &levels[static_cast<std::size_t>(chargeLevel - 1)];
}

} // namespace jolvak
