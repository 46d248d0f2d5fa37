/*
 * Grants purchases and rewards on the device and shows their outcome in the lobby.
 * Send_PointShopResult adds the product and takes its price, resultOf boils the changed row down
 * to one result code, and presentReward and concludeGrant turn that code into dialogs. A favour
 * for a friend takes two rounds: the first counts it, and the second, while the day's limit
 * allows, grants the product that gives the points. requestKind ties these together, so the call
 * that sets it must come before the grant that it explains.
 */
#include "net/legacy/legacy_facade.h"

#include "engine/base/log.h"
#include "net/screens.h"
#include "net/server_loading_layer.h"
#include "state/dao.h"
#include "store/item_changes.h"

#include <algorithm>

namespace jolvak {
namespace {

namespace log = engine::log;

// A grant's result is an item code, a type code that stands for its whole group, or this.
constexpr int kPlainResult = 0;

// Marks in this range pass through baseResult as their own code, so presentReward can tell the
// steps apart.
constexpr item::Range kInvitationMarks{item::IsInvite10, item::IsInvite40};
constexpr item::Range kShopProducts{201, 699};
constexpr item::Range kMissionCodes{4001, 4999};
constexpr int kInvitationHeroNumber = 3;

/// Something done for a friend. It is counted, and earns friendship points until the day's limit is reached.
struct Favour {
    SocialRequest kind{};
    int dailyCounter = 0;
    int totalCounter = 0;
    int earning = 0; ///< the product that gives the points; its row's attribute is the limit
    Notice notice{};
    std::string_view limitLog;
    std::string_view earningLog;
};

// clang-format off
constexpr Favour kFavours[] = {
    {SocialRequest::Charm,         item::DailySendAmuletCount,   item::TotalSendAmuletCount,   612, Notice::CharmSent},
    {SocialRequest::Invitation,    item::DailyKakaoInviteCount,  item::TotalInviteCount,       614, Notice::FriendInvited,
     "초대확인창 닫기 ", "카톡초대 보상 우정포인트 "},
    {SocialRequest::FriendRequest, item::DailyRecommInviteCount, item::TotalRecommInviteCount, 613, Notice::FriendRequestSent,
     "친구신청 확인창  닫기 ", "친구신청 보상 우정포인트 "},
    {SocialRequest::Gift,          item::DailySendGiftCount,     item::TotalSendGiftCount,     616, Notice::GiftSent},
};
// clang-format on

template <class Key>
const Favour* findFavour(Key Favour::*column, Key key) {
    // The member pointer serves as the projection, so the same search works by request kind or by
    // daily counter.
    const Favour* favour = std::ranges::find(kFavours, key, column);
    return favour == std::end(kFavours) ? nullptr : favour;
}

void logIfAny(std::string_view line) {
    if (!line.empty())
        log::debug("{}", line);
}

/// The product's row; null, and nothing changes, when the product or one of the two rows is missing.
const VeltraItemDTO* grant(int productID) {
    const VeltraPointItemDTO* product = catalogues().pointItemDict.find(productID);
    if (!product || !inventory().find(productID) || !inventory().find(item::Coins))
        return nullptr;

    // Needs a name: an unnamed batch would end on this line, before the two count changes that it
    // is meant to span.
    const ItemBatch batch;
    inventory().find(productID)->strUpdateTime = "0";
    addItemCount(productID, 1);
    addItemCount(item::Coins, -product->nProductPrice);
    return inventory().find(productID);
}

// The result as far as the product code alone decides it; resultOf falls back on it when the row's
// type and the request say nothing more.
int baseResult(int productID) {
    switch (productID) {
    case item::IsInvite10: log::debug("초대 보상"); return productID;
    case item::PlayReward369: log::debug("369이벤트 보상"); return productID;
    case item::ContinueCheckInCount: log::debug("출석보상"); return productID;
    case item::RandomBox: return productID;
    case item::FriendshipPoints:
    case item::FriendshipExp: return item_type::Friendship;
    default: return kInvitationMarks.contains(productID) ? productID : kPlainResult;
    }
}

// The order of the tests matters, since the first match wins: favour counters, then pets, then
// shop products, then the row's type.
int resultOf(const VeltraItemDTO& row, SocialRequest request) {
    const int productID = row.nItemID;
    const int base = baseResult(productID);

    const Favour* favour = findFavour(&Favour::kind, request);
    // Either counter gives the daily one as the result, because that is the code by which
    // Send_PointShopResult finds the favour again.
    if (favour && (productID == favour->dailyCounter || productID == favour->totalCounter))
        return favour->dailyCounter;
    // Pets above the PetsOwned code share one result, the type code, as presentReward treats them
    // alike. The PetsOwned row itself goes on to the later tests.
    if (row.nItemType == item_type::Pet && productID > item::PetsOwned)
        return item_type::Pet;
    // Limited to grants outside any request because the products that earn points, 612 to 616, lie
    // in this range too. During a favour they must reach the switch below, so that they are not
    // taken for a shop purchase.
    if (kShopProducts.contains(productID) && request == SocialRequest::None)
        return productID;

    switch (row.nItemType) {
    // A hero row gives its own code only when both attribute and count are above zero. The count
    // already includes the one that grant has just added.
    case item_type::Hero: return row.nItemAttr > 0 && row.nItemCount > 0 ? productID : base;
    case item_type::MissionComplete: return productID;
    case item_type::Achievement: return item_type::Achievement;
    default: return base;
    }
}

// Shows what is special about a result. A code without a case, kPlainResult among them, shows
// nothing here and is left to concludeGrant.
void presentReward(LobbyScreen& lobby, int result) {
    switch (result) {
    case item::IsInvite10:
    case item::IsInvite20:
    case item::IsInvite30:
        lobby.callAlarmPopUp(Notice::InvitationReward, inventory().count(item::TotalInviteCount));
        break;
    case item::IsInvite40: lobby.callAlarmPopUp(Notice::InvitationHero, kInvitationHeroNumber); break;
    case item::PlayReward369: lobby.callPlayEvent(); break;
    case item::ContinueCheckInCount: lobby.callCheckInLayer(); break;
    case item::RandomBox: lobby.openRandomBox(); break;
    case item_type::Pet: lobby.onPetDrawn(); break;
    case item_type::Achievement: lobby.setAchieveComplete(); break;
    default:
        if (kMissionCodes.contains(result))
            lobby.createMission(result);
    }
}

/// A charm is asked about in a notice, which then makes way for the one that says it was sent.
void announceCharm(LobbyScreen& lobby) {
    // The row is copied out of the notice before that notice is destroyed, as the next one needs
    // it. Without a value there is nothing to replace, and nothing is shown.
    if (const std::optional<int> rankingRow = lobby.noticeValue()) {
        lobby.destoryAlarmPopUp(Notice::AskSendCharm);
        lobby.callAlarmPopUp(Notice::CharmSent, *rankingRow);
    }
}

// When the daily counter was the product, its count already includes the present favour: with an
// attribute of 5, a count of 4 still earns and a count of 5 does not. If either row is missing, no
// limit applies.
bool isLimitReached(const Favour& favour) {
    const VeltraItemDTO* counter = inventory().find(favour.dailyCounter);
    const VeltraItemDTO* earning = inventory().find(favour.earning);
    return counter && earning && counter->nItemCount >= earning->nItemAttr;
}

} // namespace

void LegacyFacade::Send_UserData(std::string_view nickName, std::string_view imageUrl) {
    SoapRequests::Send_UserData(nickName, imageUrl, false);
}

void LegacyFacade::Send_UserFriendsData(std::string_view friendID) {
    SoapRequests::Send_UserFriendsData({{std::string(friendID), "null"}});
}

void LegacyFacade::Send_RankInfo(int category, int type, int, int count) {
    SoapRequests::Send_RankInfo(category, type, 0, count);
}

void LegacyFacade::Send_ItemData(const VeltraItemDTO& row, int attribute, std::int64_t count, ItemOperation operation) {
    Send_ItemsData(row.nItemType, row.nItemID, attribute, count, operation);
}

void LegacyFacade::Send_ItemInfo(std::string_view authSeq, int itemType) {
    // Emptied before asking, so that rows of two players never mix: WaitingLayer adds rows to this
    // dictionary without clearing it.
    DAO::getInstance()->friends.friendItemDict.clear();
    SoapRequests::Send_ItemInfo(authSeq, itemType);
}

void LegacyFacade::Send_UserFriendRequestDatas(std::string_view friendID, SocialRequest mode) {
    // Stays set after the call, for the Send_PointShopResult that follows to read.
    requestKind = mode;
    SoapRequests::Send_UserFriendRequestDatas(friendID);
}

void LegacyFacade::Send_MessageData(SocialRequest kind, std::string_view toAuthSeq, int itemType, int itemID,
                                    int itemAttr, std::int64_t itemCount, std::string_view message, int log) {
    requestKind = kind;
    SoapRequests::Send_MessageData(toAuthSeq, itemType, itemID, itemAttr, itemCount, message, log);
}

void LegacyFacade::Send_ShopResult(std::string_view receiver, std::string_view message, int shopIndex) {
    requestKind = SocialRequest::Gift;
    SoapRequests::Send_ShopResult(receiver, message, shopIndex);
}

// For a charm within the limit, the call for the daily counter finds the favour and calls this
// method again with 612; that inner call then announces the outcome, and the outer one returns. A
// grant that fails goes on as a plain result, so the lobby is still brought up to date. Without a
// lobby the grant stands, but nothing is shown and no points follow.
void LegacyFacade::Send_PointShopResult(int productID) {
    const VeltraItemDTO* row = grant(productID);
    const int result = row ? resultOf(*row, requestKind) : kPlainResult;
    LobbyScreen* lobby = findLobbyScreen();
    if (!lobby)
        return;

    presentReward(*lobby, result);
    if (const Favour* favour = findFavour(&Favour::dailyCounter, result)) {
        if (!isLimitReached(*favour)) {
            logIfAny(favour->earningLog);
            Send_PointShopResult(favour->earning);
        } else if (favour->kind == SocialRequest::Charm) {
            // The charm has its own announcement because its notice needs the ranking row held by
            // the open question.
            announceCharm(*lobby);
        } else {
            logIfAny(favour->limitLog);
            lobby->destoryConfirmPopUp();
            lobby->callAlarmPopUp(favour->notice);
        }
        return;
    }
    concludeGrant(*lobby, result);
}

// Closes the dialog that led to the grant, or refreshes the lobby's data when no case applies.
// Results that belong to a favour's counter do not get here.
void LegacyFacade::concludeGrant(LobbyScreen& lobby, int result) {
    if (result == item_type::Friendship) {
        lobby.destoryConfirmPopUp();
        if (requestKind == SocialRequest::Charm) {
            announceCharm(lobby);
        } else if (const Favour* favour = findFavour(&Favour::kind, requestKind)) {
            lobby.callAlarmPopUp(favour->notice);
            // Ends the favour, so that a later product from 201 to 699 counts as a shop purchase
            // again.
            requestKind = SocialRequest::None;
        }
    } else if (result == item_type::Hero) {
        if (const std::optional<int> hero = lobby.shownHero()) {
            lobby.onHeroBought(*hero);
            lobby.destoryConfirmPopUp();
        }
    } else if (kShopProducts.contains(result) || (lobby.isRunSetUpOpen() && lobby.isConfirmOpen())) {
        lobby.destoryConfirmPopUp();
    } else {
        lobby.UpdateUserData();
    }
}

LegacyFacade& legacyFacade() {
    return serverLayer().facade();
}

} // namespace jolvak
