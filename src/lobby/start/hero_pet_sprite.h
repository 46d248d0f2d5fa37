// A pet as the lobby shows it, flapping and bobbing on the spot.
#pragma once

#include "engine/nodes/sprite.h"
#include "state/engine_names.h"

namespace jolvak {

class HeroPetSprite : public Creatable<HeroPetSprite, Sprite> {
public:
    bool init(int petCode);
    void onEnter() override;

    /// The new figure stands still.
    void setPetNum(int petCode);
    void petAnimate();
    void StopPetAnimate();
    void petMove() { bob(35); }

    /// Larger, and still until it is told to move.
    void ShowPetShop();
    void petShopMove() { bob(15); }

    /// Flies about in alarm until `petMissCompleted`.
    void petMiss();
    void petMissCompleted();
    void petStand();

private:
    void bob(float height);

    int code = 0;
    Action frameAnimation;
    Sprite* figure = nullptr;
    ParticleSystem* missEffect = nullptr;
    bool shopMode = false;
};

} // namespace jolvak
