/*
 * Lines up the friends from the ranking as rivals and shows the next one to beat while the score
 * rises. The constructor fills `friendList`, `showFirstFriend` puts up the first marker, and
 * `pass` moves it along. At the end `setProfileData` settles who was beaten. Both of the last two
 * rely on the list running from the lowest score to the highest.
 */
#include "run/stage/friend_race.h"

#include "run_view/hud/height/game_hero_height_layer.h"
#include "state/dao.h"

namespace jolvak {
namespace {

ProudUser* entryFor(const VeltraRankDTO& row, const KakaoDTO* user) {
    // `user` may be null, and the entry is made all the same.
    return ProudUser::create(row.nRanking, user ? user->imageUrl : "", row.strUserName, row.nGameScore);
}

} // namespace

FriendRace::FriendRace(GameHeroHeightLayer& markerLayer, const GameData& setUp) : markers(markerLayer) {
    const DAO& dao = *DAO::getInstance();
    const List<VeltraRankDTO>& ranking = dao.rankings.veltraRankInfoAll;
    // Walked from the back, so that the last place becomes the first rival.
    for (auto place = ranking.rbegin(); place != ranking.rend(); ++place) {
        const VeltraRankDTO& row = **place;
        // Other kinds of run leave the friend list empty but still find the player's own row
        // below.
        if (row.bRankFlag && setUp.FriendType == FriendType::None)
            friendList.emplace_back(entryFor(row, dao.messenger.kakaoAppFriendDict.find(row.strUserName2)));
        else if (row.strUserID == dao.account.veltraUserInfo->strAuthSeq)
            myProudUser = entryFor(row, dao.getKakaoMyData());
    }
}

bool FriendRace::showFirstFriend() {
    // True means that there is nothing left to wait for; on false the caller has to ask again.
    if (isFriendShown || friendList.empty())
        return true;
    if (!friendList.front()->isReplied)
        return false;
    markers.addProfile(friendList.front());
    isFriendShown = true;
    return true;
}

void FriendRace::pass(int score) {
    ProudUser* rival = elementAt(friendList, friendIndex);
    // A tie does not pass a friend. Each call passes one at most, so a jump in score past three
    // friends takes three calls.
    if (!rival || score <= rival->score)
        return;
    rankProudList.emplace_back(rival);
    if (const ProudUser* next = elementAt(friendList, ++friendIndex))
        markers.changeProfile(next);
    else
        markers.hideProfile();
}

ProudUser* FriendRace::setProfileData(int finalScore) {
    // Starts over from the final score, so friends that `pass` had not reached yet are included.
    rankProudList.clear();
    for (const Ref<ProudUser>& rival : friendList) {
        // With friends at 100, 200 and 300, a final 250 marks the first two and returns the one at
        // 200; a final 200 marks only the first.
        if (rival->score >= finalScore)
            break;
        rival->isPassed = true;
        rankProudList.push_back(rival);
    }
    return rankProudList.empty() ? nullptr : rankProudList.back().get();
}

} // namespace jolvak
