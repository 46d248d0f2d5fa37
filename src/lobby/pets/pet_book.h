// The collection of all pets, owned or not, with a pane that describes the one last tapped.
#pragma once

#include "ui/touch_layer.h"

namespace jolvak {

class StrokeText;
struct VeltraPetObjDTO;

class PetBook : public Creatable<PetBook, Modal> {
public:
    /// Opens on the first pet.
    bool init();

    void ChangePetInfo(int code);
    void destoryPopUp() override;

private:
    /// Returns the well that the list fills.
    Node* addListBox(Node* frame);
    void addInfoPane(Node* frame);
    void showAbilities(const VeltraPetObjDTO& pet);
    StrokeText* addAbilityName(std::string_view text, float top);

    StrokeText* petNameLabel = nullptr;
    Sprite* petPicture = nullptr;
    Sprite* gradeTag = nullptr;
    StrokeText* gradeLabel = nullptr;
    StrokeText* levelLabel = nullptr;
    Node* abilityRows = nullptr;
};

} // namespace jolvak
