// What the server charges and awards: the game's own tables, and the few prices that they lack.
#pragma once

#include "state/items/item_codes.h"
#include "state/items/progression.h"

#include <array>

namespace server {

namespace item = jolvak::item;

using jolvak::kFullCharms;
using jolvak::kMaxHeroLevel;
using jolvak::kMaxPetLevel;

inline constexpr int kCharmSeconds = jolvak::kSingleCharmPeriod;

/// The legendary grade is never drawn.
inline constexpr item::Range kDrawnPets{2001, 2024};

struct Amount {
    int item = 0;
    int count = 0;
};

constexpr Amount coins(int count) {
    return {item::Coins, count};
}

constexpr Amount gold(int count) {
    return {item::Gold, count};
}

// Each of these needs a code that the tables hold.

/// Of a pack or the pet bottle.
Amount priceOf(int product);
/// The sale price that the item shop shows and the question dialog checks. The random box's pays for its every prize.
Amount runItemPrice(int runItem);
/// A player with many results pays for the second hero in coins.
Amount heroPrice(int hero, int results);
Amount heroUpgradePrice(int hero, int level);
Amount petUpgradePrice(int pet, int level);
Amount achievementReward(int achievement);

/// What the random box can hold. Its every prize costs the box's price.
inline constexpr int kRandomBoxPrizes[] = {
    item::StrongTimingShoes, item::StrongShield, item::StrongDistanceUp, item::StrongStartFever, item::StrongLastFever,
    item::ScoreBonus,        item::CoinBonus,    item::LastChance,       item::BigJump,          item::RelayAmulet,
};

struct ContinueOffer {
    int code = 0;
    Amount price;
};

inline constexpr ContinueOffer kContinueOffers[] = {
    {item::ContinueRelay, gold(5)},
    {item::ContinueRevive, gold(1)},
    {item::ContinueLastChance, coins(800)},
};

struct TreasureBox {
    int code = 0;
    Amount keyPrice;
    std::array<item::Range, 3> prizes;
};

constexpr item::Range only(int code) {
    return {code, code};
}

inline constexpr TreasureBox kTreasureBoxes[] = {
    {item::GoldBox, gold(20), {only(item::StrongShield), only(item::StrongDistanceUp), item::Range{2017, 2024}}},
    {item::SilverBox, coins(300), {only(item::Shield), only(item::RelayAmulet), only(item::DistanceUp)}},
    {item::BronzeBox, coins(200), {only(item::StartFever), only(item::LastFever), only(item::BigJump)}},
};

} // namespace server
