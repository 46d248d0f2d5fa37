/*
 * Holds each box's price and texts, and turns a roll into a prize. The chances in every table add
 * up to 100, one for each possible roll. The prize's code alone then decides its item type.
 */
#include "lobby/treasure/treasure_rules.h"

#include "state/items/item_codes.h"
#include "ui/weighted_roll.h"

namespace jolvak {
namespace {

constexpr int kRolls = 100;
constexpr item::Range kGoldBoxPets{2017, 2024};

// The first pet stands for the whole range here, and treasurePrize swaps it for one of the range.
constexpr Chance<int> kGoldPrizes[] = {
    {60, item::StrongShield}, {30, item::StrongDistanceUp}, {10, kGoldBoxPets.first}};
constexpr Chance<int> kSilverPrizes[] = {{30, item::Shield}, {30, item::DistanceUp}, {40, item::RelayAmulet}};
constexpr Chance<int> kBronzePrizes[] = {{30, item::BigJump}, {30, item::LastFever}, {40, item::StartFever}};

} // namespace

TreasureBox treasureBox(BoxType kind) {
    switch (kind) {
    case BoxType::Gold: return {item::GoldBox, item::Gold, 20, "(可获得宠物，强化距离增加，强化守护盾)", "拥有 金箱子"};
    case BoxType::Silver:
        return {item::SilverBox, item::Coins, 300, "(可获得守护盾，接力符咒，距离增加)", "拥有 银箱子"};
    case BoxType::Bronze:
        return {item::BronzeBox, item::Coins, 200, "(可获得开始fever，最后fever，开始大弹跳)", "拥有 铜箱子"};
    case BoxType::None: break;
    }
    return {};
}

int treasureRoll() {
    return rollBelow(kRolls) + 1;
}

int treasurePrize(BoxType kind, int roll) {
    if (kind == BoxType::None || roll < 1 || roll > kRolls)
        return 0;
    const auto& prizes = kind == BoxType::Gold ? kGoldPrizes : kind == BoxType::Silver ? kSilverPrizes : kBronzePrizes;
    // The table counts from 0. For a gold box, rolls 1 to 60 give StrongShield, 61 to 90
    // StrongDistanceUp and 91 to 100 a pet.
    const int prize = prizeFor(prizes, roll - 1);
    // With a random offset of 3, the pet's code becomes 2017 + 3 = 2020. Other prizes pass
    // unchanged.
    return kGoldBoxPets.contains(prize) ? prize + static_cast<int>(lrand48() % kGoldBoxPets.size()) : prize;
}

int prizeItemType(int prizeCode) {
    // The type values double as the lower bounds of the item codes, so they are tested in rising
    // order.
    if (prizeCode < item_type::StrongItem)
        return item_type::RunItem;
    return prizeCode < item_type::Pet ? item_type::StrongItem : item_type::Pet;
}

} // namespace jolvak
