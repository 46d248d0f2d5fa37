// What the dialogs and the social screens may ask of the lobby root.
#pragma once

#include "net/screens.h"

#include <string>

namespace jolvak {

struct VeltraMessageDTO;
enum class FriendType;
enum class StartType;

/// The question that the confirm dialog asks, with what its value means.
enum class Confirm {
    SendCharmToRanked = 6, ///< a sample ranking row, from 1
    SendCharmToFriend = 7, ///< a sample friend row, from 1
    Invite = 8,            ///< an index among the messenger friends
    FriendRequest = 9,     ///< an index among the recommended friends
    GoldGift = 11,         ///< a bill code
    ReloadRanking = 15,
    BuyItem = 100,           ///< an item code
    BuyCoins = 200,          ///< a product id
    BuyGold = 300,           ///< a bill code
    BuySingleCharms = 400,   ///< a product id
    BuyCoupleCharms = 500,   ///< a product id
    BuyFromFriendShop = 600, ///< a product id
    BuyHero = 1000,          ///< a hero code
};

/// The pages, and the pop-ups that take a page's place. The value is also the child's tag.
enum class Page {
    None = -1,
    Start = 1,
    More = 5,
    Messages = 7,
    Missions = 8,
    Invitations = 9,
    HeroShop = 10,
    PetShop = 11,
};

/// What is on top.
enum class UiType {
    Start = 1,
    CheckIn = 2,
    Settings = 5,
    Profile = 6,
    Messages = 7,
    Missions = 8,
    Invitations = 9,
    HeroShop = 10,
    PetShop = 11,
    ItemShop = 12,
    NewsHub = 14,
    Announcement = 15,
    Event = 16,
    Charging = 17,
    FriendShop = 18,
    PetBook = 19,
    PlayReward = 21,
    NewbiePackage = 22,
    TimeSale = 23,
    ReviewOffer = 24,
    WeeklyRanking = 25,
};

/// The cash shop's tabs. The value is the item code of what the tab sells.
enum class CashGroup { Coins = 200, Gold = 300, SingleCharms = 400, CoupleCharms = 500 };

enum class MissionTab { Surprise = 1, Daily = 2, Achievements = 3 };

/// An operation that is meant for a screen does nothing while that screen is not open.
class Lobby : public LobbyScreen {
public:
    /// Locks the input for 0.3 s.
    virtual void setIsTouch() = 0;
    virtual void startTouch() = 0;
    virtual UiType getUiType() const = 0;
    virtual void setUiType(UiType type) = 0;
    /// Back to the base state, and on to whatever is waiting to be shown.
    virtual void checkPopUp() = 0;

    virtual void changeLayer(Page page) = 0;
    virtual void showHeroShop(int heroCode) = 0;
    /// `message` may be null.
    virtual void checkGameStart(int heroCode, StartType type, FriendType relation, VeltraMessageDTO* message) = 0;

    virtual void callConfirmPopUp(Confirm code, int value) = 0;
    virtual void callPopUpCashShop(CashGroup group, bool isGift) = 0;
    virtual void callCoupleRacePopUp(StartType mode, FriendType relation, VeltraMessageDTO* message) = 0;
    virtual void callMessagePopUp() = 0;
    virtual void callPetBottle(bool isFree) = 0;
    virtual void showOpenBox() = 0;
    virtual void CallAnnouncementPopUp(std::string title) = 0;
    virtual void CallChargingPopUp() = 0;
    virtual void CallEventPopUp() = 0;

    virtual void destoryCashShopPopUp() = 0;
    virtual void destoryCheckInPopUp() = 0;
    virtual void destoryInvitePopUp() = 0;
    virtual void destoryMessagePopUp() = 0;
    virtual void destoryMissionPopUp() = 0;
    virtual void destoryPlayCountEvent() = 0;
    virtual void destoryPlayEvent() = 0;
    virtual void DestoryEventPopUp() = 0;
    virtual void DestoryReviewEventPopUp() = 0;
    virtual void DestorySocialPopUp() = 0;
    virtual void DestoryTimeSalePopUp() = 0;
    virtual void DestoryWeeklyRankingPopUp() = 0;

    // Passed on to the run set-up pop-up.
    virtual void setRandomBox(int prizeCode) = 0;
    virtual void updateStrongItem() = 0;

    // Passed on to the start page's ranking list.
    virtual void sendAmuletComple(int row) = 0;
    virtual std::optional<int> selectedRankingRow() const = 0;

    /// Passed on to the invitations.
    virtual void sendInviteComplete() = 0;
    /// Passed on to the missions.
    virtual void changeMissionMenu(MissionTab tab) = 0;
};

/// Null unless the lobby scene is running.
Lobby* findLobby();

/// For the lobby's own screens, from their `onEnter` on.
Lobby& lobby();

} // namespace jolvak
