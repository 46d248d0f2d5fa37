// The lobby's pop-ups, one place for each kind, and which of them an event goes to.
#pragma once

#include "engine/nodes/layer.h"
#include "state/engine_names.h"
#include "ui/lobby.h"

#include <array>

namespace jolvak {

/// In the order in which they are offered touches and the back key.
enum class Slot {
    CheckIn,
    NewsHub,
    PlayReward,
    Notice,
    Question,
    Announcement,
    CashShop,
    TreasureBox,
    PlayCountEvent,
    NewbiePackage,
    TimeSale,
    ReviewOffer,
    WeeklyRanking,
    Event,
    Charging,
    FriendShop,
    RunSetUp,
    PetBook,
    PetDraw,
    UiGuide,
    EventComment,
    More,
    Messages,
    Invitations,
    Missions,
};

enum class LobbyInput { Began, Moved, Ended, BackKey };

/// A slot is empty exactly when its pop-up is not in the scene.
class PopUpSlots {
public:
    static constexpr std::size_t kCount = static_cast<std::size_t>(Slot::Missions) + 1;

    /// What is on top for one kind of input.
    struct Receiver {
        Slot slot{};
        Layer* layer = nullptr; ///< null when the input is swallowed
    };

    explicit PopUpSlots(Node& lobbyRoot) : root(lobbyRoot) {}

    /// Adds the pop-up to the root, in place of the one that the slot holds.
    void open(Slot slot, Layer* popUp);
    void close(Slot slot);

    /// Null when the slot is empty.
    template <class T = Layer>
    T* get(Slot slot) const {
        return dynamic_cast<T*>(held(slot));
    }
    bool isOpen(Slot slot) const { return held(slot) != nullptr; }

    /// Nothing when no pop-up is in the input's way.
    std::optional<Receiver> receiverOf(LobbyInput input) const;

    /// Nothing for a pop-up that leaves the UI type as it is.
    static std::optional<UiType> uiTypeOf(Slot slot);
    /// Whether the player uses the pop-up, as against a bubble over the page that any touch sends away.
    static bool isDialog(Slot slot);
    bool isDialogOpen() const;

private:
    Layer* held(Slot slot) const;

    Node& root;
    std::array<Ref<Layer>, kCount> popUps;
};

} // namespace jolvak
