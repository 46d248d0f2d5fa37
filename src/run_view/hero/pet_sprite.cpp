/*
 * Moves the pet by running timed actions on a picture that hangs off the node. Entering the scene
 * starts the bobbing; a miss sends the picture to its waiting place and then round an ellipse;
 * standing up brings it back to bob again. Callbacks at the end of the sequences lead from one
 * movement to the next.
 */
#include "run_view/hero/pet_sprite.h"

#include <fmt/core.h>

namespace jolvak {
namespace {

constexpr Vec2 kAtSide{-80, 0};
constexpr Vec2 kWaiting{-120, 0};
constexpr float kScale = 0.6f;
constexpr float kSwingSeconds = 0.8f;
constexpr float kReturnSeconds = 0.2f;

} // namespace

bool PetSprite::init(int petNumber) {
    // The doubled braces survive this formatting: pet 3 gives run_pet_03_{:02}.png, which
    // frameNames fills with 1 to 4.
    const auto frames = engine::frameNames(fmt::format("run_pet_{:02}_{{:02}}.png", petNumber), 1, 4);
    animFlap = act::animate(frames, 0.1f, act::AtEnd::RestoreFrame);
    picture = addChildAt(Sprite::createWithSpriteFrameName(frames.front()), kAtSide);
    picture->setScale(kScale);
    return true;
}

void PetSprite::onEnter() {
    Sprite::onEnter();
    defaultMove();
}

void PetSprite::showMiss() {
    flapOnly();
    picture->runAction(act::sequence({act::moveTo(0.3f, kWaiting), act::call([this] { ellipse(); })}));
}

void PetSprite::showStandUp() {
    // A swing that is cut short would otherwise leave the picture tilted and out of scale for good.
    picture->stopAllActions();
    const Action comeBack = act::spawn(
        {act::moveTo(kReturnSeconds, kAtSide), act::rotateTo(kReturnSeconds, 0), act::scaleTo(kReturnSeconds, kScale)});
    picture->runAction(act::sequence({comeBack, act::call([this] { defaultMove(); })}));
}

void PetSprite::defaultMove() {
    flapOnly();
    // The steps add up to 0, so the bobbing does not drift.
    picture->runAction(act::repeatForever(
        act::sequence({act::moveBy(0.4f, {0, 40}), act::moveBy(0.8f, {0, -80}), act::moveBy(0.4f, {0, 40})})));
}

// Expects the picture at kWaiting. Two trips of 80 in and out during one turn put it 120, 40, 120,
// 40 and 120 from the node at the quarter turns, hence the ellipse. The scale steps and the trips
// both have to last kSwingSeconds, 0.8 in all.
void PetSprite::ellipse() {
    // The node carries the picture round; the picture turns against it and so stays upright.
    runAction(act::rotateBy(kSwingSeconds, 360));
    picture->runAction(act::rotateBy(kSwingSeconds, -360));
    picture->runAction(act::sequence({act::scaleTo(0.2f, 0.5f), act::scaleTo(0.4f, 0.8f), act::scaleTo(0.2f, kScale)}));
    picture->runAction(act::repeat(act::sequence({act::moveBy(0.2f, {80, 0}), act::moveBy(0.2f, {-80, 0})}), 2));
}

void PetSprite::flapOnly() {
    picture->stopAllActions();
    picture->runAction(act::repeatForever(animFlap));
}

} // namespace jolvak
