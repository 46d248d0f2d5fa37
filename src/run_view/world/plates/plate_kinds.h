// What a plate looks like, what it does, and when it does it.
#pragma once

namespace jolvak {

/// The look of a plate. Blocks 1 to 3 lead up from the ground; 4 to 6 float, and grow with the jump off them.
enum class PlateType {
    Hidden = 0, ///< a spot on the floor's ground
    Block1 = 1,
    Block2 = 2,
    Block3 = 3,
    Block4 = 4,
    Block5 = 5,
    Block6 = 6,
    Block7 = 7, ///< looks like `Block6`
};

enum class PlateOption {
    None = 0,
    Spring = 1,
    FloorSpring = 2, ///< throws the hero to the next floor
    StartFever = 3,
    CoupleFever = 4,
    LastFever = 5,
    BigSpring = 6,
    DoubleCoin = 7,
    WideZone = 8,
    ItemSpring = 9,
    DoublePoints = 10,
    Life20 = 11,
    Life10 = 12,
    Life5 = 13,
    Accel = 14,
    Slow = 15,
    BombTrap = 16,
    DetourTrap = 17, ///< sends the hero on the entry's extra jump
    ShockTrap = 18,
    HopTrap = 19, ///< keeps the hero hopping in place
    Box = 20,
    RedMode = 21,
    BlueMode = 22,
    GreenMode = 23,
};

enum class PlateLimit {
    None = 0,
    Perfect = 1, ///< a Perfect earns the plate's prize or disarms its trap
    Item = 2,    ///< only a badge
};

} // namespace jolvak
