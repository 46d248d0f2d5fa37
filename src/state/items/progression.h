// How heroes, pets and charms grow. The shops, the run and the server must agree on these.
#pragma once

#include <cstdint>

namespace jolvak {

inline constexpr int kMaxHeroLevel = 10;
inline constexpr int kMaxPetLevel = 5;

/// Charms grow back until there are this many.
inline constexpr int kFullCharms = 5;

/// Unlocked by friendship, where the other heroes are unlocked by play.
inline constexpr int kFriendshipHero = 1002;

// The seconds in which one charm grows back.
inline constexpr int kSingleCharmPeriod = 300;
inline constexpr int kCoupleCharmPeriod = 1800;

// In coins, from `level` to the next.
constexpr int heroLevelCost(int baseCost, int level) {
    return baseCost * level * 3 / 2;
}
constexpr int petLevelCost(int baseCost, int level) {
    return baseCost + baseCost * (level - 1) * 3 / 2;
}

/// Each level adds a fortieth of the hero's base distance, rounded down. Wide, as a level comes from the server.
constexpr std::int64_t raisedDistance(int baseDistance, std::int64_t levels) {
    return baseDistance + baseDistance / 40 * levels;
}

} // namespace jolvak
