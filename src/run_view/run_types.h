// The enumerations that the run and its presentation share.
#pragma once

namespace jolvak {

/// A hero's item code less 1000: 1 to 5.
using CharacterNumber = int;

/// The judgement of a landing. A run gives no `Bad` or `Excellent`, but both can be shown.
enum class JumpCheck {
    None = 0,
    Miss = 1,
    Bad = 2,
    Good = 3,
    Excellent = 4,
    Perfect = 5,
    Automatic = 6, ///< the landing asks for no tap
};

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
