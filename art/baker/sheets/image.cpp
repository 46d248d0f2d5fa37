/*
 * Finds, cuts out and copies boxes of pixels directly, and lends the same memory to cairo for
 * drawing and for writing PNG files.
 */
#include "art/baker/sheets/image.h"

#include <algorithm>

namespace baker {

Rect Image::ink(uint32_t threshold) const {
    int left = width, right = -1, top = height, bottom = -1;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (at(x, y) >> 24 > threshold) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = y;
            }
    // Both edges are inclusive, hence the + 1: ink in columns 3 to 7 is 5 wide. `right` stays at
    // -1 when no pixel qualified.
    return right < 0 ? Rect{} : Rect{left, top, right - left + 1, bottom - top + 1};
}

Image Image::cropped(Rect area) const {
    Image result(area.width, area.height);
    for (int y = 0; y < area.height; ++y)
        for (int x = 0; x < area.width; ++x)
            result.at(x, y) = at(area.x + x, area.y + y);
    return result;
}

// Overwrites instead of blending. The source needs at least one pixel, and the target needs room
// for the extrusion on all four sides, as nothing is clipped.
void Image::paste(const Image& source, int x, int y, int extrusion) {
    for (int row = -extrusion; row < source.height + extrusion; ++row)
        for (int column = -extrusion; column < source.width + extrusion; ++column)
            at(x + column, y + row) =
                source.at(std::clamp(column, 0, source.width - 1), std::clamp(row, 0, source.height - 1));
}

Image::Context Image::context() {
    cairo_surface_t* surface = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(pixels.data()),
                                                                   CAIRO_FORMAT_ARGB32, width, height, width * 4);
    // The context keeps its own reference to the surface, so ours can go. The surface borrows
    // `pixels`, which must be neither resized nor destroyed while the context lives.
    Context context(cairo_create(surface), cairo_destroy);
    cairo_surface_destroy(surface);
    return context;
}

void Image::writePng(const fs::path& file) {
    if (const cairo_status_t status = cairo_surface_write_to_png(cairo_get_target(context().get()), file.c_str()))
        fail("cannot write {}: {}", file.string(), cairo_status_to_string(status));
}

} // namespace baker
