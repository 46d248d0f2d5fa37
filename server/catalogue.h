// What the server sells and awards. The game shows the same figures from its own catalogue.
#pragma once

#include <array>

namespace server {

struct CodeRange {
    int first = 0;
    int last = 0;

    constexpr bool contains(int code) const { return code >= first && code <= last; }
};

namespace item {
inline constexpr int StartFever = 102;
inline constexpr int TimingShoes = 104;
inline constexpr int RelayAmulet = 105;
inline constexpr int LastFever = 106;
inline constexpr int Coins = 200;
inline constexpr int Gold = 300;
inline constexpr int Charms = 400;
inline constexpr int Strengthened = 700; ///< its count is the code of the one that is equipped
inline constexpr int FirstHero = 1001;
inline constexpr int SecondHero = 1002;
} // namespace item

inline constexpr CodeRange kRunItems{101, 109};
inline constexpr CodeRange kStrengthenedItems{701, 707};
inline constexpr CodeRange kHeroes{1001, 1005};
inline constexpr CodeRange kPets{2001, 2032};
inline constexpr CodeRange kDrawnPets{2001, 2024};
inline constexpr CodeRange kGoldBoxPets{2017, 2024};
inline constexpr CodeRange kAchievements{3001, 3053};

inline constexpr int kMaxHeroLevel = 10;
inline constexpr int kMaxPetLevel = 5;
inline constexpr int kMaxRegeneratedCharms = 5;
inline constexpr int kCharmSeconds = 300;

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

struct Product {
    int code = 0;
    Amount price;
    int quantity = 1;
};

inline constexpr Amount kRandomBoxPrice = coins(500);
inline constexpr Amount kPetDrawPrice = coins(2000);

inline constexpr Product kRunItemProducts[] = {
    {102, coins(300)}, {103, coins(400)},  {104, coins(500)}, {105, coins(600)},
    {106, coins(800)}, {107, coins(1000)}, {108, coins(300)}, {109, coins(500)},
};

inline constexpr Product kCoinPacks[] = {
    {201, gold(50), 1000},  {202, gold(100), 2000},  {203, gold(200), 5000},
    {204, gold(300), 8000}, {205, gold(400), 10000}, {206, gold(500), 15000},
};

inline constexpr Product kCharmPacks[] = {
    {401, gold(10), 5},  {402, gold(20), 10}, {403, gold(30), 20},
    {404, gold(40), 30}, {405, gold(50), 40}, {406, gold(60), 50},
};

/// The relay hero, the revive and the last-chance slot.
inline constexpr Product kContinueOffers[] = {{801, gold(5)}, {802, gold(1)}, {803, coins(800)}};

/// Paid for in the host's store.
struct GoldPack {
    int code = 0;
    int gold = 0;
    int storePrice = 0;
};

inline constexpr GoldPack kGoldPacks[] = {
    {301, 20, 2}, {302, 50, 3}, {303, 100, 5}, {304, 200, 8}, {305, 500, 18}, {306, 1000, 30},
};

struct HeroProduct {
    int code = 0;
    Amount price;
    int upgradeBase = 0;
};

inline constexpr HeroProduct kHeroProducts[] = {
    {1001, gold(0), 200},   {1002, gold(100), 200}, {1003, gold(250), 200},
    {1004, gold(370), 400}, {1005, gold(500), 400},
};

/// A seasoned player pays for the second hero in coins.
inline constexpr int kResultsForCoinPrice = 50;
inline constexpr Amount kSecondHeroCoinPrice = coins(10000);

constexpr Amount heroUpgradePrice(const HeroProduct& hero, int level) {
    return coins(hero.upgradeBase * level * 3 / 2);
}

constexpr Amount petUpgradePrice(int pet, int level) {
    constexpr int kPetsPerGrade = 8;
    constexpr int kBaseByGrade[] = {300, 600, 800, 1200};
    const int base = kBaseByGrade[(pet - kPets.first) / kPetsPerGrade];
    return coins(base + base * (level - 1) * 3 / 2);
}

struct TreasureBox {
    int code = 0;
    Amount keyPrice;
    std::array<CodeRange, 3> prizes;
};

inline constexpr TreasureBox kTreasureBoxes[] = {
    {110, gold(20), {{{702, 702}, {703, 703}, kGoldBoxPets}}},
    {111, coins(300), {{{103, 103}, {105, 105}, {107, 107}}}},
    {112, coins(200), {{{102, 102}, {106, 106}, {108, 108}}}},
};

/// A strengthened item stands in for its plain one, which the run then leaves alone.
struct Replacement {
    int strengthened = 0;
    int plain = 0;
};

inline constexpr Replacement kReplacements[] = {
    {701, item::TimingShoes}, {704, item::StartFever}, {705, item::LastFever}};

// clang-format off
inline constexpr Amount kAchievementRewards[] = {
    gold(30),                                           // 3001       check-ins in a row
    coins(200),  coins(500),  gold(2),     gold(5),     // 3002-3005  single runs
    coins(500),  coins(1000), gold(5),     gold(10),    // 3006-3009  couple runs
    coins(300),  coins(1000), gold(5),     gold(10),    // 3010-3013  invitations
    coins(500),  coins(1000), gold(5),     gold(10),    // 3014-3017  pets
    coins(500),  coins(1000), coins(1500), coins(2000), // 3018-3021  boasts
    coins(500),  coins(1000), coins(1500), coins(2000), // 3022-3025  friends beaten
    coins(1000), coins(2000), coins(3000), gold(10),    // 3026-3029  heaven reached
    coins(500),  coins(1000), coins(1500), gold(5),     // 3030-3033  space reached
    coins(300),  coins(600),  coins(900),  gold(3),     // 3034-3037  sky reached
    coins(500),  coins(1000), coins(2000), coins(3000), // 3038-3041  Goods
    coins(1000), coins(2000), coins(3000), coins(5000), // 3042-3045  Perfects
    coins(300),  coins(500),  coins(1000), coins(3000), // 3046-3049  super modes
    coins(300),  coins(500),  coins(1000), coins(3000), // 3050-3053  items taken
};
// clang-format on
static_assert(std::size(kAchievementRewards) == kAchievements.last - kAchievements.first + 1);

} // namespace server
