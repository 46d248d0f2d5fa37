// Where a label over the run, a height tag or a floating word, may stand so that it hides nothing the player needs to
// see.
#pragma once

#include "engine/base/geometry.h"

#include <span>
#include <vector>

namespace jolvak {

struct Circle {
    engine::Vec2 centre;
    float radius = 0;
};

/// The heights between `low` and `high` that a shape covers within the columns from `left` to `right`.
struct HeightSpan {
    float low = 0;
    float high = 0;
};

/// Of a box or a ring, as it passes the columns from `left` to `right`; empty (low > high) where it misses them.
HeightSpan spanOf(const engine::Rect& box, float left, float right);
HeightSpan spanOf(const Circle& ring, float left, float right);

/// The bottom for `tag` nearest to its own that keeps `margin` from every span and the tag between `floor` and
/// `ceiling`. With no such place the tag keeps its own bottom.
float clearBottom(const engine::Rect& tag, std::span<const HeightSpan> spans, float margin, float floor, float ceiling);

/// The shortest move, up or down or else sideways, that keeps `margin` between `box` and every obstacle and the box
/// inside `window`; none when it is clear already, or when it has no room either way.
engine::Vec2 wayClear(const engine::Rect& box, std::span<const engine::Rect> obstacles, float margin,
                      engine::Size window);

} // namespace jolvak
