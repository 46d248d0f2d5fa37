/*
 * Builds the bubble once, hidden, and refills it for each pet through showPet. Whether maxMark is
 * visible doubles as the record of whether the pet can still be upgraded: canUpgrade reads it, and
 * the cost follows from that.
 */
#include "lobby/pets/pet_info_box.h"

#include "lobby/pets/pet_rules.h"
#include "state/items/catalogues.h"
#include "state/items/inventory.h"
#include "ui/layout.h"

namespace jolvak {

bool PetInfoBox::init() {
    initWithSpriteFrameName("petshop_ui_pop_box_01.png");
    setVisible(false);
    const Size size = getContentSize();
    nameLabel = addLabel(this, "테스트", 0.17f * size.height, size.at(0.5f, 0.78f), {.font = font::kShopNumber});

    const Size button(136, 55);
    ButtonLook look{.frame = "ui_btn_box_01.png", .captionHeight = 0.54f};
    selectButton = addChildAt(CaptionedButton::create("选择", button, look), size.centre() + Vec2(-69, -15));
    look.captionSize = 0.3f;
    look.captionHeight = 0.36f;
    upgradeButton = addChildAt(CaptionedButton::create("升 级", button, look), size.centre() + Vec2(69, -15));

    const float costY = 0.75f * button.height - 2;
    addPicture(upgradeButton, "character_ui_gold_02.png", {44, costY})->setScale(0.5f);
    upgradeCostNumber = addNumber(upgradeButton, 0, 0.3f * button.height, {58, costY},
                                  {.font = font::kShopNumber, .anchor = kAnchorLeft});
    maxMark = addPicture(upgradeButton, "petshop_ui_btn_04.png", button.centre());
    return true;
}

// With fromLeft the bubble stands 62 to the left of the figure and its picture is mirrored;
// otherwise it stands 62 to the right.
void PetInfoBox::pointAt(Vec2 figure, bool fromLeft) {
    setFlipX(fromLeft);
    setPosition(figure + Vec2(fromLeft ? -62 : 62, -78));
}

void PetInfoBox::showPet(const VeltraPetObjDTO& pet) {
    const int level = inventory().count(pet.code());
    nameLabel->setString(catalogues().itemName(pet.code()));
    // Has to come before both calls of canUpgrade, which read this visibility. Set later, the cost
    // would follow the pet shown before.
    maxMark->setVisible(level >= kMaxPetLevel);
    upgradeCostNumber->setVisible(canUpgrade());
    if (canUpgrade())
        upgradeCostNumber->setNumber(petUpgradeCost(pet, level));
}

} // namespace jolvak
