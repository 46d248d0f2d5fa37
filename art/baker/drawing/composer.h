// Turns a layer into self-contained SVG: references followed across files, and parts changed and posed.
#pragma once

#include "art/baker/manifest.h"

namespace baker {

class SvgLibrary;

struct Drawing {
    std::string markup; ///< Elements for the inside of an <svg>, centred on the origin.
    Pair size;          ///< Zero where it is to be measured.
    Placement placement;
};

struct ComposedFrame {
    std::string name;
    std::string where;
    std::vector<Drawing> drawings;
    bool bleeds = false;
    double density = 1;

    /// Everything that decides the pixels.
    std::string recipe() const;
};

ComposedFrame compose(const Frame& frame, SvgLibrary& library);

} // namespace baker
