// The lobby's pet shop page.
#pragma once

#include "ui/touch_layer.h"

namespace jolvak {

class PetLeftLayer;
class PetRightLayer;

class PetShopLayer : public Creatable<PetShopLayer, TouchLayer> {
public:
    bool init();

    /// Describes a pet in the right half.
    void changePet(int code);
    /// Shows the selected pet's new level and cost.
    void UpdatePetData();

private:
    PetLeftLayer* leftPanel = nullptr;
    PetRightLayer* rightPanel = nullptr;
};

} // namespace jolvak
