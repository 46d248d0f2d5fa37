/*
 * Gives the hero's forms their common box and body and builds their frame names. Animations run on
 * the body, not on the form itself.
 */
#include "run_view/hero/hero_form.h"

#include <fmt/core.h>

namespace jolvak {
namespace {

constexpr Size kFormSize{116, 148};
constexpr Vec2 kReferencePoint{86, 23};
constexpr int kBodyZ = 1;

} // namespace

std::string heroFrame(CharacterNumber hero, std::string_view part) {
    return fmt::format("cha_{:02}_{}.png", hero, part);
}

std::vector<std::string> heroFrames(CharacterNumber hero, std::string_view kind, int count) {
    // The inner placeholder survives the first formatting: hero 1 and "good" give
    // "cha_01_good_{:02}.png", which frameNames then numbers from 1 to count.
    return engine::frameNames(heroFrame(hero, std::string(kind) + "_{:02}"), 1, count);
}

void HeroForm::initForm(std::string_view bodyFrame, Vec2 bodyPosition) {
    setContentSize(kFormSize);
    // An anchor is a fraction of the box: 86 / 116 is about 0.74 and 23 / 148 about 0.16.
    setAnchorPoint({kReferencePoint.x / kFormSize.width, kReferencePoint.y / kFormSize.height});
    body = addChildAt(Sprite::createWithSpriteFrameName(bodyFrame), bodyPosition, kBodyZ);
}

void HeroForm::showStill(std::string_view frameName) {
    body->stopAllActions();
    body->setDisplayFrame(frameName);
}

void HeroForm::playLoop(const Action& animation) {
    body->stopAllActions();
    body->runAction(act::repeatForever(animation));
}

void HeroForm::raise(Flag flag) {
    if (auto* flags = dynamic_cast<HeroFlags*>(getParent()))
        flags->*flag = true;
}

} // namespace jolvak
