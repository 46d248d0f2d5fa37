// Looks through the player's counters for a reward that is due, and raises its notice.
#pragma once

#include "net/notice.h"

namespace jolvak {

class Lobby;

enum class RewardCheckType {
    None = 0,
    MessengerInvitations = 1,
    CheckInCount = 2,
    GameFriendInvitations = 3,
    PetCount = 4,
    GameResult = 5,
};

class RewardChecks {
public:
    explicit RewardChecks(Lobby& lobbyRoot) : root(lobbyRoot) {}

    /// What the closing of a notice leads to.
    void followUp(Notice closed);

    /// Runs the check of that type, unless the friendship hero is waiting to be unlocked.
    void checkFriendExpReward(RewardCheckType type);
    void checkKakaoFriendInViteReward();
    void checkCheckInCountReward();
    void checkGameFriendInViteReward();
    void checkPetCountReward();
    /// Raises no notice. It clears the end-game flag when no hero and no run achievement is due.
    static void checkGameResultReward();

    // The matches against the built-in rivals. With no reward to announce, each goes back to the base state.
    void checkGMMatchSingleEvent();
    void checkGMMatchCoupleEvent();
    bool getIsGMMatchSingleComplete() const { return gmSingleComplete; }
    bool getIsGMMatchCoupleComplete() const { return gmCoupleComplete; }

private:
    Lobby& root;
    RewardCheckType rewardCheckType = RewardCheckType::None;
    bool gmSingleComplete = false;
    bool gmCoupleComplete = false;
};

} // namespace jolvak
