// The enumerations that the run and its presentation share.
#pragma once

#include "ui/jump_check.h"

namespace jolvak {

/// A hero's item code less 1000: 1 to 5.
using CharacterNumber = int;

/// What the hero is doing while the run is being played.
enum class GameMode {
    Climb = 0,
    Red = 1,
    Blue = 2,
    Green = 3,
    CoinFever = 4,
    ItemFever = 5,
    CoupleFever = 6,
};

} // namespace jolvak
