// The game's font files.
#pragma once

#include <string_view>

namespace jolvak::font {

// Gives each font path a constant; being inline, it has one definition shared by the files that
// include it.
inline constexpr std::string_view kText = "fonts/Dorun_SemiBold.ttf";
inline constexpr std::string_view kPlain = "fonts/NanumBarunGothic.ttf";
inline constexpr std::string_view kScore = "fonts/scorefont.ttf";
inline constexpr std::string_view kShopNumber = "fonts/shopNumber.ttf";

} // namespace jolvak::font
