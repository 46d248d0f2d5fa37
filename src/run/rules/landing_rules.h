// How a tap is judged, and what a landing is worth on each kind of plate.
#pragma once

#include "run_view/run_types.h"
#include "run_view/run_units.h"
#include "run_view/world/plates/plate_kinds.h"

namespace jolvak {

/// Replaces the run's own zone scale on the way to a wide-zone plate.
inline constexpr float kWideZoneScale = 1.2f;

constexpr bool isItemPlate(PlateOption option) {
    return option >= PlateOption::DoubleCoin && option <= PlateOption::Life5;
}

constexpr bool isTrap(PlateOption option) {
    return option >= PlateOption::BombTrap && option <= PlateOption::HopTrap;
}

constexpr bool isSuperPlate(PlateOption option) {
    return option >= PlateOption::RedMode && option <= PlateOption::GreenMode;
}

/// `gap` is the hero's height above the plate, negative below it.
JumpCheck judge(float gap, float zoneScale);

/// For the height at the top of a jump.
int heightPoints(float height);
int judgementPoints(JumpCheck judgement, PlateOption option);
/// What a Good or a Perfect adds to the fever bar, before the pet's bonus.
float feverPoints(JumpCheck judgement);
/// The life that a jump off the plate gives.
float lifeGain(PlateOption option);

/// Whether a Good or a Perfect counts as an item taken.
bool takesItem(JumpCheck judgement, PlateOption option);
bool opensBox(JumpCheck judgement, PlateOption option, PlateLimit limit);
/// The mode that begins at the top of the jump off a plate on which the hero landed with `judgement`.
GameMode modeStartedBy(JumpCheck judgement, PlateOption option, PlateLimit limit);

enum class TrapOutcome { NoTrap, Dodged, Shielded, Sprung };

/// For a Good or a Perfect.
TrapOutcome trapOutcome(JumpCheck judgement, PlateOption option, PlateLimit limit, bool hasShield);
/// Whether the jump off a detour trap takes the long way round.
bool takesDetour(JumpCheck judgement, PlateLimit limit);

/// Seconds that the hero crouches before leaving the plate.
float crouchTime(JumpCheck judgement, PlateOption option, PlateLimit limit);

/// An amount as the fewest flying coins.
struct CoinPieces {
    int fives = 0;
    int threes = 0;
    int ones = 0;

    bool operator==(const CoinPieces&) const = default;
};

CoinPieces splitCoins(int amount);

} // namespace jolvak
