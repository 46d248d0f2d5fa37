/*
 * Moves the data of server replies into the state that the game keeps. checkReply decides whether
 * a reply may be used, and takeCommonFields then does the work that a table lists for its kind,
 * such as keeping the server time. The remaining functions replace or update whole collections, or
 * build a single object from a row for the caller to store. They work on shared state reached
 * through DAO, the catalogues and the inventory. serverWeek depends on the time that
 * takeCommonFields stored earlier.
 */
#include "soap/replies.h"

#include "engine/base/log.h"
#include "engine/platform/message_box.h"
#include "state/dao.h"
#include "state/network/brisk.h"
#include "state/util/date_time.h"

#include <algorithm>

namespace jolvak {
namespace {

using namespace Brisk;

// The one error code that is explained to the player. checkReply only logs the others.
constexpr int kNickNameTaken = 10015;

void logServer(const CPK_Base& reply) {
    engine::log::debug("VERSION = {}, IP = {}", reply.attributes().text("VERSION"), reply.attributes().text("IP"));
}

// Ignores the reply, but takes it to fit the `apply` pointer of the table. After a drop-out the
// stored id no longer stands for an account.
void forgetAuthID(const CPK_Base&) {
    _Set_AuthID("");
}

// Uses the first row only. Without rows the timer is set to 0.
void takeRankingTimer(const CPK_Base& reply) {
    __Set_TimerServerClear(as<CPK_RankExtra>(reply).GetRemainTime(0));
}

/// What every client does with a reply, before its own handler runs.
struct CommonHandler {
    // The search key of the table. Each kind should appear once, since the search stops at the
    // first match.
    PacketKind kind = PacketKind::None;
    std::string_view name; ///< for the log
    // Whether the time in the reply replaces the stored server time. With false, a time that the
    // reply does carry is ignored.
    bool takesTime = false;
    // Extra work for the kind. Table rows that leave it out get null, so it is tested before the
    // call.
    void (*apply)(const CPK_Base&) = nullptr;
};

using enum PacketKind;

// clang-format off
constexpr CommonHandler kCommonHandlers[] = {
    // kind                  name                           time
    {GameInfo,               "Recv_GameInfo",               true},
    {ServerVersion,          "Recv_ServerInfo",             true,  logServer},
    {Login,                  "Recv_Login",                  true},
    {Logout,                 "Recv_LogOut",                 false},
    {UserData,               "Recv_UserData",               true},
    {UserInfo,               "Recv_UserInfo",               true},
    {UserFriendsData,        "Recv_UserFriendsData",        false},
    {UserFriendsInfo,        "Recv_UserFriendsInfo",        true},
    {RanksData,              "Recv_RankData",               true},
    {RanksInfo,              "Recv_RankInfo",               true},
    {EventInfos,             "Recv_EventInfos",             true},
    {BannerInfos,            "Recv_BannerInfos",            true},
    {MessageData,            "Recv_MessageData",            true},
    {MessageInfos,           "Recv_MessageInfo",            true},
    {ItemsData,              "Recv_ItemsData",              true},
    {ItemsInfo,              "Recv_ItemsInfo",              true},
    {ShopInfos,              "Recv_ShopInfos",              true},
    {ShopResult,             "Recv_ShopResult",             true},
    {ShopLogInfos,           "Recv_ShopLogInfos",           true},
    {UserDropOut,            "Recv_UserDropOut",            false, forgetAuthID},
    {UserFriendRequestDatas, "Recv_UserFriendRequestDatas", false},
    {UserFriendRequestInfos, "Recv_UserFriendRequestInfos", true},
    {MessageResults,         "Recv_MessageResult",          true},
    {MessagePush,            "Recv_MessagePush",            true},
    {Device,                 "Recv_Device",                 false},
    {TextInfo,               "Recv_TextInfos",              true},
    {TeamEventInfos,         "Recv_TeamEventInfos",         true},
    {TeamData,               "Recv_TeamData",               false},
    {TeamInfos,              "Recv_TeamInfos",              true},
    {TeamResults,            "Recv_TeamResults",            false},
    {TeamRankInfos,          "Recv_TeamRankInfos",          true},
    {TeamMemberInfos,        "Recv_TeamMemberInfos",        true},
    {TeamLogInfos,           "Recv_TeamLogInfos",           true},
    {CSData,                 "Recv_CSData",                 false},
    {RankExtra,              "Recv_RankExtra",              true,  takeRankingTimer},
    {MessageLogInfos,        "Recv_MessageLogInfos",        true},
    {PushData,               "Recv_PushData",               false},
    {PushInfo,               "Recv_PushInfo",               true},
    {EventResultInfos,       "Recv_EventResultsInfos",      true},
    {BannerResult,           "Recv_BannerResults",          false},
    {ItemsEffect,            "Recv_ItemsEffect",            true},
    {PointShopInfo,          "Recv_PointShopInfo",          true},
    {PointShopResult,        "Recv_PointShopResult",        true},
    {ObjectEffect,           "Recv_ObjectEffect",           true},
    {ObjectData,             "Recv_ObjectData",             true},
    {ObjectInfo,             "Recv_ObjectInfo",             true},
};
// clang-format on

} // namespace

// True means that the reply may be used. Each non-zero error code gives false, including the one
// that shows a message, so the caller must stop there and keep its present data.
bool checkReply(const CPK_Base& reply) {
    const int kind = static_cast<int>(reply.kind());
    engine::log::debug("NotiCenter_NetWork {}", kind);
    if (reply.GetErrorCode() == 0)
        return true;

    engine::log::debug(" NotiCenter_NetWork Error :  GetPacket() = {}, GetHeader() = {} ", reply.GetMethod(), kind);
    // The message box only informs the player and does not change the result.
    if (reply.GetErrorCode() == kNickNameTaken)
        engine::showMessageBox({.title = "이미 사용하고 있는 닉네임입니다.", .text = "다른 닉네임을 사용해 주세요."});
    return false;
}

void takeCommonFields(const CPK_Base& reply) {
    // A linear search by kind through the `kind` member. A kind without an entry returns early,
    // with no log line, no time and no extra work.
    const auto* handler = std::ranges::find(kCommonHandlers, reply.kind(), &CommonHandler::kind);
    if (handler == std::end(kCommonHandlers))
        return;

    // Rows may hold login ids, which double as passwords, so they are only counted.
    engine::log::debug("{}: {} rows", handler->name, reply.rows().size());
    // Both conditions must hold, so a reply without a time leaves the last known one in place and
    // does not blank it.
    if (const std::optional<std::string> time = reply.GetTime(); time && handler->takesTime)
        DAO::getInstance()->account.serverTimeText = *time;
    if (handler->apply)
        handler->apply(reply);
}

// The reply is the full list, so the old friends go first, and a reply without rows leaves no
// friends. Call it only after checkReply has accepted the reply.
void replaceFriends(const CPK_UserFriendsInfo& reply) {
    Friends& friends = DAO::getInstance()->friends;
    // All three containers are cleared together, because they point to the same users. Clearing
    // only some would leave lookups that find friends no longer in the list.
    friends.friendUserList.clear();
    friends.friendUserByAuthSeq.clear();
    friends.friendUserByLoginID.clear();
    for (const CUserFriend& row : reply.readRows()) {
        VeltraUserDTO* user = VeltraUserDTO::create();
        user->strAuthSeq = row.authSeq;
        user->strLoginID = row.loginID;
        user->strNickName = row.nickName;
        // One object is entered three times, so a change made through the list also shows through
        // both lookups. If two rows share an id, the list still gets both.
        friends.friendUserList.emplace_back(user);
        friends.friendUserByAuthSeq.set(row.authSeq, user);
        friends.friendUserByLoginID.set(row.loginID, user);
    }
}

// Replaces the whole catalogue in the same way. The list and the dictionary are emptied before the
// first add, so no old text remains beside the new ones.
void replaceTexts(const CPK_TextInfo& reply) {
    catalogues().textList.clear();
    catalogues().textDict.clear();
    for (const CTextSub& row : reply.readRows()) {
        VeltraTextDTO* text = VeltraTextDTO::create();
        text->nTextType = row.textType;
        text->nTextID = row.textID;
        text->strText = row.text;
        catalogues().add(text);
    }
}

// Updates items that the player already has and creates none. Returns the id of the last row that
// matched, or nullopt when none did. For rows with ids 5, 9 and 7, where 9 is not in the
// inventory, the result is 7.
std::optional<int> updateInventory(const CPK_ItemsData& reply) {
    std::optional<int> lastCode;
    for (const CItemDataSub& row : reply.readRows()) {
        if (VeltraItemDTO* owned = inventory().find(row.item.id)) {
            owned->nItemAttr = row.item.attribute;
            // The count in the reply is the new total, so it is assigned and not added. An owned 3
            // with a reply of 5 becomes 5.
            owned->nItemCount = row.item.count;
            // The rows have no date of their own, so each item gets the time of the reply, or an
            // empty text without one.
            owned->strUpdateTime = reply.GetTime().value_or("");
            lastCode = row.item.id;
        }
    }
    return lastCode;
}

// A row does not say whose item it is, so the caller supplies the authSeq. It is taken by value
// and moved, which saves a copy for a temporary. The item is only built here, and adding it to the
// inventory is up to the caller.
VeltraItemDTO* makeItem(const CItemSub& row, std::string authSeq) {
    VeltraItemDTO* made = VeltraItemDTO::create();
    made->strAuthSeq = std::move(authSeq);
    made->nItemType = row.item.type;
    made->nItemID = row.item.id;
    made->nItemAttr = row.item.attribute;
    made->nItemCount = row.item.count;
    // Empty for the items of shop results, which are read without a date.
    made->strUpdateTime = row.updateTime;
    return made;
}

// Copies one shop row into a new product and files it nowhere. A field added to CShopSub has to be
// added here too, or it stops at this point.
VeltraCashItemDTO* makeCashItem(const CShopSub& row) {
    VeltraCashItemDTO* product = VeltraCashItemDTO::create();
    product->nShopType = row.shopType;
    product->nIndex = row.index;
    product->nPrice = row.price;
    product->nItemOption1 = row.option;
    product->strDesc = row.description;
    product->strBillCode = row.billCode;
    product->strImageUrl = row.imageUrl;
    product->strName = row.itemName;
    return product;
}

// The counterpart for the point shop. It keeps the regular and the sale price side by side and
// does not decide which applies.
VeltraPointItemDTO* makePointItem(const CPointShopSub& row) {
    VeltraPointItemDTO* product = VeltraPointItemDTO::create();
    product->nType = row.productType;
    product->nProductID = row.productID;
    // Takes pointItemID, not productID. The similar names make these two easy to swap.
    product->nItemID = row.pointItemID;
    product->strProductName = row.productName;
    product->nProductPrice = row.price;
    product->nSalePrice = row.salePrice;
    return product;
}

// Follows veltraUserInfo without a test, so the account must have it by now. The result refers to
// the string inside it, so copy it if the user info may be replaced.
const std::string& ownAuthSeq() {
    return DAO::getInstance()->account.veltraUserInfo->strAuthSeq;
}

// Needs a stored server time, so a reply that takes the time must have come first. The device
// clock is not used.
std::string serverWeek() {
    const std::int64_t day = TimeConvert::create(DAO::getInstance()->account.serverTimeText)->nDayNumber;
    // Adding 6 before the integer division rounds up, so seven days share a number: days 1 to 7
    // give 1, day 8 gives (8 + 6) / 7 = 2, and day 15 gives 3.
    return std::to_string((day + 6) / 7);
}

} // namespace jolvak
