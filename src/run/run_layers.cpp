/*
 * Finds the current hero figure through its layer on every call, and places effects at its
 * position before showing them.
 */
#include "run/run_layers.h"

#include "run_view/effects/game_effect_layer.h"
#include "run_view/hero/game_hero_layer.h"

namespace jolvak {

HeroSprite& RunLayers::figure() const {
    return *hero.hero;
}

void RunLayers::showAtFigure(EffectSprite* effect) const {
    effect->setPosition(figure().getPosition());
    effects.addFX(effect);
    effect->show();
}

} // namespace jolvak
