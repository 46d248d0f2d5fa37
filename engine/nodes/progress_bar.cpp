/*
 * Draws a part of a sprite's picture that grows with the percentage, cropping it rather than
 * stretching it. The sprite is never visited; its frame, tint and blend are read at each draw, so
 * later changes to it show.
 */
#include "engine/nodes/progress_bar.h"

#include "engine/internal/renderer.h"

#include <algorithm>

namespace engine {
namespace {

struct Span {
    float start;
    float length;
};

/// The shown part of one side, in fractions: it grows about the midpoint and is pushed back inside the picture.
Span shownPart(float share, float midpoint, float changeRate) {
    // A rate of 0 always shows the whole side. At rate 1, a share of 0.25 about midpoint 0.5
    // starts at 0.375; about midpoint 0 the start of -0.125 is pushed to 0.
    const float length = (1 - changeRate) + share * changeRate;
    return {std::clamp(midpoint - length / 2, 0.0f, std::max(0.0f, 1 - length)), length};
}

} // namespace

bool ProgressBar::init(Sprite* picture) {
    setAnchorPoint({0.5f, 0.5f});
    sprite = picture;
    setContentSize(picture->getContentSize());
    return true;
}

void ProgressBar::setPercentage(float value) {
    // Written so that a NaN becomes 0 too.
    percentage = value > 0 ? std::min(value, 100.0f) : 0;
}

void ProgressBar::draw(Renderer& renderer, const DrawState& state) {
    const SpriteFrame* frame = sprite->getDisplayFrame();
    if (!frame)
        return;
    const Size size = frame->getOriginalSize();
    const Span across = shownPart(percentage / 100, midpoint.x, changeRate.x);
    const Span up = shownPart(percentage / 100, midpoint.y, changeRate.y);
    const Rect part(size.at(across.start, up.start), {size.width * across.length, size.height * up.length});
    const DrawState tinted{state.transform, modulate(state.tint, sprite->getColor(), sprite->getOpacity())};
    frame->drawPart(renderer, tinted, sprite->getBlend(), part, part);
}

} // namespace engine
