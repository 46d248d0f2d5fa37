// The numbers of everything a player can own, count or choose. They are stored and transmitted as they are.
#pragma once

/// The groups. The item codes of a group lie just above its type code.
namespace jolvak::item_type {

constexpr int RunItem = 100;
constexpr int Coins = 200;
constexpr int Gold = 300;
constexpr int SingleCharm = 400;
constexpr int CoupleCharm = 500;
constexpr int Friendship = 600;
constexpr int FriendshipEarning = 610;
constexpr int FriendShop = 620;
constexpr int StrongItem = 700;
constexpr int Continue = 800; ///< bought in a run; has no rows
constexpr int Hero = 1000;
constexpr int HeroForCoins = 1100;
constexpr int Pet = 2000;
constexpr int Achievement = 3000;
constexpr int Mission = 4000;
constexpr int MissionSlot = 4010;
constexpr int MissionComplete = 4020;
constexpr int SingleMissionReward = 4100;
constexpr int CoupleMissionReward = 4200;
constexpr int HardMissionReward = 4300;
constexpr int NormalMissionReward = 4400;
constexpr int EasyMissionReward = 4500;
constexpr int DailyCounter = 5000;
constexpr int TotalCounter = 6000;
constexpr int Mark = 7000;
constexpr int Reward8100 = 8100;
constexpr int Reward8700 = 8700;
constexpr int Flag = 9000;
constexpr int Reward9100 = 9100;
constexpr int Setting = 10000;
constexpr int Reward12000 = 12000;

} // namespace jolvak::item_type

namespace jolvak::item {

/// Consecutive codes, both ends included.
struct Range {
    int first = 0;
    int last = 0;

    constexpr bool contains(int code) const { return first <= code && code <= last; }
    constexpr int size() const { return last - first + 1; }
};

// Run items.
constexpr int RandomBox = 101;
constexpr int StartFever = 102;
constexpr int Shield = 103;
constexpr int TimingShoes = 104;
constexpr int RelayAmulet = 105;
constexpr int LastFever = 106;
constexpr int DistanceUp = 107;
constexpr int BigJump = 108;
constexpr int LastChance = 109;
constexpr Range RunItems{RandomBox, LastChance};

// Treasure boxes. They have no rows.
constexpr int GoldBox = 110;
constexpr int SilverBox = 111;
constexpr int BronzeBox = 112;

// Balances, and the products that fill them.
constexpr int Coins = 200;
constexpr int Gold = 300;
constexpr int SingleCharms = 400;
constexpr int CoupleCharms = 500;
constexpr int FriendshipPoints = 601;
constexpr int FriendshipExp = 602;
constexpr Range CoinPacks{201, 206};
constexpr Range GoldPacks{301, 306};
constexpr Range SingleCharmPacks{401, 406};
constexpr Range CoupleCharmPacks{501, 509};
constexpr Range FriendshipEarnings{611, 618};
constexpr Range FriendShopProducts{621, 625};

// Strengthened items, found only in the random box.
constexpr int StrongItemSlot = 700; ///< its count is the code of the one that the next run takes, or 0
constexpr int StrongTimingShoes = 701;
constexpr int StrongShield = 702;
constexpr int StrongDistanceUp = 703;
constexpr int StrongStartFever = 704;
constexpr int StrongLastFever = 705;
constexpr int ScoreBonus = 706;
constexpr int CoinBonus = 707;
constexpr Range StrongItems{StrongTimingShoes, CoinBonus};

/// A strengthened item stands in for its own plain kind, which a run that takes it leaves in the inventory.
struct Replacement {
    int strengthened = 0;
    int plain = 0;
};

inline constexpr Replacement Replacements[] = {
    {StrongTimingShoes, TimingShoes},
    {StrongStartFever, StartFever},
    {StrongLastFever, LastFever},
};

/// Whether a run whose strengthened-item slot holds `strongItem` leaves `runItem` alone. The device and the server
/// both decide by it.
constexpr bool isReplacedBy(int runItem, int strongItem) {
    for (const Replacement& row : Replacements) {
        if (row.plain == runItem && row.strengthened == strongItem)
            return true;
    }
    return false;
}

// Ways to go on with a run.
constexpr int ContinueRelay = 801;
constexpr int ContinueRevive = 802;
constexpr int ContinueLastChance = 803;

// The count of a hero's or a pet's row is its level, 0 while it is not owned.
constexpr Range Heroes{1001, 1005};
constexpr int FirstHero = Heroes.first;
constexpr int PetsOwned = 2000; ///< counts the kinds of pet owned
constexpr int PetBottle = 2000; ///< the product of the same code
constexpr Range Pets{2001, 2032};

constexpr Range Achievements{3001, 3053};
constexpr Range Missions{4001, 4030};
constexpr Range MissionSlots{4011, 4015};
constexpr Range MissionCompleteMarks{4021, 4025};

// Daily counters.
constexpr int DailyRecommInviteCount = 5001;
constexpr int DailyBoastCount = 5002;
constexpr int DailySendGiftCount = 5003;
constexpr int DailyKakaoInviteCount = 5004;
constexpr int DailySingleRaceCount = 5005;
constexpr int DailyFriendCoupleRaceCount = 5006;
constexpr int DailyRecommCoupleRaceCount = 5007;
constexpr int DailySendAmuletCount = 5008;
constexpr int DailyPlayCount = 5009;
constexpr int DailySuperChangeCount = 5010;
constexpr int DailyGetItemBoxCount = 5011;
constexpr int DailyGoodCount = 5012;
constexpr int DailyPerfectCount = 5013;
constexpr int DailyGetGameCoin = 5014;
constexpr int DailyPlayTime = 5015;
constexpr int DailyWinCount = 5016;
constexpr int DailyHeavenMapCount = 5017;
constexpr int DailySpaceMapCount = 5018;
constexpr int DailySkyMapCount = 5019;
constexpr int DailyMaxPerfectCombo = 5020;
constexpr int DailyMaxCombo = 5021;
constexpr int DailyMaxDistance = 5022;
constexpr int DailyMaxHeight = 5023;
constexpr int DailyMaxSingleScore = 5024;
constexpr int DailyMaxCoupleScore = 5025;
constexpr int DailyCheckInComplete = 5026;
constexpr int DailyCoupleRaceCount = 5027;
constexpr int DailyMissCount = 5028;
constexpr int DailyPrevMaxSingleScore = 5029;
constexpr int DailyPrevMaxCoupleScore = 5030;
constexpr Range DailyCounters{DailyRecommInviteCount, DailyPrevMaxCoupleScore};

// Lifetime counters.
constexpr int TotalRecommInviteCount = 6001;
constexpr int TotalBoastCount = 6002;
constexpr int TotalSendGiftCount = 6003;
constexpr int TotalInviteCount = 6004;
constexpr int TotalSinglePlayCount = 6005;
constexpr int TotalFriendCouplePlayCount = 6006;
constexpr int TotalRecommCouplePlayCount = 6007;
constexpr int TotalSendAmuletCount = 6008;
constexpr int TotalPlayCount = 6009;
constexpr int TotalSuperChangeCount = 6010;
constexpr int TotalGetItemBoxCount = 6011;
constexpr int TotalGoodCount = 6012;
constexpr int TotalPerfectCount = 6013;
constexpr int TotalGetGameCoin = 6014;
constexpr int TotalPlayTime = 6015;
constexpr int TotalWinCount = 6016;
constexpr int TotalHeavenMapCount = 6017;
constexpr int TotalSpaceMapCount = 6018;
constexpr int TotalSkyMapCount = 6019;
constexpr int MaxPerfectCombo = 6020;
constexpr int MaxCombo = 6021;
constexpr int MaxDistance = 6022;
constexpr int MaxHeight = 6023;
constexpr int PrevMaxSingleScore = 6024;
constexpr int PrevMaxCoupleScore = 6025;
constexpr int ContinueCheckInCount = 6026;
constexpr int TotalCouplePlayCount = 6027;
constexpr int TotalMissCount = 6028;
constexpr Range TotalCounters{TotalRecommInviteCount, TotalMissCount};

// Invitation and reward marks.
constexpr int IsInvite10 = 7001;
constexpr int IsInvite20 = 7002;
constexpr int IsInvite30 = 7003;
constexpr int IsInvite40 = 7004;
constexpr int IsReviewEventComplete = 7005;
constexpr int RewardRankCheck = 7006;
constexpr Range Marks{IsInvite10, RewardRankCheck};

// Flags.
constexpr int BonusLevel = 9001; ///< runs saved in a row; the update time is that of the last, in seconds
constexpr int PlayReward369 = 9002;
constexpr Range Flags{BonusLevel, 9004};

// The player's choices and records. The value is the row's count.
constexpr int PlayHero = 10001;  ///< a hero code
constexpr int RelayHero = 10002; ///< a hero code, or 0
constexpr int PlayPet = 10003;   ///< a pet code, or 0
constexpr int ProfileImage = 10004;
constexpr int AllowsMessages = 10005;
constexpr int AllowsInvitations = 10006;
constexpr int MaxSingleScore = 10007;
constexpr int MaxCoupleScore = 10008;
constexpr int IsSingleAmulet = 10009;
constexpr Range PlayerSettings{PlayHero, IsSingleAmulet};

// Heroes are numbered 1-5 and pets 1-32 wherever pictures are named.
constexpr int heroNumber(int code) {
    return code - item_type::Hero;
}
constexpr int heroCode(int number) {
    return number + item_type::Hero;
}
constexpr int petNumber(int code) {
    return code - item_type::Pet;
}
constexpr int petCode(int number) {
    return number + item_type::Pet;
}

/// The product that sells a hero for coins; the hero's own code sells it for gold.
constexpr int heroCoinProduct(int code) {
    return heroNumber(code) + item_type::HeroForCoins;
}

/// The check-in, couple-race and friend achievements, which are neither listed nor counted.
constexpr bool isLeftOutAchievement(int code) {
    return code == 3001 || Range{3006, 3013}.contains(code) || Range{3018, 3025}.contains(code);
}

} // namespace jolvak::item

/// The groups of catalogue texts. A text's id is its type plus the number of the hero, pet family or ability.
namespace jolvak::text_type {

constexpr int HeroUnlock = 1100;
constexpr int Pet = 2000;
constexpr int PetFamily = 2100;
constexpr int PetAbility = 2200;
constexpr int Tuning = 20000;

} // namespace jolvak::text_type
