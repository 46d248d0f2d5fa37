#include "run_view/world/scenery/back_layer_sprites.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

namespace jolvak {
namespace {

struct LayerLook {
    float scale = 1;
    /// How far the picture reaches below the ground line, before scaling.
    float depth = 0;
};

constexpr int kTiledLayers = 4;
constexpr int kGround = 1;

/// The rows of each floor's ground that are opaque all across, in the untrimmed picture's units from its bottom.
constexpr std::array<Band, 4> kSolidGroundByFloor{{{0, 120}, {46, 183}, {15, 145}, {0, 129}}};

constexpr std::array<std::array<LayerLook, 6>, 4> kLooksByFloor{{
    {{{2, 65}, {2, 20}, {2, 0}, {2, 65}, {2.9, 80}, {3.3, 80}}},
    {{{2, 131}, {2, 80}, {2, 20}, {2, -200}, {3.48, 80}, {3.3, 80}}},
    {{{2, 95}, {2, 0}, {2, 0}, {2, 0}, {2.9, 80}, {3.3, 80}}},
    {{{2, 75}, {2, 0}, {2, 0}, {2, 20}, {2.9, 80}, {3.3, 80}}},
}};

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
    setAnchorPoint({0.5, look.depth / getHeight()});
    if (number == kGround)
        solid = kSolidGroundByFloor.at(floor - 1);
    return true;
}

Rect BackLayerSprite::pictureBox() const {
    const engine::SpriteFrame* frame = getDisplayFrame();
    return nodeToParent().bounds({{}, frame ? frame->getOriginalSize() : Size{}});
}

std::optional<Band> BackLayerSprite::solidRows() const {
    if (!solid || !isVisible() || getOpacity() != engine::kOpaque || !getDisplayFrame())
        return std::nullopt;
    const engine::Affine toParent = nodeToParent();
    return Band{toParent.apply({0, solid->low}).y, toParent.apply({0, solid->high}).y};
}

void BackLayerSprite::drawFooting(engine::Renderer& renderer, const engine::DrawState& state,
                                  const engine::Affine& toParent) const {
    const engine::SpriteFrame* frame = getDisplayFrame();
    const float width = frame->getOriginalSize().width;
    const float depth = footing / toParent.d + solid->low;
    // The middle of the lowest solid row, so that filtering takes nothing of the rows beside it. The picture is
    // drawn after it, over what of the footing lies in its own rows.
    frame->drawPart(renderer, state, getBlend(), Rect(0, solid->low + 0.25f, width, 0.5f),
                    Rect(0, solid->low - depth, width, depth));
}

void BackLayerSprite::draw(engine::Renderer& renderer, const engine::DrawState& state) {
    const engine::SpriteFrame* frame = getDisplayFrame();
    const engine::Affine toParent = nodeToParent();
    // Scenery is never turned, so a band of the parent is a band of the picture.
    if (!frame || toParent.b != 0 || toParent.c != 0 || toParent.d <= 0) {
        Sprite::draw(renderer, state);
        return;
    }
    if (footingDepth() > 0 && shown.low < toParent.apply({0, solid->low}).y)
        drawFooting(renderer, state, toParent);
    if (shown.low == -Band::kEndless && shown.high == Band::kEndless) {
        Sprite::draw(renderer, state);
        return;
    }
    const Size size = frame->getOriginalSize();
    const float low = std::max((shown.low - toParent.ty) / toParent.d, 0.0f);
    const float high = std::min((shown.high - toParent.ty) / toParent.d, size.height);
    if (high > low) {
        const Rect part(0, low, size.width, high - low);
        frame->drawPart(renderer, state, getBlend(), part, part);
    }
}

} // namespace jolvak
