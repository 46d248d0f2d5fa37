// Stands where the lobby root would, for the tests of what lies below it.
#pragma once

#include "state/game_data.h"
#include "state/records/item.h"
#include "ui/lobby.h"
#include "ui/touch_layer.h"

#include <gmock/gmock.h>

namespace rig {

/// Add it to the scene with the tag `scene_tag::kLobby`.
class MockLobby : public jolvak::TouchLayer, public jolvak::Lobby {
public:
    using Notice = jolvak::Notice;
    using Rows = std::vector<engine::Ref<jolvak::VeltraItemDTO>>;

    MockLobby();
    ~MockLobby() override;

    /// Adds a screen, which then gets the touches.
    template <class Screen>
    Screen* open(Screen* screen) {
        return yieldTouchesTo(addChild(screen));
    }

    MOCK_METHOD(void, UpdateUserData, (), (override));
    MOCK_METHOD(void, callAlarmPopUp, (Notice, int), (override));
    MOCK_METHOD(void, destoryAlarmPopUp, (Notice), (override));
    MOCK_METHOD(void, destoryConfirmPopUp, (), (override));
    MOCK_METHOD(void, onRankingRefreshed, (int), (override));
    MOCK_METHOD(void, onHeroBought, (int), (override));
    MOCK_METHOD(void, onHeroUpgraded, (), (override));
    MOCK_METHOD(void, onPetDrawn, (), (override));
    MOCK_METHOD(void, onPetDrawFailed, (), (override));
    MOCK_METHOD(void, onPetUpgraded, (), (override));
    MOCK_METHOD(void, openRandomBox, (), (override));
    MOCK_METHOD(void, onTreasureBoxBought, (), (override));
    MOCK_METHOD(void, onAchievementRewarded, (), (override));
    MOCK_METHOD(void, responseMessage, (), (override));
    MOCK_METHOD(void, setRunItems, (Rows), (override));
    MOCK_METHOD(void, sceneGame, (), (override));
    MOCK_METHOD(void, releaseGameStart, (), (override));
    MOCK_METHOD(void, callCheckInLayer, (), (override));
    MOCK_METHOD(void, callPlayEvent, (), (override));
    MOCK_METHOD(void, setAchieveComplete, (), (override));
    MOCK_METHOD(void, createMission, (int), (override));
    MOCK_METHOD(std::optional<int>, noticeValue, (), (const, override));
    MOCK_METHOD(std::optional<Notice>, noticeKind, (), (const, override));
    MOCK_METHOD(bool, isInUse, (), (const, override));
    MOCK_METHOD(std::optional<int>, shownHero, (), (const, override));
    MOCK_METHOD(bool, isConfirmOpen, (), (const, override));
    MOCK_METHOD(bool, isRunSetUpOpen, (), (const, override));
    MOCK_METHOD(void, callMessageList, (), (override));
    MOCK_METHOD(void, setIsSingleAmulet, (), (override));
    MOCK_METHOD(void, CallWeeklyRankingPopUp, (), (override));
    MOCK_METHOD(bool, getIsStart, (), (const, override));
    MOCK_METHOD(void, setIsTouch, (), (override));
    MOCK_METHOD(void, startTouch, (), (override));
    MOCK_METHOD(jolvak::UiType, getUiType, (), (const, override));
    MOCK_METHOD(void, setUiType, (jolvak::UiType), (override));
    MOCK_METHOD(void, checkPopUp, (), (override));
    MOCK_METHOD(void, changeLayer, (jolvak::Page), (override));
    MOCK_METHOD(void, showHeroShop, (int), (override));
    MOCK_METHOD(void, checkGameStart, (int, jolvak::StartType, jolvak::FriendType, jolvak::VeltraMessageDTO*),
                (override));
    MOCK_METHOD(void, callConfirmPopUp, (jolvak::Confirm, int), (override));
    MOCK_METHOD(void, callPopUpCashShop, (jolvak::CashGroup, bool), (override));
    MOCK_METHOD(void, callCoupleRacePopUp, (jolvak::StartType, jolvak::FriendType, jolvak::VeltraMessageDTO*),
                (override));
    MOCK_METHOD(void, callMessagePopUp, (), (override));
    MOCK_METHOD(void, callPetBottle, (bool), (override));
    MOCK_METHOD(void, showOpenBox, (), (override));
    MOCK_METHOD(void, CallAnnouncementPopUp, (std::string), (override));
    MOCK_METHOD(void, CallChargingPopUp, (), (override));
    MOCK_METHOD(void, CallEventPopUp, (), (override));
    MOCK_METHOD(void, destoryCashShopPopUp, (), (override));
    MOCK_METHOD(void, destoryCheckInPopUp, (), (override));
    MOCK_METHOD(void, destoryInvitePopUp, (), (override));
    MOCK_METHOD(void, destoryMessagePopUp, (), (override));
    MOCK_METHOD(void, destoryMissionPopUp, (), (override));
    MOCK_METHOD(void, destoryPlayCountEvent, (), (override));
    MOCK_METHOD(void, destoryPlayEvent, (), (override));
    MOCK_METHOD(void, DestoryEventPopUp, (), (override));
    MOCK_METHOD(void, DestoryReviewEventPopUp, (), (override));
    MOCK_METHOD(void, DestorySocialPopUp, (), (override));
    MOCK_METHOD(void, DestoryTimeSalePopUp, (), (override));
    MOCK_METHOD(void, DestoryWeeklyRankingPopUp, (), (override));
    MOCK_METHOD(void, setRandomBox, (int), (override));
    MOCK_METHOD(void, updateStrongItem, (), (override));
    MOCK_METHOD(void, sendAmuletComple, (int), (override));
    MOCK_METHOD(std::optional<int>, selectedRankingRow, (), (const, override));
    MOCK_METHOD(void, sendInviteComplete, (), (override));
    MOCK_METHOD(void, changeMissionMenu, (jolvak::MissionTab), (override));
};

} // namespace rig
