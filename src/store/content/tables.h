// The game's design sheet as constant tables. They need no game state, so the server prices from them too.
#pragma once

#include "state/items/item_codes.h"

#include <span>
#include <string_view>

namespace jolvak::tables {

/// Rows that a new player starts with: one for each code of the range.
struct StartingRows {
    int type = 0;
    item::Range codes;
    int count = 0;
    int attribute = 0;
};

struct Hero {
    int code = 0;
    int distance = 0;
    int conditionKind = 0;
    int conditionValue = 0;
    int stateKind = 0;
    int stateValue = 0;
    int upgradeCost = 0;
};

struct Pet {
    int code = 0;
    int group = 0;
    int grade = 0;
    int state1 = 0;
    int state2 = 0;
    int state3 = 0;
    int upgradeCost = 0;
};

/// Its reward is the product of the same code.
struct Achievement {
    int code = 0;
    int counter = 0;
    int target = 0;
};

struct Mission {
    int code = 0;
    int kind = 0;
    int grade = 0;
    int condition = 0;
    std::string_view account;
};

struct ItemEffect {
    int type = 0;
    int code = 0;
    std::string_view name;
    std::string_view effect;
};

struct Product {
    int type = 0;
    int id = 0;
    int item = 0; ///< the currency that pays, or what a reward gives; 0 for a hero
    int price = 0;
    int salePrice = 0;
    std::string_view name;       ///< as shown, in Chinese
    std::string_view identifier; ///< in place of a name, where the product is never shown
};

struct GoldPack {
    int code = 0;
    int gold = 0;
    int price = 0; ///< in real money
};

struct Text {
    int id = 0;
    std::string_view text;
};

std::span<const StartingRows> startingRows();

/// What the hero shop and the run go by.
std::span<const Hero> heroes();
/// The heroes' object definitions. They differ, and only their unlock conditions are read.
std::span<const Hero> heroObjects();
std::span<const Pet> pets();
std::span<const Achievement> achievements();
std::span<const Mission> missions();
std::span<const ItemEffect> itemEffects();
std::span<const Product> products();
std::span<const GoldPack> goldPacks();
std::span<const Text> chineseTexts();
std::span<const Text> tuningValues();

// Null for an unknown code.
const Hero* findHero(int code);
const Pet* findPet(int code);
const Achievement* findAchievement(int code);
const ItemEffect* findItemEffect(int code);
const Product* findProduct(int id);
const GoldPack* findGoldPack(int code);

/// How much a pack or a reward gives; 0 where the item's effect is no number.
int amountOf(int code);

/// Empty where there is none.
std::string_view chineseProductName(int id);
std::string_view chineseText(int id);

} // namespace jolvak::tables
