// A picture in memory, as premultiplied ARGB.
#pragma once

#include "art/baker/support.h"

#include <cairo.h>

#include <cstdint>
#include <memory>

namespace baker {

struct Rect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

struct Image {
    using Context = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;

    Image() = default;
    Image(int width, int height) : width(width), height(height), pixels(static_cast<size_t>(width) * height) {}
    bool operator==(const Image&) const = default;

    uint32_t& at(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
    uint32_t at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }

    /// The box around the pixels whose alpha is above `threshold`; empty if there are none.
    Rect ink(uint32_t threshold = 0) const;
    Image cropped(Rect area) const;
    /// Copies `source` to (x, y), and repeats its edge pixels `extrusion` times outwards.
    void paste(const Image& source, int x, int y, int extrusion = 0);

    /// For drawing into the pixels.
    Context context();
    /// With straight alpha.
    void writePng(const fs::path& file);
};

} // namespace baker
