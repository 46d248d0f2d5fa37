/*
 * Loads the missile picture with a flame burning behind it, and creates the smoke trail without
 * attaching it.
 */
#include "run_view/world/meteors/missile_sprite.h"

#include "run_view/effects/effects.h"

namespace jolvak {

bool MissileSprite::init() {
    if (!initWithSpriteFrameName("red_missile.png"))
        return false;
    addChildAt(FX_Red_Missile_Flame::create(), {-50, getHeight() / 2}, -1)->show();
    trail = ParticleSystem::create("Images/particle_misslie.plist");
    return true;
}

} // namespace jolvak
