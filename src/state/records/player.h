// Players as the server, the rankings and the messenger describe them.
#pragma once

#include "engine/base/ref.h"

#include <array>
#include <string>

namespace jolvak {

struct VeltraUserDTO : engine::Creatable<VeltraUserDTO> {
    bool init() { return true; }
    /// Copies all but `nUserValue6`.
    bool init(const VeltraUserDTO* other);

    std::string strAuthSeq; ///< the user id
    std::string strLoginID;
    std::string strNickName;
    std::string strImgUrl;
    int nUserValue1 = 0;
    int nUserValue2 = 0;
    std::string strUserTime;
    int nUserValue3 = 1;
    int nUserValue4 = 0;
    int nUserValue5 = 0;
    int nUserValue6 = 0;
    int nUserValue7 = 1;
    int nUserValue8 = 1;
    bool bUserFlag = false;
};

struct VeltraUserExtDTO : engine::Creatable<VeltraUserExtDTO> {
    bool init() { return true; }

    std::string text;
    std::array<int, 25> values{0, 0, 0, 0, 0, 0, 0, 0, 1};
};

struct VeltraRankDTO : engine::Creatable<VeltraRankDTO> {
    /// The `nRankType` of the player's own row.
    static constexpr int kOwnRow = 1;

    bool init() { return true; }
    /// Copies all but `nRankType`, `bRankFlag` and `nRankValue`.
    bool init(const VeltraRankDTO* other);

    int nRankTotal = 0; ///< the number of rows in its reply
    std::string strSortTime;
    int nRanking = 0;
    int nRankType = 0;
    int nGameScore = 0;
    std::string strUserID;
    std::string strUserName;
    std::string strUserImage;
    std::string strUserName2; ///< the messenger key
    std::string strRegTime;
    bool bRankFlag = false; ///< a messenger friend
    int nRankValue = 1;     ///< the state of the row's charm button
};

/// The built-in rival of the single ranking.
struct SingleFriendDTO : engine::Creatable<SingleFriendDTO> {
    bool init();
    bool init(int value1, int value2, std::string nickName, int score, int value11, int value3, int value4, int value8,
              int value10);
    /// Copies those nine values.
    bool init(const SingleFriendDTO* other);

    int nFriendValue1 = 0;
    int nFriendValue2 = 0;
    int nFriendValue3 = 0;
    int nFriendValue4 = 0;
    std::string strFriendText1;
    int nFriendValue5 = 0;
    int nFriendValue6 = 0;
    std::string strNickName;
    int nFriendValue7 = 0;
    int nFriendValue8 = 0;
    int nFriendValue9 = 0;
    int nFriendValue10 = 0;
    bool bFriendFlag = false;
    std::string strFriendText2;
    int nScore = 0;
    int nFriendValue11 = 0;
};

/// A pair in a couple ranking.
struct CoupleRankingDTO : engine::Creatable<CoupleRankingDTO> {
    bool init() { return true; }
    bool init(int rank, std::string firstName, std::string secondName, int firstHero, int secondHero, int score);
    bool init(const CoupleRankingDTO* other);

    int nCoupleValue1 = 0; ///< the rank
    std::string strFirstName;
    std::string strSecondName;
    int nCoupleValue2 = 0; ///< the first member's hero number
    int nCoupleValue3 = 0; ///< the second member's
    int nScore = 0;
    std::string strFirstLoginID;
    std::string strSecondLoginID;
};

/// A messenger user.
struct KakaoDTO : engine::Creatable<KakaoDTO> {
    bool init() { return true; }
    bool init(std::string url, std::string name, std::string id);

    std::string kakaoId;
    std::string nickName;
    std::string imageUrl;
};

} // namespace jolvak
