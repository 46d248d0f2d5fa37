/*
 * Computes overlaps of boxes, upright bounds and inverse transforms from the arguments alone, with
 * no shared state.
 */
#include "engine/base/geometry.h"

#include <algorithm>
#include <cmath>

namespace engine {

Rect Rect::intersection(const Rect& other) const {
    const float left = std::max(minX(), other.minX());
    const float bottom = std::max(minY(), other.minY());
    // Boxes that lie apart give a width or height of zero, not a negative one.
    return {left, bottom, std::max(0.0f, std::min(maxX(), other.maxX()) - left),
            std::max(0.0f, std::min(maxY(), other.maxY()) - bottom)};
}

Rect Affine::bounds(const Rect& box) const {
    const Vec2 corner = apply(box.origin);
    // The images of the two sides. A negative component moves the lower-left corner, as when a =
    // -1 and a width of 10 put it 10 to the left.
    const Vec2 across{a * box.size.width, b * box.size.width};
    const Vec2 up{c * box.size.height, d * box.size.height};
    return {corner.x + std::min(0.0f, across.x) + std::min(0.0f, up.x),
            corner.y + std::min(0.0f, across.y) + std::min(0.0f, up.y), std::abs(across.x) + std::abs(up.x),
            std::abs(across.y) + std::abs(up.y)};
}

Affine Affine::inverse() const {
    // Needs a determinant other than zero, so a scale of zero on either axis has no inverse.
    const float k = 1 / (a * d - b * c);
    return {k * d, -k * b, -k * c, k * a, k * (c * ty - d * tx), k * (b * tx - a * ty)};
}

} // namespace engine
