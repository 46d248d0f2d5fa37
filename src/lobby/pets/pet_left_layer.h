// The pet shop's left half: the owned pets in pages of eight, and the ways to the pet book and the draw.
#pragma once

#include "state/containers.h"
#include "state/records/definitions.h"
#include "ui/touch_layer.h"

#include <array>

namespace jolvak {

class PetInfoBox;
class PetMarker;
class PetPotoSprite;
class StrokeText;

class PetLeftLayer : public Creatable<PetLeftLayer, TouchLayer> {
public:
    /// `onPet` hears the code of the pet to describe.
    bool init(std::function<void(int)> onPet);
    /// Opens on the page of the play pet.
    void onEnter() override;

    /// Pages count from 1; a number past either end stands for that end.
    void changePage(int number);
    void setInfoBox(bool shown);
    /// After a change of level. The slots are not redrawn.
    void UpdatePetData();

    // Of the selected pet.
    void setPartyPet();
    void UpgradePet();

    void destoryPopUp();
    void keyBackClicked() override { destoryPopUp(); }
    void ccTouchesBegan(const Touch& touch) override;
    void ccTouchesEnded(const Touch& touch) override;

private:
    static constexpr int kColumns = 4;
    static constexpr int kSlots = 2 * kColumns;

    struct Slot {
        Rect cell;
        PetPotoSprite* figure = nullptr;
        StrokeText* nameLabel = nullptr;
    };

    void addSlots();
    void addInfoBox();
    void addPanelButtons();
    void listOwnedPets();
    /// Null for an empty slot of this page.
    VeltraPetObjDTO* petIn(int slot) const;
    void markPlayPet();
    bool isOnInfoBox(const Touch& touch) const;
    void drawPet();

    std::function<void(int)> onPetShown;
    Node* panel = nullptr;
    Node* invitation = nullptr; ///< to the draw, while there is no pet to show
    std::array<Slot, kSlots> slots;
    PetMarker* playPetMarker = nullptr;
    PetInfoBox* infoBox = nullptr;

    List<VeltraPetObjDTO> ownedPets;
    int shownPage = 0; ///< 0 until one is shown
    int selectedSlot = 0;
};

} // namespace jolvak
