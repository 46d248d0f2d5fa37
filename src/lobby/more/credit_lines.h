// The text of the credits.
#pragma once

#include "engine/base/geometry.h"

#include <string>
#include <vector>

namespace jolvak {

struct CreditLine {
    std::string text;
    float fontSize = 0;
    engine::Color3 colour = engine::kWhite;
};

/// From the top. The last line thanks the player.
std::vector<CreditLine> creditLines(std::string_view nickName);

} // namespace jolvak
