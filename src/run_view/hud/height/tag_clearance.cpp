/*
 * Finds the nearest vertical place where a tag keeps a margin from its obstacles. `spanOf` reduces
 * a box or a ring to the heights it covers within the tag's column, and `clearBottom` tries places
 * against those spans, nearest first.
 */
#include "run_view/hud/height/tag_clearance.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace jolvak {
namespace {

// Low above high marks an obstacle outside the column, and both readers of spans skip it.
constexpr HeightSpan kMissed{1, 0};

bool isClear(float bottom, float height, std::span<const HeightSpan> spans, float margin) {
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
    // Half the chord at the column's nearest point: a radius of 50 at a distance of 30 gives 40.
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
    // The stable sort settles ties by insertion, above before below. A tag at 100, 20 high, with a
    // span from 90 to 130 and a margin of 10 can go to 140 or 60, and takes 140 if it fits.
    std::ranges::stable_sort(places, {}, [own](float place) { return std::abs(place - own); });
    for (const float place : places)
        if (place >= floor && place + height <= ceiling && isClear(place, height, spans, margin))
            return place;
    // With no clear place between floor and ceiling the tag stays where it is.
    return own;
}

} // namespace jolvak
