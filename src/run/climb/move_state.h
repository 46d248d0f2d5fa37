// What the hero is doing during the climb.
#pragma once

namespace jolvak {

enum class MoveState {
    Stand = 0,
    Ready = 1, ///< the crouch before a jump
    JumpUp = 2,
    JumpDown = 3,
    Land = 4,
    Miss = 5, ///< the stumble; an ordinary Miss goes straight to `StandUp`
    Down = 6,
    Sliding = 7,
    ParachuteUp = 8,
    ParachuteDown = 9,
    StandUp = 10,
    Stunned = 11,
};

} // namespace jolvak
