// The records of the account-based data model. The game creates none of them.
#pragma once

#include "state/containers.h"

#include <array>
#include <string>
#include <tuple>

namespace jolvak {

/// A record that is nothing but its values, in their declared order.
template <class Self, class Values>
struct LegacyRecord : engine::Creatable<Self> {
    using Fields = Values;

    bool init() { return true; }
    bool init(Values initial) {
        values = std::move(initial);
        return true;
    }
    bool init(const Self* other) { return init(other->values); }
    void setDTO(const Self* other) { init(other); }

    Values values{};
};

template <class Self, class... Field>
using TupleRecord = LegacyRecord<Self, std::tuple<Field...>>;

template <std::size_t Count>
using Integers = std::array<int, Count>;

/// The columns of "AccountTable", in order.
struct AccountRow {
    bool operator==(const AccountRow&) const = default;

    int PK_Idx = 0;
    std::string TokenName;
    std::string AccountGuest;
    std::string AccountName;
    bool isInvited = true;
    bool isMassage = true;
    bool isUse = true;
    std::string CreateDateTime;
    std::string ModifyDateTime;
    int DefaultCoin = 0;
    int PurchasedGold = 0;
    int FreeGold = 0;
    int PurchasedAmulet = 0;
    int FreeAmulet = 0;
    int PurchasedDAmulet = 0;
    int FreeDAmulet = 0;
};

enum class HeightEventType { None = 0 };

struct AccountDTO : LegacyRecord<AccountDTO, AccountRow> {};
struct AchievementDTO : TupleRecord<AchievementDTO, int, int, std::string, Integers<4>, bool, bool> {};
struct CoinAbilityDTO : LegacyRecord<CoinAbilityDTO, Integers<5>> {};
struct CommentDTO : TupleRecord<CommentDTO, int, std::string> {};
struct HeroDTO : TupleRecord<HeroDTO, int, std::string, Integers<12>> {};
struct ItemDTO : TupleRecord<ItemDTO, int, int, std::string, std::string, Integers<4>, float, int, float> {};
struct JumpAbilityDTO : TupleRecord<JumpAbilityDTO, int, std::array<float, 4>> {};
struct MissionDTO : TupleRecord<MissionDTO, Integers<3>, std::string, int> {};
struct MissionRewardDTO : LegacyRecord<MissionRewardDTO, Integers<5>> {};
struct MyItemDTO : LegacyRecord<MyItemDTO, Integers<2>> {};
struct PetAbilityDTO : TupleRecord<PetAbilityDTO, int, std::string> {};
struct UserMissionDTO : TupleRecord<UserMissionDTO, Integers<3>, bool, bool, int> {};
struct heightEventData : TupleRecord<heightEventData, float, HeightEventType> {};

struct VeltraEventDTO : TupleRecord<VeltraEventDTO, int, std::string, std::string, int, std::string, std::string, int,
                                    int, std::string, std::string, Integers<6>, std::string> {
    bool init() { return true; }
    /// Copies nothing.
    bool init(const VeltraEventDTO* /*other*/) { return true; }
};

struct MyFriendDTO : TupleRecord<MyFriendDTO, int, int, std::string, Integers<3>> {
    bool init() { return true; }
    // Both start the last two fields afresh.
    bool init(Fields initial);
    bool init(const MyFriendDTO* other) { return init(other->values); }

    int state = 0;
    bool flag = false;
};

struct MyHeroDTO : TupleRecord<MyHeroDTO, Integers<8>, bool, bool> {
    using LegacyRecord::init;
    bool init() { return init(Fields{{1, 0, 1, 1, 1, 1, 1, 1}, false, false}); }
};

struct MyPetDTO : TupleRecord<MyPetDTO, Integers<14>, bool> {
    using LegacyRecord::init;
    bool init() { return init(Fields{{0, 0, 1}, false}); }
};

struct PetDTO : TupleRecord<PetDTO, int, int, std::string, Integers<15>> {
    /// The ability in slot 1-12; 0 for any other slot.
    int getAbilityID(int slot) const;
};

/// A copy has no pets.
struct PetGroupDTO : TupleRecord<PetGroupDTO, int, std::string> {
    /// Keeps copies of the first four. A shorter list leaves the last places empty.
    void setPetsList(const List<PetDTO>& list);

    std::array<engine::Ref<PetDTO>, 4> pets;
};

} // namespace jolvak
