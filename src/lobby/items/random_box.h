// The gift box that bursts open over the run set-up once the random box is paid for.
#pragma once

#include "engine/nodes/layer.h"
#include "state/engine_names.h"

namespace jolvak {

/// Starts hidden, and hides again when it hands over to the notice that names the prize.
class RandomBox : public Creatable<RandomBox, LayerColor> {
public:
    bool init();

    void setRandomBox(int prize) { prizeCode = prize; }
    void showOpen();

private:
    void showItemParticle();
    void HideItemParticle();
    void showOpenComplete();

    int prizeCode = 0;
    Sprite* box = nullptr;
    Action opening;
    Node* dust = nullptr;
};

} // namespace jolvak
