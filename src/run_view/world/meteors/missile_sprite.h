// The missile that the red form fires at a meteor. The red mode moves it.
#pragma once

#include "engine/nodes/particle_system.h"
#include "engine/nodes/sprite.h"
#include "state/engine_names.h"

namespace jolvak {

enum class MissileDirection { Diving = -1, Level = 0, Climbing = 1 };

class MissileSprite : public Creatable<MissileSprite, Sprite> {
public:
    bool init();

    /// Of its meteor in the mode's list.
    int targetIndex = -1;
    float verticalSpeed = 0;
    MissileDirection direction = MissileDirection::Level;
    /// Not a child: the mode adds it to the effect layer, so that the smoke stays behind.
    Ref<ParticleSystem> trail;
};

} // namespace jolvak
