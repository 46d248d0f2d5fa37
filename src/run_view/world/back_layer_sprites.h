// The six kinds of scenery picture. Layer 1 is the ground, 2 to 4 lie behind it, and 5 and 6 are the sky.
#pragma once

#include "engine/sprite.h"
#include "state/engine_names.h"

namespace jolvak {

/// Layers 1 to 4 are tiles, which reach from their x to the left by their content width. Layers 5 and 6 are centred.
class BackLayerSprite : public Sprite {
protected:
    bool initLayer(int number, int stageSet, int floor);
};

template <int Number>
class NumberedBackLayer : public Creatable<NumberedBackLayer<Number>, BackLayerSprite> {
public:
    bool init(int stageSet, int floor) { return this->initLayer(Number, stageSet, floor); }
};

using Back_Layer1_Sprite = NumberedBackLayer<1>;
using Back_Layer2_Sprite = NumberedBackLayer<2>;
using Back_Layer3_Sprite = NumberedBackLayer<3>;
using Back_Layer4_Sprite = NumberedBackLayer<4>;
using Back_Layer5_Sprite = NumberedBackLayer<5>;
using Back_Layer6_Sprite = NumberedBackLayer<6>;

} // namespace jolvak
