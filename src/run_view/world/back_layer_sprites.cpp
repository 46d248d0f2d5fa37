/*
 * Chooses the frame, scale and anchor of a scenery picture from its layer, stage set and floor, so
 * that its ground line falls on the sprite's position.
 */
#include "run_view/world/back_layer_sprites.h"

#include <fmt/core.h>

#include <array>

namespace jolvak {
namespace {

struct LayerLook {
    float scale = 1;
    /// How far the picture reaches below the ground line, before scaling.
    float depth = 0;
};

constexpr int kTiledLayers = 4;

// Rows are floors and columns are layers, both counted from 1 by the callers; `at` throws for a
// number outside the table.
constexpr std::array<std::array<LayerLook, 6>, 4> kLooksByFloor{{
    {{{2, 65}, {2, 20}, {2, 0}, {2, 65}, {2.9, 80}, {3.3, 80}}},
    {{{2, 131}, {2, 80}, {2, 20}, {2, -200}, {3.48, 80}, {3.3, 80}}},
    {{{2, 95}, {2, 0}, {2, 0}, {2, 0}, {2.9, 80}, {3.3, 80}}},
    {{{2, 75}, {2, 0}, {2, 0}, {2, 20}, {2.9, 80}, {3.3, 80}}},
}};

// Whatever the stage set, layer 5 of floors 1 and 3 uses one shared frame.
std::string frameOf(int number, int stageSet, int floor) {
    const bool borrowsTopFloorsHaze = number == 5 && (floor == 1 || floor == 3);
    return borrowsTopFloorsHaze ? "s1_4_layer_03.png" : fmt::format("s{}_{}_layer_{:02}.png", stageSet, floor, number);
}

} // namespace

bool BackLayerSprite::initLayer(int number, int stageSet, int floor) {
    if (!initWithSpriteFrameName(frameOf(number, stageSet, floor)))
        return false;

    LayerLook look = kLooksByFloor.at(floor - 1).at(number - 1);
    if (number <= kTiledLayers) {
        // The content size is then the tile's size on the screen.
        setContentSize({getWidth() * look.scale, getHeight() * look.scale});
        if (stageSet != 1)
            look.depth = 0;
    }
    setScale(look.scale);
    // Must follow the change of content size: a tile 100 high at scale 2 now counts as 200, and a
    // depth of 65 gives 65 / 200 = 0.325.
    setAnchorPoint({0.5, look.depth / getHeight()});
    return true;
}

} // namespace jolvak
