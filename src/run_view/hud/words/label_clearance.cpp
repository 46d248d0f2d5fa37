/*
 * Finds the smallest move that frees a box from obstacles. The problem is reduced to one
 * dimension: spanOf turns each shape into the heights it blocks, and clearBottom picks the nearest
 * free height. wayClear runs this twice, the second time with the axes swapped, and takes the
 * shorter move.
 */
#include "run_view/hud/words/label_clearance.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace jolvak {
namespace {

constexpr HeightSpan kMissed{1, 0};

/// With x and y swapped, so that the rule for heights serves for widths.
engine::Rect transposed(const engine::Rect& box) {
    return {box.minY(), box.minX(), box.size.height, box.size.width};
}

bool isClear(float bottom, float height, std::span<const HeightSpan> spans, float margin) {
    // Touching is allowed: a tag exactly `margin` from a span is clear. Empty spans block nothing.
    return std::ranges::all_of(spans, [&](const HeightSpan& span) {
        return span.low > span.high || bottom >= span.high + margin || bottom + height <= span.low - margin;
    });
}

} // namespace

HeightSpan spanOf(const engine::Rect& box, float left, float right) {
    if (box.isEmpty() || box.maxX() <= left || box.minX() >= right)
        return kMissed;
    return {box.minY(), box.maxY()};
}

HeightSpan spanOf(const Circle& ring, float left, float right) {
    const float nearestX = std::clamp(ring.centre.x, left, right);
    const float dx = std::abs(ring.centre.x - nearestX);
    if (dx >= ring.radius)
        return kMissed;
    // Half the chord at the column nearest to the centre, by Pythagoras: radius 5 and distance 3
    // give 4, so the ring covers 4 above and below its centre.
    const float half = std::sqrt(ring.radius * ring.radius - dx * dx);
    return {ring.centre.y - half, ring.centre.y + half};
}

float clearBottom(const engine::Rect& tag, std::span<const HeightSpan> spans, float margin, float floor,
                  float ceiling) {
    const float own = tag.minY();
    const float height = tag.size.height;
    // The nearest clear place lies at the tag's own bottom or against the edge of a span.
    std::vector<float> places{own};
    for (const HeightSpan& span : spans) {
        if (span.low > span.high)
            continue;
        places.push_back(span.high + margin);
        places.push_back(span.low - margin - height);
    }
    // Being stable, the sort keeps the place above a span ahead of the one below it when both are
    // equally far.
    std::ranges::stable_sort(places, {}, [own](float place) { return std::abs(place - own); });
    for (const float place : places)
        if (place >= floor && place + height <= ceiling && isClear(place, height, spans, margin))
            return place;
    return own;
}

engine::Vec2 wayClear(const engine::Rect& box, std::span<const engine::Rect> obstacles, float margin,
                      engine::Size window) {
    std::vector<HeightSpan> rows;
    std::vector<HeightSpan> columns;
    for (const engine::Rect& obstacle : obstacles) {
        rows.push_back(spanOf(obstacle, box.minX(), box.maxX()));
        columns.push_back(spanOf(transposed(obstacle), box.minY(), box.maxY()));
    }
    const float vertical = clearBottom(box, rows, margin, 0, window.height) - box.minY();
    const float sideways = clearBottom(transposed(box), columns, margin, 0, window.width) - box.minX();
    // No move one way means that the box is clear, or that this way has no room.
    const bool goesSideways = sideways != 0 && (vertical == 0 || std::abs(sideways) < std::abs(vertical));
    return goesSideways ? engine::Vec2{sideways, 0} : engine::Vec2{0, vertical};
}

} // namespace jolvak
