/*
 * Compares the player's counters with what heroes, achievements and built-in rivals ask for, and
 * has the lobby announce what is due. `checkFriendExpReward` is the gate to the checks by type: it
 * remembers the type but stops while the friendship hero is due, and `followUp` takes that type up
 * again once the hero's notice closes. The end-game flag in `DAO` brings the result check back
 * after further notices until nothing it looks for is left.
 */
#include "lobby/rewards/reward_checks.h"

#include "state/dao.h"
#include "state/items/progression.h"
#include "store/item_changes.h"
#include "ui/lobby.h"

#include <algorithm>

namespace jolvak {
namespace {

constexpr int kExpPerFriendshipLevel = 5000;
constexpr int kInvitationsForPet = 20;

constexpr item::Range kCheckInAchievements{3001, 3001};
constexpr item::Range kGameFriendAchievements{3010, 3013};
constexpr item::Range kPetAchievements{3014, 3017};

// Achievements that count anything else do not keep the end-game flag set.
constexpr int kRunCounters[] = {
    item::TotalBoastCount,    item::TotalSinglePlayCount, item::TotalSuperChangeCount, item::TotalGetItemBoxCount,
    item::TotalGoodCount,     item::TotalPerfectCount,    item::TotalWinCount,         item::TotalHeavenMapCount,
    item::TotalSpaceMapCount, item::TotalSkyMapCount,     item::TotalCouplePlayCount,
};

/// The achievement, if it is reached and its row does not say so yet.
const VeltraAchieveObjDTO* newlyReached(int code) {
    const VeltraAchieveObjDTO* achievement = catalogues().achieveObjDict.find(code);
    const bool reached = achievement && inventory().attribute(code) <= 0 &&
                         inventory().count(achievement->nAchieveType) >= achievement->nConditionNum;
    return reached ? achievement : nullptr;
}

/// Returns the code of the achievement that was announced.
std::optional<int> announceFirstReached(Lobby& root, item::Range achievements) {
    // One call raises one notice at most, so a second reached achievement waits for a later call.
    for (int code = achievements.first; code <= achievements.last; ++code) {
        if (newlyReached(code)) {
            root.callAlarmPopUp(Notice::AchievementDone, code);
            return code;
        }
    }
    return std::nullopt;
}

const VeltraHeroObjDTO* lockedHero(int code) {
    // Null both for a hero already unlocked and for a code that the catalogue lacks.
    return inventory().attribute(code) == 0 ? catalogues().heroObjDict.find(code) : nullptr;
}

bool isFriendshipHeroDue() {
    const VeltraHeroObjDTO* hero = lockedHero(kFriendshipHero);
    // Levels start at 1: 12000 points give 12000 / 5000 + 1 = 3, enough for a hero that asks for
    // level 3.
    return hero && inventory().count(item::FriendshipExp) / kExpPerFriendshipLevel + 1 >= hero->nConditionValue;
}

} // namespace

void RewardChecks::followUp(Notice closed) {
    switch (closed) {
    case Notice::CharmSent: checkFriendExpReward(RewardCheckType::None); break;
    case Notice::FriendInvited: checkFriendExpReward(RewardCheckType::MessengerInvitations); break;
    case Notice::FriendRequestSent: checkFriendExpReward(RewardCheckType::GameFriendInvitations); break;
    // Resumes the check that the hero held back, then goes on to the end-game test like the other
    // unlocking notices.
    case Notice::FriendshipHeroUnlocked: checkFriendExpReward(rewardCheckType); [[fallthrough]];
    case Notice::HeroUnlocked:
    case Notice::MissionDone:
    case Notice::AchievementDone:
        if (DAO::getInstance()->getIsCheckEndGame())
            checkGameResultReward();
        break;
    case Notice::SingleMatchReward:
    case Notice::CoupleMatchReward: root.checkPopUp(); break;
    default: break;
    }
}

void RewardChecks::checkFriendExpReward(RewardCheckType type) {
    // Stored before the test, since after an early return `followUp` has nothing else to resume
    // from.
    rewardCheckType = type;
    if (isFriendshipHeroDue())
        return;
    switch (type) {
    case RewardCheckType::None: break;
    case RewardCheckType::MessengerInvitations: checkKakaoFriendInViteReward(); break;
    case RewardCheckType::CheckInCount: checkCheckInCountReward(); break;
    case RewardCheckType::GameFriendInvitations: checkGameFriendInViteReward(); break;
    case RewardCheckType::PetCount: checkPetCountReward(); break;
    case RewardCheckType::GameResult: checkGameResultReward(); break;
    }
}

void RewardChecks::checkKakaoFriendInViteReward() {
    if (inventory().count(item::TotalInviteCount) == kInvitationsForPet && inventory().count(item::IsInvite20) == 0)
        root.callAlarmPopUp(Notice::InvitationReward, kInvitationsForPet);
}

void RewardChecks::checkCheckInCountReward() {
    announceFirstReached(root, kCheckInAchievements);
}

void RewardChecks::checkGameFriendInViteReward() {
    announceFirstReached(root, kGameFriendAchievements);
}

void RewardChecks::checkPetCountReward() {
    // The row is marked at once, so the next call goes on to the following pet achievement.
    if (const std::optional<int> code = announceFirstReached(root, kPetAchievements))
        changeItem(*code, [](VeltraItemDTO& row) { row.nItemAttr = 1; });
}

void RewardChecks::checkGameResultReward() {
    // The first hero is left out. Any other that is earned but still locked ends the check with
    // the flag left as it is.
    for (int code = item::FirstHero + 1; code <= item::Heroes.last; ++code) {
        const VeltraHeroObjDTO* hero = lockedHero(code);
        if (hero && inventory().count(hero->nConditionKind) >= hero->nConditionValue)
            return;
    }
    // The last achievement has no say: the flag is cleared before its turn.
    for (int code = item::Achievements.first; code < item::Achievements.last; ++code) {
        const VeltraAchieveObjDTO* achievement = newlyReached(code);
        if (achievement && std::ranges::count(kRunCounters, achievement->nAchieveType) > 0)
            return;
    }
    DAO::getInstance()->setIsCheckEndGame(false);
}

void RewardChecks::checkGMMatchSingleEvent() {
    List<SingleFriendDTO>& rivals = DAO::getInstance()->getGMSingleArray();
    // Only the last rival in the list is compared, and an equal score beats him. The test for an
    // empty list must come before `back()`.
    if (!gmSingleComplete && !rivals.empty() && inventory().count(item::MaxSingleScore) >= rivals.back()->nScore) {
        gmSingleComplete = true;
        rivals.pop_back();
        root.callAlarmPopUp(Notice::SingleMatchReward, item::Shield);
        // `checkPopUp` is not called here, because `followUp` calls it when the reward notice
        // closes.
        return;
    }
    // Without a win the match counts as complete only when no rival is left; otherwise a better
    // score can still win later.
    gmSingleComplete = gmSingleComplete || rivals.empty();
    root.checkPopUp();
}

void RewardChecks::checkGMMatchCoupleEvent() {
    List<CoupleRankingDTO>& rivals = DAO::getInstance()->getGMCoupleArray();
    const auto beaten = std::find_if(rivals.rbegin(), rivals.rend(), [](const CoupleRankingDTO* rival) {
        return rival->nScore <= inventory().count(item::MaxCoupleScore);
    });
    if (!gmCoupleComplete && beaten != rivals.rend()) {
        gmCoupleComplete = true;
        // A reverse iterator's `base()` lies one past its element, hence the step: for a rival at
        // index 1, `beaten.base()` is at 2 and that of the next one at 1.
        rivals.erase(std::next(beaten).base());
        root.callAlarmPopUp(Notice::CoupleMatchReward, item::StartFever);
        return;
    }
    gmCoupleComplete = gmCoupleComplete || rivals.empty();
    root.checkPopUp();
}

} // namespace jolvak
