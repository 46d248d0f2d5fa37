// The six maps of coins and score tokens that make up the coin dash.
#pragma once

#include "run_view/world/coin_sprite.h"

#include <array>

namespace jolvak {

struct CoinPattern {
    static constexpr int kMapCount = 6;
    static constexpr int kColumns = 24;
    static constexpr int kRows = 6;

    /// Columns from the left, each from the bottom up.
    using Map = std::array<std::array<CoinType, kRows>, kColumns>;

    /// `type` is 1 to 6.
    static Map getCoinMap(int type);
};

} // namespace jolvak
