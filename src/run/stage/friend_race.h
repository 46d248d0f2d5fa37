// The friends whose scores the run tries to pass, lowest first.
#pragma once

#include "run_view/hud/height/proud_user.h"
#include "state/containers.h"

namespace jolvak {

class GameHeroHeightLayer;
struct GameData;

class FriendRace {
public:
    /// Takes the friends and the player from the ranking, which starts the download of their pictures.
    FriendRace(GameHeroHeightLayer& markerLayer, const GameData& setUp);

    /// Shows the first friend's marker once its picture has been answered. False until then: the run waits.
    bool showFirstFriend();
    /// Moves on by one friend at most.
    void pass(int score);
    /// Marks every friend that the final score beats, and gives the best of them or null.
    ProudUser* setProfileData(int finalScore);

    const List<ProudUser>& friends() const { return friendList; }
    const List<ProudUser>& passedFriends() const { return rankProudList; }
    /// Null when the player is not in the ranking.
    ProudUser* ownEntry() const { return myProudUser; }

private:
    GameHeroHeightLayer& markers;
    List<ProudUser> friendList;
    List<ProudUser> rankProudList;
    Ref<ProudUser> myProudUser;
    int friendIndex = 0;
    bool isFriendShown = false;
};

} // namespace jolvak
