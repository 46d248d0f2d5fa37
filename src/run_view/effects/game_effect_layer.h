// The layer of the effects that stay where they happened while the world scrolls.
#pragma once

#include "engine/nodes/layer.h"
#include "engine/nodes/sprite.h"
#include "state/engine_names.h"

namespace jolvak {

class GameEffectLayer : public Creatable<GameEffectLayer, Layer> {
public:
    bool init();

    void addFX(Sprite* effect);

    // Both move only what `addFX` was given, not the layer's other children.
    void scrollVirtical(float dy);
    /// Also drops the effects that are left far behind.
    void scrollHorizen(float dx);

    SpriteBatchNode* batch = nullptr;
};

} // namespace jolvak
