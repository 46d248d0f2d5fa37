// What the hero shop charges and promises. Heroes are given by item code.
#pragma once

#include "state/items/progression.h"

#include <string>

namespace jolvak {

struct VeltraHeroObjDTO;

struct HeroPrice {
    int currency = 0;
    int amount = 0;
};

int heroCount();
/// The hero so many places further on, wrapping round at both ends.
int heroAfter(int hero, int steps);
/// The next one that the player owns; the hero itself when there is no other.
int nextOwnedHero(int hero);

/// In gold, or in coins once the hero is unlocked.
HeroPrice heroPrice(int hero);
/// False for a hero that is only ever given away.
bool isHeroForSale(int hero);

/// In coins, from `level` to the next.
int heroUpgradeCost(const VeltraHeroObjDTO& hero, int level);
/// The lead on the pursuer, in metres.
int heroDistance(const VeltraHeroObjDTO& hero, int level);
std::string heroAbilityText(const VeltraHeroObjDTO& hero);
/// Empty once the hero is owned or unlocked.
std::string heroConditionText(int hero);

} // namespace jolvak
