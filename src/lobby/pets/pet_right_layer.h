// The pet shop's right half: a pet's level, grade and abilities, measured against the play pet's.
#pragma once

#include "engine/nodes/layer.h"
#include "state/engine_names.h"

namespace jolvak {

struct AbilityLine;
class StrokeText;

class PetRightLayer : public Creatable<PetRightLayer, Layer> {
public:
    bool init();
    /// Shows the play pet, or else the first pet owned.
    void onEnter() override;

    /// Does nothing for a pet that the player does not own.
    void changePet(int code);

private:
    struct RowLook {
        Color3 nameColour;
        Color3 valueColour;
        std::string_view slipFrame;
    };

    void showHeadings(bool shown);
    /// Adds a row whose upper edge is at `top`, and returns where the next one starts.
    float setPetAccount(float top, const AbilityLine& line, const RowLook& look);

    StrokeText* nameLabel = nullptr;
    StrokeText* levelLabel = nullptr;
    StrokeText* gradeLabel = nullptr;
    Sprite* gradeTag = nullptr;
    Node* abilityRows = nullptr;
    Node* portrait = nullptr; ///< stands where the losses would
};

} // namespace jolvak
