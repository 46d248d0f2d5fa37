// The six kinds of scenery picture. Layer 1 is the ground, 2 to 4 lie behind it, and 5 and 6 are the sky.
#pragma once

#include "engine/nodes/sprite.h"
#include "state/engine_names.h"

#include <limits>
#include <optional>

namespace jolvak {

/// A span of the parent's y.
struct Band {
    static constexpr float kEndless = std::numeric_limits<float>::infinity();

    float low = -kEndless;
    float high = kEndless;
};

/// Layers 1 to 4 are tiles, which reach from their x to the left by their content width. Layers 5 and 6 are centred.
class BackLayerSprite : public Sprite {
public:
    /// Where the picture lies in the parent, for it is not its content size.
    Rect pictureBox() const;
    /// Of the ground: the rows that hide all behind them across the picture's width, while it is opaque.
    std::optional<Band> solidRows() const;
    /// Draws only what lies within `band`, when the rest is known to be hidden. All of it by default.
    void showOnly(Band band) { shown = band; }
    void showAll() { shown = {}; }
    Band shownBand() const { return shown; }
    /// Of the ground: draws its lowest solid row on down, `depth` of the parent below the picture, so that a world
    /// lifted over its ground line shows more ground, not what lies behind it.
    void reachDown(float depth) { footing = depth; }
    /// How far the ground reaches below its picture.
    float footingDepth() const { return solid ? footing : 0; }

protected:
    bool initLayer(int number, int stageSet, int floor);
    void draw(engine::Renderer& renderer, const engine::DrawState& state) override;

private:
    void drawFooting(engine::Renderer& renderer, const engine::DrawState& state, const engine::Affine& toParent) const;

    Band shown;
    float footing = 0;
    /// In the picture's units, of the ground alone.
    std::optional<Band> solid;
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
