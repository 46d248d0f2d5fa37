// What a run starts from, and what it leaves for the lobby.
#pragma once

#include "engine/base/ref.h"
#include "state/records/message.h"

#include <array>
#include <string>

namespace jolvak {

enum class StartType {
    Trial = 1, ///< of a hero not yet owned; nothing is sent or saved
    Single = 2,
    Couple = 3,
    CoupleFromPartner = 4, ///< starts at the partner's floor and height
};

/// Who the partner of a couple race is.
enum class FriendType { None = 1, Messenger = 2, Game = 3 };

enum class InGameItemType {
    None = 0,
    StartFever = 1,
    Shield = 2,
    TimingShoes = 3,
    RelayAmulet = 4,
    LastFever = 5,
    DistanceUp = 6,
    BigJump = 7,
    Parachute = 8, ///< no slot starts with it
    LastChance = 9,
    StrongTimingShoes = 701,
    StrongShield = 702,
    StrongDistanceUp = 703,
    StrongStartFever = 704,
    StrongLastFever = 705,
    ScoreBonus = 706,
    CoinBonus = 707,
};

/// The items that a run takes along. Each kind has a slot of its own.
using GameItemSlots = std::array<InGameItemType, 15>;

/// The treasure box won in a run. Lower is better.
enum class BoxType { None = 0, Gold = 1, Silver = 2, Bronze = 3 };

/// Which steps of the tutorial have been played.
struct TutorialStep {
    static constexpr int kCount = 10;

    /// Steps are numbered from 1.
    bool& operator[](int step) { return played.at(step - 1); }
    bool operator[](int step) const { return played.at(step - 1); }

    std::array<bool, kCount> played{};
};

struct GameData : engine::Creatable<GameData> {
    bool init() { return true; }
    /// Copies all but the pet's flags and id.
    bool init(const GameData* other);

    /// Keeps a copy of the message.
    void MsgSet(const VeltraMessageDTO* message);

    /// 1-32, or 0 for no pet, whichever way `petID` names it.
    int petNumber() const;

    // Bonus points per metre.
    float distanceBonusRate() const { return bonusLevel1; }
    float heightBonusRate() const { return bonusLevel2; }

    // The hero.
    float distance = 80; ///< the starting life
    int stateValue2 = 0; ///< extra coins per landing
    float stateValue3 = 0;
    float stateValue4 = 0; ///< seconds added to each super mode
    float stateValue5 = 0; ///< gravity bonus

    // The pet.
    float petAbility1 = 0;     ///< height score rate
    float petAbility2 = 0;     ///< distance score rate
    float petAbility3 = 0;     ///< judgement score rate
    float petAbility4 = 0;     ///< fever charge rate
    float petAbility5 = 0;     ///< seconds added to the coin-dash fever
    float petAbility6 = 0;     ///< total coins rate
    float petAbility7 = 0;     ///< escape distance after a fever
    float petAbility8 = 0;     ///< escape distance after a super mode
    float petAbility9 = 0;     ///< seconds added to the red mode
    float petAbility10 = 0;    ///< seconds added to the blue mode
    float petAbility11 = 0;    ///< seconds added to the green mode
    float petAbility12 = 0;    ///< added to the greatest distance from the pursuer
    float petAbility13 = 0;    ///< added to the gravity
    float petAbility14 = 0;    ///< chance of two extra coins
    float petAbility15 = 0;    ///< chance of two metres of escape
    float petAbility16 = 0;    ///< chance of a Perfect
    int petAbility17Count = 0; ///< score multiplier
    float petAbility17 = 0;    ///< its chance
    int petAbility18Count = 0; ///< coin multiplier
    float petAbility18 = 0;    ///< its chance
    float petAbility19 = 0;    ///< chance of a blow at the pursuer
    bool petFlag20 = false;    ///< shield
    bool petFlag21 = false;    ///< start fever
    bool petFlag22 = false;    ///< last fever
    bool petFlag23 = false;    ///< big jump

    // The play streak.
    float bonusLevel1 = 0;
    float bonusLevel2 = 0;
    float bonusLevel3 = 0;
    float bonusLevel4 = 0;
    int bonusLevel5 = 0;

    int heroID = 1; ///< an item code in the set-up, a hero number in `getCharacterData`'s record
    jolvak::StartType StartType = jolvak::StartType::Single;
    jolvak::FriendType FriendType = jolvak::FriendType::None;
    std::string extraText;
    engine::Ref<VeltraMessageDTO> raceMessage = VeltraMessageDTO::create();
    int petID = 0; ///< a pet number, but an item code in a trial run; 0 for none
};

struct GameResultData : engine::Creatable<GameResultData> {
    bool init() { return true; }
    bool init(const GameResultData* other);

    /// Values 13 to 15, counted from 1.
    std::array<int, 3> eventHeightCounts() const { return {resultValues[12], resultValues[13], resultValues[14]}; }

    std::array<int, 18> resultValues{};
};

} // namespace jolvak
