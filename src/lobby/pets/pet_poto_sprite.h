// A pet on its stand, as the pet shop and the pet book show it, and the light that singles one out.
#pragma once

#include "engine/nodes/sprite.h"
#include "state/engine_names.h"
#include "state/records/definitions.h"

namespace jolvak {

class PetPotoSprite : public Creatable<PetPotoSprite, Sprite> {
public:
    bool init();

    /// At rest, and tinted by whether the player owns it.
    void setPetInfo(VeltraPetObjDTO* shownPet);
    /// The item code; 0 until there is a pet.
    int getPetNum() const { return pet ? pet->code() : 0; }

    void petShow() { tint(engine::kWhite, false); }
    void petGray() { tint({100, 100, 100}, false); }
    void petShadow() { tint(engine::kBlack, true); }

    void petAnimate();
    /// Bobs up and down.
    void petShopMove();
    /// Ends both.
    void StopPetAnimate();

private:
    void tint(Color3 colour, bool isShadow);

    Ref<VeltraPetObjDTO> pet;
    Sprite* stand = nullptr;
    Sprite* picture = nullptr;
    Sprite* comingSoonMark = nullptr;
};

/// Starts hidden.
class PetMarker : public Creatable<PetMarker, Sprite> {
public:
    bool init();
    /// Pulses on the stand of a figure that has the same parent.
    void mark(const PetPotoSprite& figure);
};

} // namespace jolvak
