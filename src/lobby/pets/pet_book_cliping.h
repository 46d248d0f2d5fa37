// The pet book's clipped list: a row for each family, with a figure for each grade.
#pragma once

#include "engine/nodes/layer.h"
#include "state/engine_names.h"

#include <optional>

namespace jolvak {

class PetMarker;
class PetPotoSprite;

/// Drags, coasts after a flick, and springs back at its ends.
class PetBookCliping : public Creatable<PetBookCliping, Layer> {
public:
    /// Fills `clip`. `onPet` hears the code of the pet that the player has tapped.
    bool init(Rect clip, std::function<void(int)> onPet);

    /// Marks a pet and reports it. A code that is no pet's does nothing.
    void ChangePetInfo(int code);

    /// Heeds neither end.
    void scrollNode(float dy);
    void autoScrollComplete() { unscheduleUpdate(); }

    void update(float dt) override;
    void ccTouchesBegan(const Touch& touch) override;
    void ccTouchesMoved(const Touch& touch) override;
    void ccTouchesEnded(const Touch& touch) override;

private:
    /// Returns the row's bar.
    Sprite* addRow(int family, float top);
    void selectAt(Vec2 point);
    /// False when the list is within its ends.
    bool springBack();

    Rect clipRect;
    std::function<void(int)> onPetSelected;
    Node* rows = nullptr; ///< its height above the origin is how far the list is scrolled
    float scrollRange = 0;
    std::vector<PetPotoSprite*> allFigures;
    PetMarker* selectionMarker = nullptr;

    std::optional<float> touchStartY; ///< while a touch that began in the list lasts
    bool hasMoved = false;
    float holdTime = 0;
    float coastSpeed = 0; ///< upwards; what is left of the flick's length
};

} // namespace jolvak
