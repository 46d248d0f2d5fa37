/*
 * Fills and copies the records of users, rankings and messenger friends. Several copies
 * deliberately differ from plain assignment: they put chosen fields back to their declared
 * defaults or carry over only some of them.
 */
#include "state/records/player.h"

namespace jolvak {

bool VeltraUserDTO::init(const VeltraUserDTO* other) {
    *this = *other;
    nUserValue6 = 0;
    return true;
}

bool VeltraRankDTO::init(const VeltraRankDTO* other) {
    *this = *other;
    // These three describe the row's place in one list, so a copy starts as an ordinary row: not
    // the player's own, not marked as a friend, button state 1.
    nRankType = 0;
    bRankFlag = false;
    nRankValue = 1;
    return true;
}

bool SingleFriendDTO::init() {
    nFriendValue6 = 1;
    nFriendValue8 = 1;
    return true;
}

// Score and value11 come before value3, and most parameters are plain ints, so a swapped argument
// still compiles. Fields without a parameter are left untouched.
bool SingleFriendDTO::init(int value1, int value2, std::string nickName, int score, int value11, int value3, int value4,
                           int value8, int value10) {
    nFriendValue1 = value1;
    nFriendValue2 = value2;
    strNickName = std::move(nickName);
    nScore = score;
    nFriendValue11 = value11;
    nFriendValue3 = value3;
    nFriendValue4 = value4;
    nFriendValue8 = value8;
    nFriendValue10 = value10;
    return true;
}

bool SingleFriendDTO::init(const SingleFriendDTO* other) {
    return init(other->nFriendValue1, other->nFriendValue2, other->strNickName, other->nScore, other->nFriendValue11,
                other->nFriendValue3, other->nFriendValue4, other->nFriendValue8, other->nFriendValue10);
}

// Leaves both login ids as they were; the copying init below takes them along.
bool CoupleRankingDTO::init(int rank, std::string firstName, std::string secondName, int firstHero, int secondHero,
                            int score) {
    nCoupleValue1 = rank;
    strFirstName = std::move(firstName);
    strSecondName = std::move(secondName);
    nCoupleValue2 = firstHero;
    nCoupleValue3 = secondHero;
    nScore = score;
    return true;
}

bool CoupleRankingDTO::init(const CoupleRankingDTO* other) {
    *this = *other;
    return true;
}

bool KakaoDTO::init(std::string url, std::string name, std::string id) {
    imageUrl = std::move(url);
    nickName = std::move(name);
    kakaoId = std::move(id);
    return true;
}

} // namespace jolvak
