// What the server's replies tell the screens, once the state is up to date. A reply may meet any scene, so every
// screen is looked for when it is needed.
#pragma once

#include "engine/base/ref.h"
#include "net/notice.h"

#include <optional>
#include <vector>

namespace jolvak {

struct VeltraItemDTO;

/// The tags of a scene's children.
namespace scene_tag {

inline constexpr int kLobby = 1;
inline constexpr int kLogin = 26;
inline constexpr int kServerLayer = 27;

} // namespace scene_tag

/// The lobby root. An operation that is meant for one of its screens does nothing while that screen is not open.
class LobbyScreen {
public:
    virtual ~LobbyScreen() = default;

    /// Refreshes the top bar and the open screens from the inventory.
    virtual void UpdateUserData() = 0;

    virtual void callAlarmPopUp(Notice kind, int value = 1) = 0;
    virtual void destoryAlarmPopUp(Notice kind) = 0;
    virtual void destoryConfirmPopUp() = 0;

    /// Rebuilds the start page's panels from the new ranking and scrolls the list to `topRow`.
    virtual void onRankingRefreshed(int topRow) = 0;

    /// Both panels of the hero shop show the hero as owned.
    virtual void onHeroBought(int heroCode) = 0;
    virtual void onHeroUpgraded() = 0;
    /// The pet draw reveals its pet.
    virtual void onPetDrawn() = 0;
    /// The pet draw closes.
    virtual void onPetDrawFailed() = 0;
    virtual void onPetUpgraded() = 0;
    /// The run set-up pop-up opens its gift box.
    virtual void openRandomBox() = 0;
    /// The treasure pop-up forgets the box that was bought, in the global state too if it was the run's, and opens it.
    virtual void onTreasureBoxBought() = 0;
    /// The missions pop-up rebuilds its achievements.
    virtual void onAchievementRewarded() = 0;
    /// The message box refreshes its rows.
    virtual void responseMessage() = 0;

    virtual void setRunItems(std::vector<engine::Ref<VeltraItemDTO>> rows) = 0;
    /// Leaves the lobby for the run.
    virtual void sceneGame() = 0;
    /// Unlocks the input, lets go of the ready and start buttons, and allows another start.
    virtual void releaseGameStart() = 0;

    // For rewards that are granted on the device.

    virtual void callCheckInLayer() = 0;
    virtual void callPlayEvent() = 0;
    virtual void setAchieveComplete() = 0;
    virtual void createMission(int code) = 0;
    /// The value of the open notice.
    virtual std::optional<int> noticeValue() const = 0;
    virtual std::optional<Notice> noticeKind() const = 0;
    /// The player is in a pop-up, or a tap's action or an exchange that the screen waits for is under way: nothing
    /// that comes unasked may open over it.
    virtual bool isInUse() const = 0;
    /// The hero that the open hero shop shows.
    virtual std::optional<int> shownHero() const = 0;
    virtual bool isConfirmOpen() const = 0;
    virtual bool isRunSetUpOpen() const = 0;

    // For the replies to the older facade.

    /// The message box rebuilds its current tab.
    virtual void callMessageList() = 0;
    /// The ranking list shows whether the player accepts charms.
    virtual void setIsSingleAmulet() = 0;
    virtual void CallWeeklyRankingPopUp() = 0;
    /// A run is being started.
    virtual bool getIsStart() const = 0;
};

class LoginScreen {
public:
    virtual ~LoginScreen() = default;

    /// The server has answered, whether or not it knows the device: the layer shows itself and offers its start button.
    virtual void onDeviceChecked() = 0;
    /// The layer hides until a later check is answered.
    virtual void onDeviceCheckFailed() = 0;
};

class RunScreen {
public:
    virtual ~RunScreen() = default;

    /// Applies the continue offer that was asked for.
    virtual void onOfferBought() = 0;
    /// Hides the result's ranking registration button.
    virtual void onResultAccepted() = 0;
    /// Records the run and returns to the lobby.
    virtual void saveGameData() = 0;
};

// Each is null when the running scene has no such screen.

LobbyScreen* findLobbyScreen();
LoginScreen* findLoginScreen();
/// The running scene itself, or one of its children.
RunScreen* findRunScreen();

} // namespace jolvak
