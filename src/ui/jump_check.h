// How well a jump was timed.
#pragma once

namespace jolvak {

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

} // namespace jolvak
