#include "engine/internal/occlusion.h"

#include <algorithm>

namespace engine {
namespace {

float area(const Rect& box) {
    return box.size.width * box.size.height;
}

bool inside(const Rect& inner, const Rect& outer) {
    return inner.minX() >= outer.minX() && inner.maxX() <= outer.maxX() && inner.minY() >= outer.minY() &&
           inner.maxY() <= outer.maxY();
}

/// Adds what lies of `box` outside `hole`: at most four bands.
void addAround(const Rect& box, const Rect& hole, std::vector<Rect>& parts) {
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

std::span<const Rect> Occlusion::visibleParts(const Rect& shown, bool cut) {
    parts.assign(1, shown);
    for (const Rect& cover : covers) {
        for (std::size_t i = 0; i < parts.size();) {
            const Rect part = parts[i];
            const bool hidden = inside(part, cover);
            if (!hidden && (!cut || area(part.intersection(cover)) < kLeastCut || parts.size() + 3 > kMostParts)) {
                ++i;
                continue;
            }
            parts[i] = parts.back();
            parts.pop_back();
            if (!hidden)
                addAround(part, cover, parts);
        }
    }
    return parts;
}

void Occlusion::add(const Rect& cover) {
    if (area(cover) < kLeastCover)
        return;
    if (covers.size() < kMostCovers) {
        covers.push_back(cover);
        return;
    }
    Rect& smallest = *std::ranges::min_element(covers, {}, area);
    if (area(smallest) < area(cover))
        smallest = cover;
}

} // namespace engine
