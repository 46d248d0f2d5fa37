// Finds where a picture is wholly opaque, so that the game need not draw what it hides.
#pragma once

#include "art/baker/sheets/image.h"

namespace baker {

/// The largest box of `tile` whose pixels are all opaque; empty when it would hide too little to matter.
Rect opaqueBoxOf(const Image& tile);

} // namespace baker
