// The design resolution and the picture directory that go with a window's size.
#pragma once

#include "engine/base/geometry.h"

#include <string_view>

namespace jolvak {

struct tagResource {
    engine::Size screenSize; ///< in pixels, the longer side first
    engine::Size designSize;
    std::string_view directory = "Images";
};

/// Either way up. A window that no rule covers takes the row whose design area is nearest to it in shape.
const tagResource& screenProfileFor(engine::Size window);

} // namespace jolvak
