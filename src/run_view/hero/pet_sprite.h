// The pet that flies beside the hero during a run.
#pragma once

#include "engine/nodes/sprite.h"
#include "state/engine_names.h"

namespace jolvak {

/// The node itself marks the point about which the picture flies.
class PetSprite : public Creatable<PetSprite, Sprite> {
public:
    bool init(int petNumber);
    void onEnter() override;

    /// Circles the hero once, then waits a little further off.
    void showMiss();
    /// Comes back to bob at the hero's side.
    void showStandUp();

    Sprite* picture = nullptr;

private:
    void defaultMove();
    void ellipse();
    void flapOnly();

    Action animFlap;
};

} // namespace jolvak
