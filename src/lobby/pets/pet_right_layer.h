// The pet shop's right half: a pet's level, grade and abilities, measured against the play pet's.
#pragma once

#include "engine/layer.h"
#include "state/engine_names.h"

namespace jolvak {

struct AbilityLine;
class StrokeText;

class PetRightLayer : public Creatable<PetRightLayer, Layer> {
public:
    bool init();
    /// Shows the play pet, if there is one.
    void onEnter() override;

    /// Does nothing for a pet that the player does not own.
    void changePet(int code);

private:
    /// Adds a row whose upper edge is at `top`, and returns where the next one starts.
    float setPetAccount(float top, const AbilityLine& line, Color3 nameColour, Color3 valueColour);

    StrokeText* nameLabel = nullptr;
    StrokeText* levelLabel = nullptr;
    StrokeText* gradeLabel = nullptr;
    Node* abilityRows = nullptr;
};

} // namespace jolvak
