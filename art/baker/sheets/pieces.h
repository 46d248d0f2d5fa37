// Splits a trimmed picture into the few boxes that hold its ink, so that the clear parts between them are never drawn.
#pragma once

#include "art/baker/sheets/image.h"

#include <vector>

namespace baker {

/// Boxes that tile all of `tile` but what is clear with a pixel around it, so that leaving that out changes no drawn
/// pixel. Empty when they would spare too little to be worth their extra quads.
std::vector<Rect> piecesOf(const Image& tile);

} // namespace baker
