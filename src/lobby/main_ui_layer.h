// The root of the lobby scene. Every page and pop-up is opened and closed through it, and it alone receives the
// touches and the back key.
#pragma once

#include "lobby/frame/page_switcher.h"
#include "lobby/pop_up_slots.h"
#include "lobby/rewards/reward_checks.h"
#include "lobby/run_starter.h"

namespace jolvak {

class CharmRegeneration;
class LobbyFrame;
class UiGuideLayer;

class MainUiLayer : public Creatable<MainUiLayer, Layer>, public Lobby {
public:
    bool init();
    void onEnter() override;
    void onExit() override;

    // Input.

    void ccTouchesBegan(const Touch& touch) override;
    void ccTouchesMoved(const Touch& touch) override;
    void ccTouchesEnded(const Touch& touch) override;
    void keyBackClicked() override;
    void keyMenuClicked() override;
    void setIsTouch() override;
    void completeTouch() { touchLocked = false; }
    void startTouch() override;

    // What is shown.

    void UpdateUserData() override;
    void changeRanking(bool single);
    bool getIsSingleRanking() const { return isSingleRanking; }
    UiType getUiType() const override { return uiType; }
    void setUiType(UiType type) override { uiType = type; }
    void setMainUiIndex(UiType type) { setUiType(type); }
    /// Shows the guide's page for the UI type, if the player wants guides.
    void setGuide();
    UiGuideLayer* getGuide() const;

    /// Null unless the current page is a `T`.
    template <class T>
    T* page() const {
        return pages.get<T>();
    }
    /// Null while the slot is empty.
    template <class T = Layer>
    T* popUp(Slot slot) const {
        return slots.get<T>(slot);
    }

    // Pages.

    void changeLayer(Page next) override;
    void changeLayerComplete() { pages.finish(); }
    void moveLayer() { pages.skipSlide(); }
    void goMain();
    void showHeroShop(int heroCode) override;
    /// Builds the pet shop anew, if it is shown.
    void petShopUpdate();

    // Dialogs.

    void callAlarmPopUp(Notice kind, int value = 1) override;
    void destoryAlarmPopUp(Notice kind) override;
    std::optional<int> noticeValue() const override;
    std::optional<Notice> noticeKind() const override;
    bool isInUse() const override;
    void callConfirmPopUp(Confirm code, int value) override;
    void destoryConfirmPopUp() override;
    bool isConfirmOpen() const override { return slots.isOpen(Slot::Question); }

    // The pop-ups that take a page's place.

    void callmorePopUp();
    void destoryMorePopUp();
    void callMessagePopUp() override;
    void destoryMessagePopUp() override;
    void callMissionPopUp();
    void destoryMissionPopUp() override { closeToPage(Slot::Missions, Page::Start); }
    void callInvitePopUp();
    void destoryInvitePopUp() override { closeToPage(Slot::Invitations, Page::Start); }

    // Shops.

    void callPopUpCashShop(CashGroup group, bool isGift) override;
    void destoryCashShopPopUp() override { slots.close(Slot::CashShop); }
    void CallChargingPopUp() override;
    void DestoryChargingPopUp() { closeAndReturn(Slot::Charging); }
    void CallFriendShopPopUp();
    void DestoryFriendShopPopUp();
    void callPetBook();
    void destoryPetBook() { closeToBase(Slot::PetBook); }
    void callPetBottle(bool isFree) override;
    void destoryPetBottle();
    bool isPetBottleOpen() const { return slots.isOpen(Slot::PetDraw); }

    // News and events.

    void CallSocialPopUp();
    void DestorySocialPopUp() override { closeToBase(Slot::NewsHub); }
    void CallAnnouncementPopUp(std::string title) override;
    void DestoryAnnouncementPopUp() { closeAndReturn(Slot::Announcement); }
    void CallEventPopUp() override;
    void DestoryEventPopUp() override { closeAndReturn(Slot::Event); }
    void callCheckInLayer() override;
    void destoryCheckInPopUp() override { closeAndReturn(Slot::CheckIn); }
    void CallWeeklyRankingPopUp() override;
    void DestoryWeeklyRankingPopUp() override { closeAndReturn(Slot::WeeklyRanking); }
    void callPlayEvent() override;
    void destoryPlayEvent() override { closeAndReturn(Slot::PlayReward); }
    void showPlayCountEvent();
    void destoryPlayCountEvent() override { slots.close(Slot::PlayCountEvent); }
    void showOpenBox() override;
    void destoryOpenBox() { slots.close(Slot::TreasureBox); }

    // The return chain. An offer that is not due goes back to the base state.

    void checkPopUp() override;
    void CallNewbiePopUp();
    void DestoryNewbiePopUp() { closeAndReturn(Slot::NewbiePackage); }
    void CallTimeSalePopUp();
    void DestoryTimeSalePopUp() override { closeAndReturn(Slot::TimeSale); }
    void CallReviewEventPopUp();
    void DestoryReviewEventPopUp() override { closeAndReturn(Slot::ReviewOffer); }
    void checkPlayEvent();
    void schedulePlayEvent(float dt);
    void checkTimeEvent() { checkPopUp(); }
    void checkEventHeight() { checkPopUp(); }

    // Rewards.

    void checkFriendExpReward(RewardCheckType type) { rewards.checkFriendExpReward(type); }
    void checkGMMatchSingleEvent() { rewards.checkGMMatchSingleEvent(); }
    void checkGMMatchCoupleEvent() { rewards.checkGMMatchCoupleEvent(); }
    bool getIsGMMatchSingleComplete() const { return rewards.getIsGMMatchSingleComplete(); }
    bool getIsGMMatchCoupleComplete() const { return rewards.getIsGMMatchCoupleComplete(); }

    // The start of a run.

    void runReadyBtn();
    void callCoupleRacePopUp(StartType mode, FriendType relation, VeltraMessageDTO* message) override;
    void destoryCoupleRacePopUp();
    bool isRunSetUpOpen() const override { return slots.isOpen(Slot::RunSetUp); }
    void checkGameStart(int heroCode, StartType type, FriendType relation, VeltraMessageDTO* message) override;
    void setIsStart(bool started);
    bool getIsStart() const override { return isStart; }
    void releaseGameStart() override;
    void setGameItemData() { runStarter.setGameItemData(); }
    void setRunItems(List<VeltraItemDTO> rows) override { runStarter.setRunItems(std::move(rows)); }
    void sceneGame() override { RunStarter::sceneGame(); }

    // Passed on to the screen that they concern.

    void onRankingRefreshed(int topRow) override;
    void sendAmuletComple(int row) override;
    std::optional<int> selectedRankingRow() const override;
    void onHeroBought(int heroCode) override;
    void onHeroUpgraded() override;
    std::optional<int> shownHero() const override;
    void onPetDrawn() override;
    void onPetDrawFailed() override;
    void onPetUpgraded() override;
    void setRandomBox(int prizeCode) override;
    void openRandomBox() override;
    void updateStrongItem() override;
    void onTreasureBoxBought() override;
    void changeMissionMenu(MissionTab tab) override;
    void onAchievementRewarded() override { changeMissionMenu(MissionTab::Achievements); }
    void setAchieveComplete() override;
    void createMission(int code) override;
    void responseMessage() override;
    void callMessageList() override;
    void setIsSingleAmulet() override;
    void sendInviteComplete() override;
    void callInViteList();

private:
    /// Fills the slot, sets its UI type if it has one, and returns the pop-up.
    template <class T>
    T* open(Slot slot, T* layer) {
        setStoreNoticeAside(slot);
        uiType = PopUpSlots::uiTypeOf(slot).value_or(uiType);
        slots.open(slot, layer);
        return layer;
    }
    /// A notice of the store is closed under any pop-up, which the player is about to use; it waits to be told again.
    void setStoreNoticeAside(Slot opening);
    void closeToBase(Slot slot);
    void closeAndReturn(Slot slot);
    void closeToPage(Slot slot, Page next);
    bool makeWayForOffer(Slot slot, bool isDue);

    void showPage(Layer* layer);
    void showStartPage();
    void showShopPage(Layer* shop, UiType type);
    void refreshScreens();
    void hideBubbles();
    void hideComment();
    bool takesTouches() const;
    /// What gets the touches while no slot's pop-up is in their way.
    Layer* baseReceiver() const;
    void route(LobbyInput input, void (Layer::*handler)(const Touch&), const Touch& touch);

    LobbyFrame* frame = nullptr;
    CharmRegeneration* charms = nullptr;
    PageSwitcher pages{*this};
    PopUpSlots slots{*this};
    RewardChecks rewards{*this};
    RunStarter runStarter;

    UiType uiType = UiType::Start;
    bool isSingleRanking = true;
    bool touchLocked = false;
    bool isStart = false;
    int playPrize = 0;
    float playEventElapsed = 0;
};

/// The running scene's lobby root, for its own screens from their `onEnter` on.
MainUiLayer& mainUi();

} // namespace jolvak
