// The kinds of the lobby's notice dialog.
#pragma once

#include "store/store_notices.h"

#include <optional>
#include <utility>

namespace jolvak {

/// The words of `Notice::RequestsNotKept`, which a screen without the notice dialog shows as a toast.
inline constexpr const char* kRequestsNotKeptWords = "本机存储无法写入.\n暂时无法购买或开始游戏.";

/// With what the notice's value means, where it has one.
enum class Notice {
    AskSendCharm = 0, ///< a ranking row
    CharmSent = 1,    ///< a ranking row
    CoupleRaceRequested = 2,
    RelayNeedsTwoHeroes = 3,
    RandomBoxPrize = 4, ///< an item code
    AskInvite = 5,
    FriendInvited = 6,
    AskInviteRecommended = 7,
    FriendRequestSent = 8,
    CoinsShort = 9,
    NotEnoughCoins = 10, ///< offers the cash shop, as do the other three "not enough"
    GoldShort = 11,
    NotEnoughGold = 12,
    NotEnoughSingleCharms = 13,
    NotEnoughCoupleCharms = 14,
    CharmLimit = 15, ///< 2 for couple charms
    InviteLimit = 16,
    CharmGiftLimit = 17,
    TermsNotAgreed = 18,
    DuplicateId = 21,
    MessengerLoginNeeded = 22,
    PoorConnection = 24,
    FriendPointsShort = 27,
    AllPetsOwned = 28,
    FriendshipHeroUnlocked = 29, ///< a hero code
    HeroUnlocked = 30,           ///< a hero code
    InvitationHero = 31,
    ChoosePartner = 32,
    AskTrialRun = 33,      ///< a hero code
    MissionDone = 34,      ///< the code of the row that names the mission
    AchievementDone = 35,  ///< an achievement code
    InvitationReward = 36, ///< the number of invitations
    AskQuit = 37,
    SingleMatchReward = 38, ///< an item code
    CoupleMatchReward = 39, ///< an item code
    DemandSent = 40,        ///< a ranking row
    GiftSent = 41,
    CharmReceived = 42,
    // Of the device's own store.
    StoreRenewed = 43,       ///< a damaged store was set aside; the server's rows fill the new one
    PurchaseNotSaved = 44,   ///< a paid purchase is held in memory only until the server credits it
    StorageNotWritable = 45, ///< the store's file takes no writes: what is played now is not kept on the device
    RequestsNotKept = 46,    ///< nor does the request counter's, so nothing that the server charges once is asked
};

/// The notices of what the local store has to tell about the disk. They come unasked, and so wait while the player is
/// in a dialog.
inline constexpr std::pair<StoreNotice, Notice> kStoreNotices[] = {
    {StoreNotice::Renewed, Notice::StoreRenewed},
    {StoreNotice::PurchaseInMemory, Notice::PurchaseNotSaved},
    {StoreNotice::NotWritable, Notice::StorageNotWritable},
};

constexpr Notice noticeOf(StoreNotice notice) {
    for (const auto& [store, shown] : kStoreNotices) {
        if (store == notice)
            return shown;
    }
    return Notice::StoreRenewed;
}

constexpr std::optional<StoreNotice> storeNoticeOf(Notice kind) {
    for (const auto& [store, shown] : kStoreNotices) {
        if (shown == kind)
            return store;
    }
    return std::nullopt;
}

} // namespace jolvak
