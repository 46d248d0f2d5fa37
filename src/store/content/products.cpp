#include "store/content/tables.h"

#include <algorithm>

namespace jolvak::tables {
namespace {

namespace type = item_type;

// clang-format off
constexpr Product kProducts[] = {
    // type, id, paid in or giving, price, sale price, name, identifier
    {type::Hero, 1001, 0,   0,   0, "卓石牙"},
    {type::Hero, 1002, 0, 100, 100, "卓顺牙"},
    {type::Hero, 1003, 0, 250, 250, "卓铁牙"},
    {type::Hero, 1004, 0, 370, 370, "卓变牙"},
    {type::Hero, 1005, 0, 500, 500, "风牙"},

    {type::HeroForCoins, 1101, 0,     0,     0, "卓石牙"},
    {type::HeroForCoins, 1102, 0, 10000, 10000, "卓顺牙"},
    {type::HeroForCoins, 1103, 0,     0,     0, "卓铁牙"},
    {type::HeroForCoins, 1104, 0, 10000, 10000, "卓变牙"},
    {type::HeroForCoins, 1105, 0, 20000, 20000, "风牙"},

    {type::RunItem, 101, item::Coins,  500,  500, "随机箱子"},
    {type::RunItem, 102, item::Coins,  300,  300, "热血出发"},
    {type::RunItem, 103, item::Coins,  400,  400, "守护盾牌"},
    {type::RunItem, 104, item::Coins,  500,  500, "时机鞋子"},
    {type::RunItem, 105, item::Coins,  600,  600, "接替符咒"},
    {type::RunItem, 106, item::Coins,  800,  800, "最后热血"},
    {type::RunItem, 107, item::Coins, 1000, 1000, "距离增加"},
    {type::RunItem, 108, item::Coins,  300,  300, "大跳跃"},
    {type::RunItem, 109, item::Coins,  500,  500, "最后机会"},

    {type::Coins, 201, item::Gold,  50,  50, "铜币1000两"},
    {type::Coins, 202, item::Gold, 100, 100, "铜币2000两"},
    {type::Coins, 203, item::Gold, 200, 200, "铜币5000两"},
    {type::Coins, 204, item::Gold, 300, 300, "铜币8000两"},
    {type::Coins, 205, item::Gold, 400, 400, "铜币10000两"},
    {type::Coins, 206, item::Gold, 500, 500, "铜币15000两"},

    {type::SingleCharm, 401, item::Gold, 10, 10, "单人符咒5张"},
    {type::SingleCharm, 402, item::Gold, 20, 20, "单人符咒10张"},
    {type::SingleCharm, 403, item::Gold, 30, 30, "单人符咒20张"},
    {type::SingleCharm, 404, item::Gold, 40, 40, "单人符咒30张"},
    {type::SingleCharm, 405, item::Gold, 50, 50, "单人符咒40张"},
    {type::SingleCharm, 406, item::Gold, 60, 60, "单人符咒50张"},

    {type::CoupleCharm, 501, item::Gold,   20,   20, "情侣符咒1张"},
    {type::CoupleCharm, 502, item::Gold,  100,  100, "情侣符咒5张"},
    {type::CoupleCharm, 503, item::Gold,  200,  200, "情侣符咒10张"},
    {type::CoupleCharm, 504, item::Gold,  300,  300, "情侣符咒15张"},
    {type::CoupleCharm, 505, item::Gold,  400,  400, "情侣符咒20张"},
    {type::CoupleCharm, 506, item::Gold,  600,  600, "情侣符咒30张"},
    {type::CoupleCharm, 507, item::Gold, 1000, 1000, "情侣符咒50张"},
    {type::CoupleCharm, 508, item::Gold, 1600, 1600, "情侣符咒80张"},
    {type::CoupleCharm, 509, item::Gold, 2000, 2000, "情侣符咒100张"},

    {type::FriendShop, 621, item::FriendshipPoints, 100, 100, "铜币300两"},
    {type::FriendShop, 622, item::FriendshipPoints, 200, 200, "单人符咒 1张"},
    {type::FriendShop, 623, item::FriendshipPoints, 300, 300, "铜币 3000两"},
    {type::FriendShop, 624, item::FriendshipPoints, 500, 500, "情侣符咒 1章"},
    {type::FriendShop, 625, item::FriendshipPoints, 800, 800, "金 1两"},

    {type::FriendshipEarning, 611, item::FriendshipPoints, 0, 0, {}, "CheckInPoint"},
    {type::FriendshipEarning, 612, item::FriendshipPoints, 0, 0, {}, "SendAmulePoint"},
    {type::FriendshipEarning, 613, item::FriendshipPoints, 0, 0, {}, "ReCommendInVitePoint"},
    {type::FriendshipEarning, 614, item::FriendshipPoints, 0, 0, {}, "KakaoInVitePoint"},
    {type::FriendshipEarning, 615, item::FriendshipPoints, 0, 0, {}, "BoastPoint"},
    {type::FriendshipEarning, 616, item::FriendshipPoints, 0, 0, {}, "GiftPoint"},
    {type::FriendshipEarning, 617, item::FriendshipPoints, 0, 0, {}, "CoupleRacePoint"},
    {type::FriendshipEarning, 618, item::FriendshipPoints, 0, 0, {}, "RecommendCoupleRacePoint"},

    {type::Pet, 2000, item::Coins, 2000,    0, "宠物葫芦瓶"},
    {type::Pet, 2001, item::Coins, 1000, 1000, "小幽灵"},
    {type::Pet, 2002, item::Coins, 1000, 1000, "猪蝙蝠"},
    {type::Pet, 2003, item::Coins, 1000, 1000, "铜铃铛"},
    {type::Pet, 2004, item::Coins, 1000, 1000, "鸡蛋鬼"},
    {type::Pet, 2005, item::Coins, 1000, 1000, "黄乌鸦"},
    {type::Pet, 2006, item::Coins, 1000, 1000, "仆隶"},
    {type::Pet, 2007, item::Coins, 1000, 1000, "小鬼怪"},
    {type::Pet, 2008, item::Coins, 1000, 1000, "女鬼"},
    {type::Pet, 2009, item::Coins, 1000, 1000, "红色小幽灵"},
    {type::Pet, 2010, item::Coins, 1000, 1000, "橡木蝙蝠"},
    {type::Pet, 2011, item::Coins, 1000, 1000, "银铃铛"},
    {type::Pet, 2012, item::Coins, 1000, 1000, "绳鸡蛋鬼"},
    {type::Pet, 2013, item::Coins, 1000, 1000, "黑乌鸦"},
    {type::Pet, 2014, item::Coins, 1000, 1000, "弗兰肯仆隶"},
    {type::Pet, 2015, item::Coins, 1000, 1000, "恶魔鬼怪"},
    {type::Pet, 2016, item::Coins, 1000, 1000, "疯妇鬼"},
    {type::Pet, 2017, item::Coins, 1000, 1000, "黄小幽灵"},
    {type::Pet, 2018, item::Coins, 1000, 1000, "蓝猪蝙蝠"},
    {type::Pet, 2019, item::Coins, 1000, 1000, "黄金铃铛"},
    {type::Pet, 2020, item::Coins, 1000, 1000, "恐龙蛋鬼"},
    {type::Pet, 2021, item::Coins, 1000, 1000, "红乌鸦"},
    {type::Pet, 2022, item::Coins, 1000, 1000, "骑士仆隶"},
    {type::Pet, 2023, item::Coins, 1000, 1000, "天使鬼怪"},
    {type::Pet, 2024, item::Coins, 1000, 1000, "纽约女鬼"},
    {type::Pet, 2025, item::Coins, 1000, 1000, "传说小幽灵"},
    {type::Pet, 2026, item::Coins, 1000, 1000, "传说猪蝙蝠"},
    {type::Pet, 2027, item::Coins, 1000, 1000, "传说铃铛"},
    {type::Pet, 2028, item::Coins, 1000, 1000, "传说蛋鬼"},
    {type::Pet, 2029, item::Coins, 1000, 1000, "传说乌鸦"},
    {type::Pet, 2030, item::Coins, 1000, 1000, "传说仆隶"},
    {type::Pet, 2031, item::Coins, 1000, 1000, "传说鬼怪"},
    {type::Pet, 2032, item::Coins, 1000, 1000, "传说女鬼"},

    {type::Achievement, 3001, item::Gold, 0, 0, "30日连续签到奖赏"},
    {type::Achievement, 3002, item::Coins, 0, 0, "单人游戏次数"},
    {type::Achievement, 3003, item::Coins, 0, 0, "单人游戏次数"},
    {type::Achievement, 3004, item::Gold, 0, 0, "单人游戏次数"},
    {type::Achievement, 3005, item::Gold, 0, 0, "单人游戏次数"},
    {type::Achievement, 3006, item::Coins, 0, 0, "情侣游戏次数"},
    {type::Achievement, 3007, item::Coins, 0, 0, "情侣游戏次数"},
    {type::Achievement, 3008, item::Gold, 0, 0, "情侣游戏次数"},
    {type::Achievement, 3009, item::Gold, 0, 0, "情侣游戏次数"},
    {type::Achievement, 3010, item::Coins, 0, 0, "推荐朋友邀请次数"},
    {type::Achievement, 3011, item::Coins, 0, 0, "推荐朋友邀请次数"},
    {type::Achievement, 3012, item::Gold, 0, 0, "推荐朋友邀请次数"},
    {type::Achievement, 3013, item::Gold, 0, 0, "推荐朋友邀请次数"},
    {type::Achievement, 3014, item::Coins, 0, 0, "宠物收集"},
    {type::Achievement, 3015, item::Coins, 0, 0, "宠物收集"},
    {type::Achievement, 3016, item::Gold, 0, 0, "宠物收集"},
    {type::Achievement, 3017, item::Gold, 0, 0, "宠物收集"},
    {type::Achievement, 3018, item::Coins, 0, 0, "炫耀次数"},
    {type::Achievement, 3019, item::Coins, 0, 0, "炫耀次数"},
    {type::Achievement, 3020, item::Coins, 0, 0, "炫耀次数"},
    {type::Achievement, 3021, item::Coins, 0, 0, "炫耀次数"},
    {type::Achievement, 3022, item::Coins, 0, 0, "战胜朋友次数"},
    {type::Achievement, 3023, item::Coins, 0, 0, "战胜朋友次数"},
    {type::Achievement, 3024, item::Coins, 0, 0, "战胜朋友次数"},
    {type::Achievement, 3025, item::Coins, 0, 0, "战胜朋友次数"},
    {type::Achievement, 3026, item::Coins, 0, 0, "天国地图查看"},
    {type::Achievement, 3027, item::Coins, 0, 0, "天国地图查看"},
    {type::Achievement, 3028, item::Coins, 0, 0, "天国地图查看"},
    {type::Achievement, 3029, item::Gold, 0, 0, "天国地图查看"},
    {type::Achievement, 3030, item::Coins, 0, 0, "宇宙地图查看"},
    {type::Achievement, 3031, item::Coins, 0, 0, "宇宙地图查看"},
    {type::Achievement, 3032, item::Coins, 0, 0, "宇宙地图查看"},
    {type::Achievement, 3033, item::Gold, 0, 0, "宇宙地图查看"},
    {type::Achievement, 3034, item::Coins, 0, 0, "天空地图查看"},
    {type::Achievement, 3035, item::Coins, 0, 0, "天空地图查看"},
    {type::Achievement, 3036, item::Coins, 0, 0, "天空地图查看"},
    {type::Achievement, 3037, item::Gold, 0, 0, "天空地图查看"},
    {type::Achievement, 3038, item::Coins, 0, 0, "优秀判定次数"},
    {type::Achievement, 3039, item::Coins, 0, 0, "优秀判定次数"},
    {type::Achievement, 3040, item::Coins, 0, 0, "优秀判定次数"},
    {type::Achievement, 3041, item::Coins, 0, 0, "优秀判定次数"},
    {type::Achievement, 3042, item::Coins, 0, 0, "完美判定次数"},
    {type::Achievement, 3043, item::Coins, 0, 0, "完美判定次数"},
    {type::Achievement, 3044, item::Coins, 0, 0, "完美判定次数"},
    {type::Achievement, 3045, item::Coins, 0, 0, "完美判定次数"},
    {type::Achievement, 3046, item::Coins, 0, 0, "超级接替次数"},
    {type::Achievement, 3047, item::Coins, 0, 0, "超级接替次数"},
    {type::Achievement, 3048, item::Coins, 0, 0, "超级接替次数"},
    {type::Achievement, 3049, item::Coins, 0, 0, "超级接替次数"},
    {type::Achievement, 3050, item::Coins, 0, 0, "道具获得次数"},
    {type::Achievement, 3051, item::Coins, 0, 0, "道具获得次数"},
    {type::Achievement, 3052, item::Coins, 0, 0, "道具获得次数"},
    {type::Achievement, 3053, item::Coins, 0, 0, "道具获得次数"},

    {type::SingleMissionReward, 4101, item::Coins, 0, 0, {}, "4"},

    {type::CoupleMissionReward, 4201, item::Coins, 0, 0, {}, "5"},

    {type::HardMissionReward, 4301, item::Coins, 0, 0, {}, "1"},
    {type::HardMissionReward, 4302, item::Coins, 0, 0, {}, "1"},
    {type::HardMissionReward, 4303, item::Coins, 0, 0, {}, "1"},
    {type::HardMissionReward, 4304, item::Coins, 0, 0, {}, "1"},
    {type::HardMissionReward, 4305, item::Coins, 0, 0, {}, "1"},
    {type::HardMissionReward, 4306, item::Coins, 0, 0, {}, "1"},
    {type::HardMissionReward, 4307, item::Coins, 0, 0, {}, "1"},
    {type::HardMissionReward, 4308, item::Coins, 0, 0, {}, "1"},
    {type::HardMissionReward, 4309, item::Coins, 0, 0, {}, "1"},

    {type::NormalMissionReward, 4401, item::Coins, 0, 0, {}, "2"},
    {type::NormalMissionReward, 4402, item::Coins, 0, 0, {}, "2"},
    {type::NormalMissionReward, 4403, item::Coins, 0, 0, {}, "2"},
    {type::NormalMissionReward, 4404, item::Coins, 0, 0, {}, "2"},
    {type::NormalMissionReward, 4405, item::Coins, 0, 0, {}, "2"},

    {type::EasyMissionReward, 4501, item::Coins, 0, 0, {}, "3"},
    {type::EasyMissionReward, 4502, item::Coins, 0, 0, {}, "3"},
    {type::EasyMissionReward, 4503, item::Coins, 0, 0, {}, "3"},

    {type::DailyCounter, 5001, item::Coins, 0, 0, "推荐朋友 朋友邀请"},
    {type::DailyCounter, 5002, item::Coins, 0, 0, "炫耀"},
    {type::DailyCounter, 5003, item::Coins, 0, 0, "朋友礼物"},
    {type::DailyCounter, 5004, item::Coins, 0, 0, "邀请kakao朋友"},
    {type::DailyCounter, 5005, item::Coins, 0, 0, "单人游戏次数"},
    {type::DailyCounter, 5006, item::Coins, 0, 0, "朋友情侣游戏次数"},
    {type::DailyCounter, 5007, item::Coins, 0, 0, "推荐朋友情侣游戏次数"},
    {type::DailyCounter, 5008, item::Coins, 0, 0, "单人符咒发送"},

    {type::Mark, 7001, item::Coins, 0, 0, "邀请朋友10名"},
    {type::Mark, 7002, item::PetBottle, 0, 0, "邀请朋友20名"},
    {type::Mark, 7003, item::Gold, 0, 0, "邀请朋友30名"},
    {type::Mark, 7004, item::heroCode(3), 0, 0, "邀请朋友40名"},
    {type::Mark, 7005, item::Gold, 0, 0, "谷歌评论奖励"},

    {type::Reward8100, 8101, item::Coins, 0, 0, "铜币500两"},
    {type::Reward8100, 8102, item::Gold, 0, 0, "金 1两"},
    {type::Reward8100, 8103, item::Coins, 0, 0, "铜币1000两"},
    {type::Reward8100, 8104, item::Gold, 0, 0, "金 1两"},
    {type::Reward8100, 8105, item::Coins, 0, 0, "铜币1500两"},
    {type::Reward8100, 8106, item::Gold, 0, 0, "金 1两"},

    {type::Reward8700, 8701, item::Gold, 0, 0, "金 10两"},
    {type::Reward8700, 8702, item::Gold, 0, 0, "金 5两"},
    {type::Reward8700, 8703, item::Gold, 0, 0, "金 1两"},
    {type::Reward8700, 8704, item::Coins, 0, 0, "铜币2000两"},
    {type::Reward8700, 8705, item::Coins, 0, 0, "铜币3000两"},
    {type::Reward8700, 8706, item::RelayAmulet, 0, 0, "接替符咒"},
    {type::Reward8700, 8707, item::TimingShoes, 0, 0, "鞋子"},
    {type::Reward8700, 8708, item::LastChance, 0, 0, "最后机会"},

    {type::Reward9100, 9101, item::TimingShoes, 0, 0, "时机鞋子"},
    {type::Reward9100, 9102, item::Shield, 0, 0, "守护盾牌"},
    {type::Reward9100, 9103, item::StartFever, 0, 0, "热血出发"},
    {type::Reward9100, 9104, item::Coins, 0, 0, "铜币 100两"},
    {type::Reward9100, 9105, item::Coins, 0, 0, "铜币 200两"},
    {type::Reward9100, 9106, item::Coins, 0, 0, "铜币 300两"},
    {type::Reward9100, 9107, item::Coins, 0, 0, "铜币 500两"},
    {type::Reward9100, 9108, item::Coins, 0, 0, "金币1两"},

    {type::Reward12000, 12001, item::Coins, 0, 0, "铜币 100"},
    {type::Reward12000, 12002, item::Coins, 0, 0, "铜币 200"},
    {type::Reward12000, 12003, item::Coins, 0, 0, "铜币 300"},
    {type::Reward12000, 12004, item::Coins, 0, 0, "铜币 400"},
    {type::Reward12000, 12005, item::FriendshipPoints, 0, 0, "友情积分 10"},
    {type::Reward12000, 12006, item::FriendshipPoints, 0, 0, "友情积分 20"},
    {type::Reward12000, 12007, item::FriendshipPoints, 0, 0, "友情积分 30"},
    {type::Reward12000, 12008, item::FriendshipPoints, 0, 0, "友情积分 40"},
};
// clang-format on

/// Packs that have a name but are not on sale.
// clang-format off
constexpr Text kUnsoldPackNames[] = {
    {207, "铜币8000两"},
    {208, "铜币10000两"},
    {209, "铜币15000两"},
    {407, "单人符咒50张"},
    {408, "单人符咒80张"},
    {409, "单人符咒100张"},
};
// clang-format on

// clang-format off
constexpr GoldPack kGoldPacks[] = {
    // code, gold, price
    {301,   20,  2},
    {302,   50,  3},
    {303,  100,  5},
    {304,  200,  8},
    {305,  500, 18},
    {306, 1000, 30},
};
// clang-format on

} // namespace

std::span<const Product> products() {
    return kProducts;
}

std::span<const GoldPack> goldPacks() {
    return kGoldPacks;
}

std::string_view chineseProductName(int id) {
    if (const Product* product = findProduct(id))
        return product->name;
    const auto pack = std::ranges::find(kUnsoldPackNames, id, &Text::id);
    return pack == std::end(kUnsoldPackNames) ? std::string_view() : pack->text;
}

} // namespace jolvak::tables
