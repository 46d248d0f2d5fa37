// Lays a drawing out again at a larger size, as a nine-slice does, but on its geometry: no seams, and smooth gradients.
#pragma once

#include "art/baker/manifest.h"

#include <pugixml.hpp>

namespace baker {

/// Moves the coordinates under `artboard` that lie beyond `middle` by `growth`, and those on it by half of that.
void stretch(pugi::xml_node artboard, Pair middle, Pair growth);

} // namespace baker
