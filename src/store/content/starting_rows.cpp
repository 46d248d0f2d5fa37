/*
 * Describes the rows of a new store as ranges of item codes, each range sharing one type, count
 * and attribute, and hands them out as a view. The store's setup walks the entries in order, makes
 * one row for each code, and leaves out codes that the file already holds, so a code added here
 * reaches existing files too.
 */
#include "store/content/tables.h"

namespace jolvak::tables {
namespace {

namespace type = item_type;

// Both ends of a range are included, so equal ends give one row. This splits the first hero, with
// count and attribute 1, from the others, which start at 0.
constexpr item::Range only(int code) {
    return {code, code};
}

// The order fixes each row's place in the store.
constexpr StartingRows kStartingRows[] = {
    // type, codes, count, attribute
    {type::RunItem, item::RunItems},
    {type::StrongItem, only(item::StrongItemSlot)},
    {type::Coins, only(item::Coins), 500},
    {type::Gold, only(item::Gold), 10},
    {type::SingleCharm, only(item::SingleCharms), 4},
    {type::CoupleCharm, only(item::CoupleCharms), 4},
    {type::Friendship, {item::FriendshipPoints, item::FriendshipExp}},
    {type::StrongItem, item::StrongItems},
    {type::Hero, only(item::FirstHero), 1, 1},
    {type::Hero, {item::FirstHero + 1, item::Heroes.last}},
    {type::Pet, {item::PetsOwned, item::Pets.last}},
    {type::Achievement, item::Achievements},
    {type::DailyCounter, {item::DailyCounters.first, item::DailyMaxCoupleScore}},
    {type::DailyCounter, only(item::DailyCheckInComplete), 100},
    {type::DailyCounter, {item::DailyCoupleRaceCount, item::DailyCounters.last}},
    {type::TotalCounter, item::TotalCounters},
    {type::Flag, item::Flags},
    {type::Setting, only(item::PlayHero), item::FirstHero},
    {type::Setting, {item::RelayHero, item::PlayPet}},
    {type::Setting, {item::ProfileImage, item::AllowsInvitations}, 1},
    {type::Setting, {item::MaxSingleScore, item::IsSingleAmulet}},
};

} // namespace

std::span<const StartingRows> startingRows() {
    return kStartingRows;
}

} // namespace jolvak::tables
