// What the three treasure boxes cost and what they hold.
#pragma once

#include "state/game_data.h"

#include <string_view>

namespace jolvak {

struct TreasureBox {
    int itemCode = 0;
    int keyCurrency = 0;
    int keyPrice = 0;
    std::string_view description;
    std::string_view ownership;
};

/// All 0 and empty for no box.
TreasureBox treasureBox(BoxType kind);

/// From 1 to 100.
int treasureRoll();

/// The prize for a roll of 1 to 100; 0 for any other roll, or for no box. A pet takes a further draw.
int treasurePrize(BoxType kind, int roll);

/// The item type under which the server is told of a prize.
int prizeItemType(int prizeCode);

} // namespace jolvak
