// The bubble that a tapped pet opens in the pet shop.
#pragma once

#include "ui/buttons/captioned_button.h"

namespace jolvak {

class StrokeNumber;
struct VeltraPetObjDTO;

/// Starts hidden. Its owner gives the two buttons their actions.
class PetInfoBox : public Creatable<PetInfoBox, Sprite> {
public:
    bool init();

    /// Beside a figure, on the side where there is room.
    void pointAt(Vec2 figure, bool fromLeft);
    void showPet(const VeltraPetObjDTO& pet);
    bool canUpgrade() const { return !maxMark->isVisible(); }

    CaptionedButton* getSelectButton() const { return selectButton; }
    CaptionedButton* getUpgradeButton() const { return upgradeButton; }

private:
    Label* nameLabel = nullptr;
    CaptionedButton* selectButton = nullptr;
    CaptionedButton* upgradeButton = nullptr;
    StrokeNumber* upgradeCostNumber = nullptr;
    Sprite* maxMark = nullptr;
};

} // namespace jolvak
