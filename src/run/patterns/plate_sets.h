// The level design: the tables from which the sets of six plates are made.
#pragma once

#include "run_view/world/plates/plate_kinds.h"

#include <array>

namespace jolvak::plate_sets {

/// A plate and the jump off it, in metres.
struct Row {
    PlateType type = PlateType::Hidden;
    float apexHeight = 0;
    float rise = 0;
    PlateOption option = PlateOption::None;
    PlateLimit limit = PlateLimit::None;
    bool isAutoJump = false;
};

// Short names for the last two columns.
inline constexpr PlateLimit kAny = PlateLimit::None;
inline constexpr PlateLimit kPerfect = PlateLimit::Perfect;
inline constexpr PlateLimit kItem = PlateLimit::Item;
inline constexpr bool kAuto = true;

using PlateSet = std::array<Row, 6>;

inline constexpr int kVariants = 4;
/// The variants of floor 1, then those of floors 2, 3 and 4.
using AirSets = std::array<PlateSet, 4 * kVariants>;

// How a run or a floor starts, and how the hero returns to the plates.
extern const PlateSet kFloorNormal, kFloorAuto, kFloorSpring, kFloorFever, kFloorStartCombo;
extern const PlateSet kFloorCoupleFever, kFloorCoupleFever2, kFloorCoupleFever3, kFloorCoupleFever4;
extern const PlateSet kFloorNextOn1, kFloorNextOn2, kFloorNextOn3And4;
extern const PlateSet kAirAuto, kAirFloor;

// What the chain draws during the climb.
extern const AirSets kAirNormal, kAirObstacle, kAirFever, kAirItem, kAirSpeed;

} // namespace jolvak::plate_sets
