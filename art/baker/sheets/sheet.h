// Trims and packs pictures into one texture with its property list.
#pragma once

#include "art/baker/drawing/rasteriser.h"

namespace baker {

void writeSheet(const std::vector<Picture>& pictures, const fs::path& png, const fs::path& plist);

} // namespace baker
