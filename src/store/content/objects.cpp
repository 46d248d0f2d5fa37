#include "store/content/tables.h"

namespace jolvak::tables {
namespace {

// clang-format off
constexpr Hero kHeroes[] = {
    // code, distance, condition kind and value, bonus kind and value, upgrade cost
    {1001, 60,   1,   0, 1,  0, 200},
    {1002, 65, 602,  50, 2,  1, 200},
    {1003, 68,   5,  40, 5, 30, 200},
    {1004, 78,   4, 200, 4,  4, 400},
    {1005, 88,   5, 100, 5, 10, 400},
};
// clang-format on

// clang-format off
constexpr Hero kHeroObjects[] = {
    {1001, 60, 1,   0, 1,  0, 200},
    {1002, 60, 2,   5, 2,  1, 200},
    {1003, 60, 3,  40, 3, 30, 200},
    {1004, 80, 4, 200, 4,  4, 400},
    {1005, 80, 5, 100, 5, 10, 400},
};
// clang-format on

// clang-format off
constexpr Pet kPets[] = {
    // code, family, grade, three abilities, upgrade cost
    {2001, 1, 1, 1, 0, 0, 300},
    {2002, 2, 1, 2, 0, 0, 300},
    {2003, 3, 1, 3, 0, 0, 300},
    {2004, 4, 1, 4, 0, 0, 300},
    {2005, 5, 1, 5, 0, 0, 300},
    {2006, 6, 1, 6, 0, 0, 300},
    {2007, 7, 1, 7, 0, 0, 300},
    {2008, 8, 1, 8, 0, 0, 300},

    {2009, 1, 2, 1, 0, 0, 600},
    {2010, 2, 2, 2, 0, 0, 600},
    {2011, 3, 2, 3, 0, 0, 600},
    {2012, 4, 2, 4, 0, 0, 600},
    {2013, 5, 2, 5, 0, 0, 600},
    {2014, 6, 2, 6, 0, 0, 600},
    {2015, 7, 2, 7, 0, 0, 600},
    {2016, 8, 2, 8, 0, 0, 600},

    {2017, 1, 3, 1, 21, 0, 800},
    {2018, 2, 3, 2, 22, 0, 800},
    {2019, 3, 3, 3, 23, 0, 800},
    {2020, 4, 3, 4,  0, 3, 800},
    {2021, 5, 3, 5,  0, 4, 800},
    {2022, 6, 3, 6,  0, 5, 800},
    {2023, 7, 3, 7,  0, 6, 800},
    {2024, 8, 3, 8, 20, 0, 800},

    {2025, 1, 4, 1, 0, 0, 1200},
    {2026, 2, 4, 2, 0, 0, 1200},
    {2027, 3, 4, 3, 0, 0, 1200},
    {2028, 4, 4, 4, 0, 0, 1200},
    {2029, 5, 4, 5, 0, 0, 1200},
    {2030, 6, 4, 6, 0, 0, 1200},
    {2031, 7, 4, 7, 0, 0, 1200},
    {2032, 8, 4, 8, 0, 0, 1200},
};
// clang-format on

// clang-format off
constexpr Achievement kAchievements[] = {
    // code, counter, target
    {3001, item::ContinueCheckInCount, 30},

    {3002, item::TotalSinglePlayCount,  10},
    {3003, item::TotalSinglePlayCount,  50},
    {3004, item::TotalSinglePlayCount, 200},
    {3005, item::TotalSinglePlayCount, 500},

    {3006, item::TotalCouplePlayCount,  10},
    {3007, item::TotalCouplePlayCount,  50},
    {3008, item::TotalCouplePlayCount, 200},
    {3009, item::TotalCouplePlayCount, 500},

    {3010, item::TotalRecommInviteCount, 10},
    {3011, item::TotalRecommInviteCount, 30},
    {3012, item::TotalRecommInviteCount, 50},
    {3013, item::TotalRecommInviteCount, 80},

    {3014, item::PetsOwned,  5},
    {3015, item::PetsOwned, 10},
    {3016, item::PetsOwned, 15},
    {3017, item::PetsOwned, 20},

    {3018, item::TotalBoastCount, 10},
    {3019, item::TotalBoastCount, 20},
    {3020, item::TotalBoastCount, 50},
    {3021, item::TotalBoastCount, 80},

    {3022, item::TotalWinCount,  50},
    {3023, item::TotalWinCount, 100},
    {3024, item::TotalWinCount, 150},
    {3025, item::TotalWinCount, 300},

    {3026, item::TotalHeavenMapCount,  50},
    {3027, item::TotalHeavenMapCount, 100},
    {3028, item::TotalHeavenMapCount, 150},
    {3029, item::TotalHeavenMapCount, 200},

    {3030, item::TotalSpaceMapCount,  50},
    {3031, item::TotalSpaceMapCount, 100},
    {3032, item::TotalSpaceMapCount, 150},
    {3033, item::TotalSpaceMapCount, 200},

    {3034, item::TotalSkyMapCount,  50},
    {3035, item::TotalSkyMapCount, 100},
    {3036, item::TotalSkyMapCount, 150},
    {3037, item::TotalSkyMapCount, 200},

    {3038, item::TotalGoodCount,  100},
    {3039, item::TotalGoodCount,  500},
    {3040, item::TotalGoodCount, 1000},
    {3041, item::TotalGoodCount, 2000},

    {3042, item::TotalPerfectCount,  100},
    {3043, item::TotalPerfectCount,  500},
    {3044, item::TotalPerfectCount, 1000},
    {3045, item::TotalPerfectCount, 2000},

    {3046, item::TotalSuperChangeCount,  20},
    {3047, item::TotalSuperChangeCount,  50},
    {3048, item::TotalSuperChangeCount, 100},
    {3049, item::TotalSuperChangeCount, 300},

    {3050, item::TotalGetItemBoxCount,  100},
    {3051, item::TotalGetItemBoxCount,  300},
    {3052, item::TotalGetItemBoxCount,  500},
    {3053, item::TotalGetItemBoxCount, 1000},
};
// clang-format on

// clang-format off
constexpr Mission kMissions[] = {
    // code, kind, grade, target, description
    {4001,  1, 1,     20, "목표콤보달성"},
    {4002,  1, 2,     50, "목표콤보달성"},
    {4003,  1, 3,     80, "목표콤보달성"},
    {4004,  2, 1,      5, "연속 퍼펙트 콤보"},
    {4005,  2, 2,     10, "연속 퍼펙트 콤보"},
    {4006,  2, 3,     15, "연속 퍼펙트 콤보"},
    {4007,  3, 1,     10, "슈퍼 체인지 발동"},
    {4008,  3, 2,     20, "슈퍼 체인지 발동"},
    {4009,  3, 3,     30, "슈퍼 체인지 발동"},
    {4010,  4, 1,    500, "목표거리달성"},
    {4011,  4, 2,   1000, "목표거리달성"},
    {4012,  4, 3,   1500, "목표거리달성"},
    {4013,  5, 1,     50, "목표높이달성"},
    {4014,  5, 2,     80, "목표높이달성"},
    {4015,  5, 3,    100, "목표높이달성"},
    {4016,  6, 1,     20, "아이템상자 획득 횟수"},
    {4017,  6, 2,     30, "아이템상자 획득 횟수"},
    {4018,  6, 3,     40, "아이템상자 획득 횟수"},
    {4019,  7, 1, 150000, "목표포인트획득"},
    {4020,  7, 2, 250000, "목표포인트획득"},
    {4021,  7, 3, 500000, "목표포인트획득"},
    {4022,  8, 1,    300, "목표골드획득"},
    {4023,  8, 2,    600, "목표골드획득"},
    {4024,  8, 3,    900, "목표골드획득"},
    {4025,  9, 1,      1, "플레이 시간"},
    {4026,  9, 2,      3, "플레이 시간"},
    {4027,  9, 3,      5, "플레이 시간"},
    {4028, 10, 3,      0, "최고 기록 갱신"},
    {4029, 11, 4,      5, "싱글레이스 횟수"},
    {4030, 12, 5,      5, "커플레이스 횟수"},
};
// clang-format on

} // namespace

std::span<const Hero> heroes() {
    return kHeroes;
}

std::span<const Hero> heroObjects() {
    return kHeroObjects;
}

std::span<const Pet> pets() {
    return kPets;
}

std::span<const Achievement> achievements() {
    return kAchievements;
}

std::span<const Mission> missions() {
    return kMissions;
}

} // namespace jolvak::tables
