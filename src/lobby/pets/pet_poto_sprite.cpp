/*
 * Draws one pet as a picture on a stand, with its tint telling owned, unowned and secret pets
 * apart. setPetInfo brings the figure to rest, after which petAnimate and petShopMove can each add
 * an endless action to the picture until StopPetAnimate ends them. PetMarker is a separate light
 * that moves from figure to figure.
 */
#include "lobby/pets/pet_poto_sprite.h"

#include "engine/base/log.h"
#include "lobby/pets/pet_colours.h"
#include "lobby/pets/pet_rules.h"
#include "state/items/inventory.h"
#include "ui/layout.h"
#include "ui/text/frame_names.h"

#include <fmt/core.h>

namespace jolvak {
namespace {

constexpr Size kFigureSize(87, 150);
constexpr Vec2 kRestingPlace = kFigureSize.at(0.5f, 0.6f);

} // namespace

bool PetPotoSprite::init() {
    setContentSize(kFigureSize);
    stand = addPicture(this, "petshop_ui_petplace_01.png", kFigureSize.at(0.5f, 0.25f));
    picture = addPicture(this, petFrame(item::Pets.first), kRestingPlace);
    picture->setScale(0.8f);
    comingSoonMark = addPicture(picture, "petbook_ui_updatesoon.png", picture->getContentSize().centre());
    comingSoonMark->setVisible(false);
    return true;
}

void PetPotoSprite::setPetInfo(VeltraPetObjDTO* shownPet) {
    pet = shownPet;
    // Follows the assignment because it also sets the resting frame, which it takes from the new
    // pet.
    StopPetAnimate();
    stand->setDisplayFrame(pet_colour::standFrame(gradeOf(*pet)));
    // Asked first: a secret pet is also unowned and would otherwise turn grey.
    if (isSecret(*pet))
        petShadow();
    else if (inventory().count(pet->code()) > 0)
        petShow();
    else
        petGray();
}

void PetPotoSprite::tint(Color3 colour, bool isShadow) {
    picture->setColor(colour);
    comingSoonMark->setVisible(isShadow);
}

void PetPotoSprite::petAnimate() {
    const int code = getPetNum();
    const std::vector frames{petFrame(code, 1), petFrame(code, 2), petFrame(code, 3), petFrame(code, 4)};
    picture->runAction(act::repeatForever(act::animate(frames, 0.1f, act::AtEnd::RestoreFrame)));
}

void PetPotoSprite::petShopMove() {
    picture->runAction(act::repeatForever(
        act::sequence({act::easeSineInOut(act::moveBy(1, {0, 15})), act::easeSineInOut(act::moveBy(1, {0, -15}))})));
}

void PetPotoSprite::StopPetAnimate() {
    picture->stopAllActions();
    // The bobbing moves by steps relative to where the picture is, so one cut off halfway would
    // leave it too high for the next.
    picture->setPosition(kRestingPlace);
    if (pet) {
        engine::log::debug("petNum:{}", pet->code());
        picture->setDisplayFrame(petFrame(pet->code()));
    }
}

bool PetMarker::init() {
    initWithSpriteFrameName("petshop_ui_select_light_01.png");
    setAnchorPoint({0.5f, 0});
    setVisible(false);
    return true;
}

void PetMarker::mark(const PetPotoSprite& figure) {
    // 45 below the figure's position. The light is anchored at its lower edge, so the pulse
    // stretches it upwards from the stand.
    setPosition(figure.getPosition() - kFigureSize.at(0, 0.3f));
    setVisible(true);
    setScale(1);
    stopAllActions();
    runAction(act::repeatForever(act::sequence({act::scaleTo(0.5f, 1, 1.2f), act::scaleTo(0.5f, 1, 1)})));
}

} // namespace jolvak
