/*
 * Joins the two halves of the pet shop: the left one reports the code of a pet, and the right one
 * describes it.
 */
#include "lobby/pets/pet_shop_layer.h"

#include "lobby/frame/page_switcher.h"
#include "lobby/pets/pet_left_layer.h"
#include "lobby/pets/pet_right_layer.h"
#include "ui/layout.h"

namespace jolvak {

bool PetShopLayer::init() {
    // The callback reads rightPanel when it is called, not here; creating the left half does not
    // call it, so rightPanel may be set afterwards.
    leftPanel = PetLeftLayer::create([this](int code) { changePet(code); });
    passTouchesTo(addChild(leftPanel, 0, kLeftPanelTag));
    rightPanel = addChild(PetRightLayer::create(), 0, kRightPanelTag);
    rightPanel->setPositionX(winSize().width);
    return true;
}

void PetShopLayer::changePet(int code) {
    rightPanel->changePet(code);
}

void PetShopLayer::UpdatePetData() {
    leftPanel->UpdatePetData();
}

} // namespace jolvak
