/*
 * Keeps a short list of opaque boxes and cuts a box down to what they leave visible. The caller
 * goes from front to back, asking about a quad before it adds that quad's own cover, or the quad
 * would hide itself.
 */
#include "engine/internal/occlusion.h"

#include <algorithm>

namespace engine {
namespace {

/// What `addAround` may put in the place of one part.
constexpr std::size_t kMostBands = 4;

bool inside(const Rect& inner, const Rect& outer) {
    return inner.minX() >= outer.minX() && inner.maxX() <= outer.maxX() && inner.minY() >= outer.minY() &&
           inner.maxY() <= outer.maxY();
}

/// Adds what lies of `box` outside `hole`: at most four bands.
void addAround(const Rect& box, const Rect& hole, std::vector<Rect>& parts) {
    // The boxes must overlap. For a box from 0 to 100 both ways and a hole at x 20 to 60, y 30 to
    // 50, the bands are 100 by 30 below, 100 by 50 above, and 20 by 20 and 40 by 20 at the sides.
    const float low = std::max(box.minY(), hole.minY());
    const float high = std::min(box.maxY(), hole.maxY());
    const auto add = [&](float left, float bottom, float right, float top) {
        if (right > left && top > bottom)
            parts.emplace_back(left, bottom, right - left, top - bottom);
    };
    add(box.minX(), box.minY(), box.maxX(), low);
    add(box.minX(), high, box.maxX(), box.maxY());
    add(box.minX(), low, hole.minX(), high);
    add(hole.maxX(), low, box.maxX(), high);
}

} // namespace

bool Occlusion::touches(const Rect& box) const {
    return std::ranges::any_of(covers, [&](const Rect& cover) { return !cover.intersection(box).isEmpty(); });
}

// The span points into `parts`, so it holds only until the next call.
std::span<const Rect> Occlusion::visibleParts(const Rect& shown, bool cut) {
    parts.assign(1, shown);
    for (const Rect& cover : covers) {
        for (std::size_t i = 0; i < parts.size();) {
            const Rect part = parts[i];
            const bool hidden = inside(part, cover);
            // Counts the worst case of four bands for one part: 13 parts may still be cut, 14 may
            // not.
            const bool worthCutting =
                cut && part.intersection(cover).area() >= kLeastCut && parts.size() - 1 + kMostBands <= kMostParts;
            if (!hidden && !worthCutting) {
                ++i;
                continue;
            }
            // The last part fills the gap, so `i` stays where it is to look at it next.
            parts[i] = parts.back();
            parts.pop_back();
            if (!hidden)
                addAround(part, cover, parts);
        }
    }
    return parts;
}

void Occlusion::add(const Rect& cover) {
    if (cover.area() < kLeastCover)
        return;
    if (covers.size() < kMostCovers) {
        covers.push_back(cover);
        return;
    }
    Rect& smallest = *std::ranges::min_element(covers, {}, &Rect::area);
    if (smallest.area() < cover.area())
        smallest = cover;
}

} // namespace engine
