/*
 * Gives each GM list one fixed entry at kRivalScore on construction, and countOf looks up a
 * player's count by user ID, 0 for an unknown player.
 */
#include "state/people/community.h"

namespace jolvak {
namespace {

constexpr int kRivalScore = 1'000'000;

} // namespace

Rankings::Rankings() {
    gmSingleList.emplace_back(SingleFriendDTO::create(0, 0, "[GM]콩콩", kRivalScore, 0, 0, 0, 1, 1));
    gmCoupleList.emplace_back(CoupleRankingDTO::create(0, "[GM]졸박", "[GM]콩콩", 1, 1, kRivalScore));
}

int Rankings::countOf(std::string_view userID, int code) const {
    const auto player = rankItemDict.find(userID);
    return player == rankItemDict.end() ? 0 : player->second.count(code);
}

} // namespace jolvak
