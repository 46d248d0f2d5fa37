/*
 * Draws a picture as a grid of three by three slices, so that the corners keep their size while
 * the rest stretches. `draw` cuts the picture and the content size along both sides, then pairs
 * the slices of the two grids. Cuts run from left to right and from bottom to top.
 */
#include "engine/nodes/scale9_sprite.h"

#include <algorithm>
#include <array>

namespace engine {
namespace {

using Cuts = std::array<float, 4>;

/// The four edges of the three slices along a side. Ends that leave less than `middle` between them shrink to fit.
Cuts cut(float length, float first, float last, float middle) {
    // A length of 50 with ends of 40 and 40 and no middle shrinks by 0.625 to the edges 0, 25, 25,
    // 50.
    const float shrink = first + last > 0 ? std::clamp((length - middle) / (first + last), 0.0f, 1.0f) : 1;
    return {0, first * shrink, length - last * shrink, length};
}

Cuts stretched(const Cuts& source, float length) {
    // Takes the ends as cut from the picture, already shrunk if need be, so both grids agree.
    return cut(length, source[1], source[3] - source[2], 0);
}

Rect slice(const Cuts& across, const Cuts& up, int column, int row) {
    return {across[column], up[row], across[column + 1] - across[column], up[row + 1] - up[row]};
}

} // namespace

Scale9Sprite* Scale9Sprite::createWithSpriteFrameName(std::string_view frameName) {
    return createBy([&](Scale9Sprite& sprite) { return sprite.initWithSpriteFrameName(frameName); });
}

Scale9Sprite* Scale9Sprite::createWithSpriteFrameName(std::string_view frameName, Size size, Insets insets) {
    Scale9Sprite* sprite = createWithSpriteFrameName(frameName);
    // Must follow the creation, which sets the content size to that of the picture.
    sprite->setPreferredSize(size);
    sprite->setInsets(insets);
    return sprite;
}

Scale9Sprite::Scale9Sprite() {
    setAnchorPoint({0.5f, 0.5f});
}

bool Scale9Sprite::init(std::string_view file) {
    Texture* texture = textureCache().addImage(file);
    return initWithFrame(texture ? makeRef<SpriteFrame>(std::string(file), texture) : nullptr);
}

bool Scale9Sprite::initWithSpriteFrameName(std::string_view frameName) {
    return initWithFrame(frameCache().spriteFrameByName(frameName));
}

bool Scale9Sprite::initWithFrame(SpriteFrame* first) {
    frame = first;
    if (frame)
        setContentSize(frame->getOriginalSize());
    // True without a picture as well: `draw` then does nothing until `setSpriteFrame` gives one,
    // which leaves the size alone.
    return true;
}

void Scale9Sprite::setSpriteFrame(std::string_view frameName) {
    setSpriteFrame(frameCache().spriteFrameByName(frameName));
}

void Scale9Sprite::draw(Renderer& renderer, const DrawState& state) {
    if (!frame)
        return;
    const Size picture = frame->getOriginalSize();
    const bool inThirds = insets.left + insets.top + insets.right + insets.bottom == 0;
    const Insets ends =
        inThirds ? Insets{picture.width / 3, picture.height / 3, picture.width / 3, picture.height / 3} : insets;

    // The middle of the source keeps at least 1 where the picture is that large, so there is
    // something to stretch; in the target it may shrink to nothing.
    const Cuts fromX = cut(picture.width, ends.left, ends.right, 1);
    const Cuts fromY = cut(picture.height, ends.bottom, ends.top, 1);
    const Cuts toX = stretched(fromX, getWidth());
    const Cuts toY = stretched(fromY, getHeight());
    // A frame drawn round a window into what lies behind it draws its large middle in vain.
    const bool hollow = frame->isClear(slice(fromX, fromY, 1, 1));
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            if (row != 1 || column != 1 || !hollow)
                frame->drawPart(renderer, state, Blend::Normal, slice(fromX, fromY, column, row),
                                slice(toX, toY, column, row));
        }
    }
}

} // namespace engine
