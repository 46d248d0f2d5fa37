/*
 * Judges a tap by its distance from the plate, then answers what that judgement means on a given
 * plate: points, life, items, modes, traps and crouching. The functions keep no state, so the
 * caller passes the same judgement, option and limit to each question. A `PlateLimit::Perfect`
 * generally makes a Perfect count for more than a Good, but how it does so differs between modes,
 * traps and detours.
 */
#include "run/rules/landing_rules.h"

#include "run/rules/units.h"

#include <cmath>

namespace jolvak {

JumpCheck judge(float gap, float zoneScale) {
    const float distance = std::abs(gap);
    // Above and below the plate count alike, and a gap exactly on the edge of a window still
    // belongs to it.
    if (distance <= kPerfectWindow * zoneScale)
        return JumpCheck::Perfect;
    return distance <= kGoodWindow * zoneScale ? JumpCheck::Good : JumpCheck::Miss;
}

int heightPoints(float height) {
    // Five points a metre, cut to a whole number only after multiplying: 10.5 m gives 52, not 50.
    return static_cast<int>(metresAboveGround(height) * 5);
}

int judgementPoints(JumpCheck judgement, PlateOption option) {
    // Leaves before the doubling, so a Miss is worth 1 on a DoublePoints plate too, where a
    // Perfect is worth 12.
    if (judgement == JumpCheck::Miss)
        return 1;
    const int points = judgement == JumpCheck::Perfect ? 6 : 3;
    return option == PlateOption::DoublePoints ? 2 * points : points;
}

float feverPoints(JumpCheck judgement) {
    switch (judgement) {
    case JumpCheck::Good: return 0.8f;
    case JumpCheck::Perfect: return 1.2f;
    default: return 0;
    }
}

float lifeGain(PlateOption option) {
    switch (option) {
    case PlateOption::Life20: return 20;
    case PlateOption::Life10: return 10;
    case PlateOption::Life5: return 5;
    default: return 0;
    }
}

bool takesItem(JumpCheck judgement, PlateOption option) {
    // Life10 is the exception among the items: a Good does not take it.
    if (option == PlateOption::Life10)
        return judgement == JumpCheck::Perfect;
    return isItemPlate(option);
}

bool opensBox(JumpCheck judgement, PlateOption option, PlateLimit limit) {
    // Without a limit the judgement is not looked at; with one, only a Perfect opens the box.
    return option == PlateOption::Box && (judgement == JumpCheck::Perfect || limit == PlateLimit::None);
}

GameMode modeStartedBy(JumpCheck judgement, PlateOption option, PlateLimit limit) {
    // Matters for the three colour modes alone: the fever plates below start their mode whatever
    // the limit. Climb stands for no new mode.
    const bool isEarned = limit != PlateLimit::Perfect || judgement == JumpCheck::Perfect;
    switch (option) {
    case PlateOption::StartFever:
    case PlateOption::LastFever: return GameMode::ItemFever;
    case PlateOption::CoupleFever: return GameMode::CoupleFever;
    case PlateOption::RedMode: return isEarned ? GameMode::Red : GameMode::Climb;
    case PlateOption::BlueMode: return isEarned ? GameMode::Blue : GameMode::Climb;
    case PlateOption::GreenMode: return isEarned ? GameMode::Green : GameMode::Climb;
    default: return GameMode::Climb;
    }
}

TrapOutcome trapOutcome(JumpCheck judgement, PlateOption option, PlateLimit limit, bool hasShield) {
    if (!isTrap(option))
        return TrapOutcome::NoTrap;
    // Comes before the shield, so a dodge is reported as Dodged even when the hero has one.
    // Without the Perfect limit, a Perfect does not dodge.
    if (judgement == JumpCheck::Perfect && limit == PlateLimit::Perfect)
        return TrapOutcome::Dodged;
    return hasShield ? TrapOutcome::Shielded : TrapOutcome::Sprung;
}

bool takesDetour(JumpCheck judgement, PlateLimit limit) {
    // On a Perfect-limit trap a Good takes the detour, while a Perfect or a Miss does not; on
    // other limits every judgement does.
    return limit != PlateLimit::Perfect || (judgement != JumpCheck::Perfect && judgement != JumpCheck::Miss);
}

float crouchTime(JumpCheck judgement, PlateOption option, PlateLimit limit) {
    constexpr float kPlain = 0.05f;
    switch (option) {
    case PlateOption::Spring:
    case PlateOption::ItemSpring:
    case PlateOption::StartFever:
    case PlateOption::CoupleFever:
    case PlateOption::RedMode:
    case PlateOption::BlueMode:
    case PlateOption::GreenMode: return 0.15f;
    case PlateOption::HopTrap: return 0.3f;
    case PlateOption::BigSpring: return 0.5f;
    case PlateOption::DetourTrap:
        // A dodged detour trap lets the hero go as quickly as a plain plate.
        return limit == PlateLimit::Perfect && judgement == JumpCheck::Perfect ? kPlain : 0.5f;
    default: return kPlain;
    }
}

CoinPieces splitCoins(int amount) {
    // The rest is at most 4, so there is never more than one three: 14 becomes two fives, one
    // three and one single.
    const int rest = amount % 5;
    return {.fives = amount / 5, .threes = rest / 3, .ones = rest % 3};
}

} // namespace jolvak
