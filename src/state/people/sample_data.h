// Fixed sample friends and rankings, from which the charm questions take a name.
#pragma once

#include <span>
#include <string_view>

namespace jolvak {

class defineGameData {
public:
    struct SingleRow {
        int rank = 0;
        std::string_view nickName;
        int score = 0;
        int value1 = 0;
        int value2 = 0;
    };

    struct CoupleRow {
        int rank = 0;
        std::string_view firstName;
        std::string_view secondName;
        int score = 0;
        int value1 = 0;
        int value2 = 0;
    };

    static const defineGameData* getInstance();

    std::span<const SingleRow> getFriendData() const;
    std::span<const SingleRow> getSingleRankingData() const;
    std::span<const CoupleRow> getCoupleRankingData() const;
    std::span<const int> getMessageData() const;
};

} // namespace jolvak
