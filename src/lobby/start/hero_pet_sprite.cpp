/*
 * Keeps the pet's picture in a child figure and runs every action on that child, so the sprite
 * itself stays where its owner placed it. Flapping changes the frames while bobbing changes the
 * position, so the two can run together. A miss replaces both with endless flight, which
 * petMissCompleted ends by bringing the figure back to the origin and handing over to petStand.
 */
#include "lobby/start/hero_pet_sprite.h"

#include "engine/nodes/particle_system.h"
#include "ui/layout.h"
#include "ui/text/frame_names.h"

namespace jolvak {
namespace {

constexpr float kScale = 0.6f;

} // namespace

bool HeroPetSprite::init(int petCode) {
    setPetNum(petCode);
    return true;
}

void HeroPetSprite::onEnter() {
    Sprite::onEnter();
    // A pet put into shop mode before it enters the scene does not start moving by itself.
    if (shopMode)
        return;
    petAnimate();
    petMove();
}

void HeroPetSprite::setPetNum(int petCode) {
    code = petCode;
    removeChild(figure);
    // The effect is a child of the old figure and goes with it, so the pointer must not be kept.
    missEffect = nullptr;
    figure = addPicture(this, petFrame(code), {});
    figure->setScale(kScale);
    frameAnimation = act::animate({petFrame(code, 1), petFrame(code, 2), petFrame(code, 3), petFrame(code, 4)}, 0.1f,
                                  act::AtEnd::RestoreFrame);
}

void HeroPetSprite::petAnimate() {
    figure->runAction(act::repeatForever(frameAnimation));
}

void HeroPetSprite::StopPetAnimate() {
    // Actions stop wherever they are, so the place and the standing frame are restored by hand.
    figure->stopAllActions();
    figure->setPosition({});
    figure->setDisplayFrame(petFrame(code));
}

void HeroPetSprite::bob(float height) {
    // Both moves are absolute and last a second each. A second bob on the same figure would fight
    // over its position, so the first has to be stopped.
    figure->runAction(act::repeatForever(
        act::sequence({act::easeSineInOut(act::moveTo(1, {0, height})), act::easeSineInOut(act::moveTo(1, {}))})));
}

void HeroPetSprite::ShowPetShop() {
    shopMode = true;
    figure->stopAllActions();
    figure->setScale(0.9f);
}

void HeroPetSprite::petMiss() {
    figure->stopAllActions();
    petAnimate();
    figure->removeChild(missEffect);
    missEffect = figure->addChildAt(ParticleSystem::create("Images/pet_miss_action.plist"),
                                    figure->getContentSize().centre(), -1);

    // The curves are relative and cancel out, 75 down and 75 up, so the endless flight does not
    // drift away from (100, 100).
    const Action figureOfEight = act::sequence(
        {act::bezierBy(0.3f, {150, -5}, {150, -70}, {0, -75}), act::bezierBy(0.3f, {-150, 5}, {-150, 70}, {0, 75})});
    const Action pulse = act::sequence({act::scaleTo(0.3f, kScale), act::scaleTo(0.3f, 0.8f * kScale)});
    // An endless action never finishes and cannot be a step of a sequence, so a callback starts
    // them. It copies the actions, as the locals are gone by then.
    figure->runAction(act::sequence({act::moveTo(0.1f, {200, 100}), act::call([=, this] {
                                         figure->runAction(act::moveTo(0.1f, {100, 100}));
                                         figure->runAction(act::repeatForever(figureOfEight));
                                         figure->runAction(act::repeatForever(pulse));
                                     })}));
}

void HeroPetSprite::petMissCompleted() {
    figure->stopAllActions();
    // The pulse may have been cut off anywhere between 0.48 and 0.6.
    figure->runAction(act::scaleTo(0.2f, kScale));
    petAnimate();
    figure->runAction(act::sequence({act::moveTo(0.2f, {}), act::call([this] { petStand(); })}));
}

void HeroPetSprite::petStand() {
    figure->removeChild(std::exchange(missEffect, nullptr));
    petMove();
}

} // namespace jolvak
