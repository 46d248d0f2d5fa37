// The steps of the priest's chase. The run goes through them; the back layer scrolls him by them.
#pragma once

namespace jolvak {

enum class PursuerStep {
    Follow = 0,
    Withdraw = 1, ///< the distant figure leaves before an attack
    FlyIn = 2,
    FlyMiss = 3,
    Fall = 4,
    RunIn = 5,
    Stumble = 6,
    Slide = 7,
    GetUp = 8,
    Hold = 9,
    CatchOnGround = 10,
    CatchOnPlate = 11,
    Charm = 12,
};

} // namespace jolvak
