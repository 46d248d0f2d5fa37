// The pet draw: picks a pet, buys it from the server, and lets it out of the bottle.
#pragma once

#include "lobby/pets/pet_rules.h"
#include "ui/touch_layer.h"

namespace jolvak {

class StrokeText;

/// Draws as it enters the scene, and stays hidden until the pet is the player's. A draw that fails closes it.
class NewPetBottleLayer : public Creatable<NewPetBottleLayer, Modal> {
public:
    bool init();
    /// Before the layer is added.
    void setPopup(bool isFree) { freeDraw = isFree; }
    void onEnter() override;

    /// The inventory has the pet now: the show begins.
    void checkPetCount() { createRandomPet(); }
    /// A step that can be scheduled to wait for the server's answer, for at most ten seconds.
    void scheduleAddPets(float dt);

    void destoryPopUp() override;
    /// The show cannot be skipped.
    void keyBackClicked() override {}

private:
    void addResultGroup();
    void callPet();
    void createRandomPet();
    void startBottleAnimation();
    void stopBottleAnimation();
    void celebrate();
    void startFireWork();
    void stopFireWork();

    Sprite* glow = nullptr;
    Sprite* bottle = nullptr;
    Sprite* flash = nullptr;
    Node* resultGroup = nullptr;
    Sprite* recallRing = nullptr;
    Sprite* petPicture = nullptr;
    StrokeText* gradeLabel = nullptr;
    StrokeText* nameLabel = nullptr;
    CaptionedButton* okButton = nullptr;
    Node* fireworkEffect = nullptr;

    bool freeDraw = false;
    int drawnPetCode = 0;
    PetGrade drawnGrade = PetGrade::Common;
    std::size_t fireworkStep = 0;
    float waitTime = 0;
};

} // namespace jolvak
