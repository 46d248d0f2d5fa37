/*
 * Decides which of the lobby's pop-ups receives a touch or the back key. `open` and `close` keep
 * one layer for each slot under the root, and `receiverOf` walks the slots in their declared order
 * until it meets a pop-up that the input may not pass. How a slot behaves is set by its row in
 * `kSlots`, which is found by the slot's number, so the table and the enum must stay in step.
 */
#include "lobby/pop_up_slots.h"

#include <algorithm>

namespace jolvak {
namespace {

// `Takes` hands the input to the pop-up, `Blocks` swallows it, and `Passes` lets the slots further
// down have their turn.
enum Share { Takes, Blocks, Passes };

/// By `LobbyInput`.
using Shares = std::array<Share, 4>;

constexpr Shares kEverything{Takes, Takes, Takes, Takes};
constexpr Shares kNoDrags{Takes, Blocks, Takes, Takes};
// With the treasure box open together with the run set-up, a drag goes past the box to the set-up,
// while a tap stays with the box.
constexpr Shares kOnlyTaps{Takes, Passes, Takes, Passes};
constexpr Shares kNoBackKey{Takes, Takes, Takes, Blocks};
constexpr Shares kOnlyDismissal{Blocks, Blocks, Takes, Takes};
// `receiverOf` also compares with this value to find the pop-up that blocks while hidden, so a
// slot given it blocks for as long as it is held.
constexpr Shares kNothing{Blocks, Blocks, Blocks, Blocks};

/// What the pop-up is to the player.
enum Role {
    Dialog, ///< he uses it, and nothing that comes unasked opens over it
    Page,   ///< it takes a page's place
    Bubble, ///< over the page, and any touch sends it away
};

struct SlotInfo {
    Slot slot;
    // Has no part in who gets the input: the guide bubble has 6 and the run set-up 5, yet the
    // set-up is asked first.
    int z;
    int tag;
    std::optional<UiType> uiType;
    Shares input;
    Role role;
};

constexpr int kNoTag = Node::kNoTag;

// clang-format off
constexpr SlotInfo kSlots[] = {
    // slot                 z   tag     UI type                input           role
    {Slot::CheckIn,         10, kNoTag, UiType::CheckIn,       kEverything,    Dialog},
    {Slot::NewsHub,         10, kNoTag, UiType::NewsHub,       kEverything,    Dialog},
    {Slot::PlayReward,      10, kNoTag, {},                    kNothing,       Dialog},
    {Slot::Notice,          10, kNoTag, {},                    kEverything,    Dialog},
    {Slot::Question,        10, kNoTag, {},                    kEverything,    Dialog},
    {Slot::Announcement,    10, kNoTag, UiType::Announcement,  kEverything,    Dialog},
    {Slot::CashShop,        10, kNoTag, {},                    kEverything,    Dialog},
    {Slot::TreasureBox,     6,  kNoTag, {},                    kOnlyTaps,      Dialog},
    {Slot::PlayCountEvent,  6,  kNoTag, {},                    kOnlyTaps,      Dialog},
    {Slot::NewbiePackage,   5,  kNoTag, UiType::NewbiePackage, kNoDrags,       Dialog},
    {Slot::TimeSale,        5,  kNoTag, UiType::TimeSale,      kNoDrags,       Dialog},
    {Slot::ReviewOffer,     5,  kNoTag, UiType::ReviewOffer,   kNoDrags,       Dialog},
    {Slot::WeeklyRanking,   5,  kNoTag, UiType::WeeklyRanking, kNoDrags,       Dialog},
    {Slot::Event,           10, kNoTag, UiType::Event,         kEverything,    Dialog},
    {Slot::Charging,        10, kNoTag, UiType::Charging,      kEverything,    Dialog},
    {Slot::FriendShop,      10, kNoTag, UiType::FriendShop,    kEverything,    Dialog},
    {Slot::RunSetUp,        5,  13,     {},                    kEverything,    Dialog},
    {Slot::PetBook,         5,  kNoTag, UiType::PetBook,       kEverything,    Dialog},
    {Slot::PetDraw,         5,  100,    {},                    kNoBackKey,     Dialog},
    {Slot::UiGuide,         6,  kNoTag, {},                    kOnlyDismissal, Bubble},
    {Slot::EventComment,    5,  kNoTag, {},                    kOnlyDismissal, Bubble},
    {Slot::More,            5,  5,      UiType::Settings,      kEverything,    Page},
    {Slot::Messages,        5,  7,      UiType::Messages,      kEverything,    Page},
    {Slot::Invitations,     5,  9,      UiType::Invitations,   kEverything,    Page},
    {Slot::Missions,        5,  8,      UiType::Missions,      kEverything,    Page},
};
// clang-format on

constexpr std::size_t indexOf(Slot slot) {
    return static_cast<std::size_t>(slot);
}

// Stops the build when a row is missing or out of place. `kCount` is `Missions` plus one, which
// gives 25, so a slot added behind `Missions` has to move that constant too.
constexpr bool listsEverySlotInOrder() {
    for (std::size_t i = 0; i < std::size(kSlots); ++i) {
        if (indexOf(kSlots[i].slot) != i)
            return false;
    }
    return std::size(kSlots) == PopUpSlots::kCount;
}
static_assert(listsEverySlotInOrder());

} // namespace

void PopUpSlots::open(Slot slot, Layer* popUp) {
    // Without this the layer that the slot held would stay under the root, with nothing left here
    // to close it by.
    close(slot);
    const SlotInfo& info = kSlots[indexOf(slot)];
    popUps[indexOf(slot)] = popUp;
    root.addChild(popUp, info.z, info.tag);
}

void PopUpSlots::close(Slot slot) {
    // The slot is emptied before the removal starts, so whatever runs during the removal finds it
    // closed.
    root.removeChild(std::exchange(popUps[indexOf(slot)], nullptr));
}

Layer* PopUpSlots::held(Slot slot) const {
    Layer* popUp = popUps[indexOf(slot)];
    // A pop-up that left the scene by other means leaves its pointer behind; lacking a parent, it
    // counts as closed.
    return popUp && popUp->getParent() ? popUp : nullptr;
}

std::optional<PopUpSlots::Receiver> PopUpSlots::receiverOf(LobbyInput input) const {
    for (const SlotInfo& info : kSlots) {
        Layer* popUp = held(info.slot);
        const Share share = info.input[static_cast<std::size_t>(input)];
        // One that takes nothing is in the way even while it is hidden.
        if (popUp && share != Passes && (popUp->isVisible() || info.input == kNothing))
            return Receiver{info.slot, share == Takes ? popUp : nullptr};
    }
    return std::nullopt;
}

std::optional<UiType> PopUpSlots::uiTypeOf(Slot slot) {
    return kSlots[indexOf(slot)].uiType;
}

bool PopUpSlots::isDialog(Slot slot) {
    return kSlots[indexOf(slot)].role == Dialog;
}

bool PopUpSlots::isDialogOpen() const {
    // A hidden dialog counts as open too, since visibility is not tested.
    return std::ranges::any_of(kSlots,
                               [this](const SlotInfo& info) { return isDialog(info.slot) && isOpen(info.slot); });
}

} // namespace jolvak
