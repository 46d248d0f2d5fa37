/*
 * Serves fixed tables of players, couples and message numbers through one shared, stateless
 * object. The getters return spans over constant arrays, so what they return stays valid for the
 * whole run and nothing is copied. Friends and the single ranking are the same nine rows.
 */
#include "state/people/sample_data.h"

namespace jolvak {
namespace {

constexpr defineGameData::SingleRow kPlayers[] = {
    {1, "月下飞侠", 1045670, 1, 2}, {2, "小灯笼", 986804, 2, 1}, {3, "跳跳糖", 858320, 1, 1},
    {4, "云中客", 787890, 2, 2},    {5, "糯米团", 623534, 1, 2}, {6, "夜猫子", 568040, 2, 1},
    {7, "铜钱草", 405040, 1, 1},    {8, "桃木剑", 393040, 2, 2}, {9, "小铃铛", 224140, 1, 1},
};

// The scores repeat those of the player table, row by row, and each of its nine names stands in
// two pairs.
constexpr defineGameData::CoupleRow kCouples[] = {
    {1, "月下飞侠", "小灯笼", 1045670, 1, 2}, {2, "跳跳糖", "云中客", 986804, 2, 1},
    {3, "糯米团", "夜猫子", 858320, 1, 1},    {4, "铜钱草", "桃木剑", 787890, 2, 2},
    {5, "小铃铛", "月下飞侠", 623534, 1, 2},  {6, "小灯笼", "跳跳糖", 568040, 2, 1},
    {7, "云中客", "糯米团", 405040, 1, 1},    {8, "夜猫子", "铜钱草", 393040, 2, 2},
    {9, "桃木剑", "小铃铛", 224140, 1, 1},
};

constexpr int kMessages[] = {5, 0, 2, 1, 1, 0, 2, 1, 5, 0, 1, 0, 2, 0, 1, 1, 2, 0, 5, 1};

} // namespace

// The object is built on the first call and lives until the program ends; callers must not delete
// it.
const defineGameData* defineGameData::getInstance() {
    static const defineGameData instance;
    return &instance;
}

std::span<const defineGameData::SingleRow> defineGameData::getFriendData() const {
    return kPlayers;
}

std::span<const defineGameData::SingleRow> defineGameData::getSingleRankingData() const {
    return kPlayers;
}

std::span<const defineGameData::CoupleRow> defineGameData::getCoupleRankingData() const {
    return kCouples;
}

std::span<const int> defineGameData::getMessageData() const {
    return kMessages;
}

} // namespace jolvak
