// Measures, places and draws the layers of a frame.
#pragma once

#include "art/baker/drawing/composer.h"
#include "art/baker/sheets/image.h"

namespace baker {

struct Picture {
    std::string name;
    Image image;
    Pair size;             ///< In points.
    bool isCutOff = false; ///< Something solid runs over the frame's edge, and is not meant to.
};

Picture rasterise(const ComposedFrame& frame);

/// Draws SVG elements over `image`, whose upper left corner is their origin.
void drawMarkup(const std::string& markup, Image& image);

} // namespace baker
