/*
 * Loads the game state after a login as a chain in which a reply is stored and the next request
 * sent. It runs from the player's race records through items, messages, friends, ranking, friends'
 * items and records, and events to the daily reset. Replies of one kind serve several steps, so
 * flags, cursors and eventCategory tell which step a reply belongs to; they are set before the
 * request goes out. When start does the listening, a reply that fails checkReply is not passed on,
 * and the chain stops there.
 */
#include "soap/loading_chain.h"

#include "engine/base/log.h"
#include "engine/base/notification_centre.h"
#include "soap/daily_reset.h"
#include "soap/message_routing.h"
#include "soap/protocol/transport.h"
#include "soap/replies.h"
#include "state/dao.h"
#include "store/catalogue_index.h"

#include <algorithm>

namespace jolvak {
namespace {

using namespace Brisk;

constexpr int kObjectsByName = 2;
constexpr int kFriendRequestHours = 31 * 24;
constexpr int kRewardEvent = 394;

enum EventCategory { Notices = 0, Events = 1, InGameEvents = 2 };

/// The replies that only a login has a use for.
constexpr PacketKind kLoginReplies[] = {PacketKind::GameInfo, PacketKind::Login,       PacketKind::Logout,
                                        PacketKind::Device,   PacketKind::ItemsEffect, PacketKind::ObjectEffect};

DAO& dao() {
    return *DAO::getInstance();
}

// Asks for as many ranks as there are friends, so the friend list must be up to date before this.
void askForFriendRanking() {
    SoapRequests::Send_RankInfo(SoapRequests::kFriendRanking, 1, 1,
                                static_cast<int>(dao().friends.friendUserList.size()));
}

bool compare_values(const VeltraRankDTO* first, const VeltraRankDTO* second) {
    // Puts the highest score first. The comparison has to be strict, as std::ranges::sort
    // requires: for two equal scores both orders must give false.
    return first->nGameScore > second->nGameScore;
}

bool compare_values2(const VeltraObjectDTO* first, const VeltraObjectDTO* second) {
    return first->bodyS > second->bodyS;
}

/// With its body parsed.
VeltraObjectDTO* makeObject(const CObjectInfoSub& row) {
    VeltraObjectDTO* object = VeltraObjectDTO::create();
    object->nObjectIdx = row.index;
    object->nObjectType = row.objectType;
    object->strObjectName = row.objectName;
    object->strObjectData = row.objectData;
    object->strRegDate = row.regDate;
    object->nOperator = row.result;
    return VeltraObjectDTO::create(object);
}

VeltraMessageDTO* makeMessage(const CMessageSub& row) {
    VeltraMessageDTO* message = VeltraMessageDTO::create();
    message->strAuthKey = row.authKey;
    message->strAuthSeq = row.requestAuthSeq;
    message->strMsgText = row.text;
    message->strRegTime = row.regTime;
    // The type arrives as a character code and becomes a string of one character: 65 gives "A".
    message->strMsgType.assign(1, static_cast<char>(row.messageType));
    message->nActive = row.active;
    message->nItemID = row.item.id;
    message->nItemType = row.item.type;
    message->nItemAttr = row.item.attribute;
    message->nItemCount = row.item.count;
    return message;
}

VeltraRankDTO* makeRank(const CRankSub& row) {
    VeltraRankDTO* rank = VeltraRankDTO::create();
    rank->nRankTotal = row.maxCount;
    rank->strSortTime = row.sortTime;
    rank->nRanking = row.rank;
    rank->nGameScore = row.rankPoint;
    // strUserID takes the authSeq, by which a friend's items and records are asked for. The login
    // id goes to strUserName2, which veltraDataArrange looks up among the messenger friends.
    rank->strUserID = row.authSeq;
    rank->strUserName = row.nickName;
    rank->strUserImage = row.imageUrl;
    rank->strUserName2 = row.loginID;
    rank->strRegTime = row.regTime;
    return rank;
}

VeltraMessageLogDTO* makeMessageLog(const CMessageLogSub& row) {
    VeltraMessageLogDTO* entry = VeltraMessageLogDTO::create();
    entry->nLogType = row.remainTime;
    entry->strAuthSeq = row.responseAuthSeq;
    entry->strRegTime = row.regTime;
    entry->nItemID = row.item.id;
    entry->nItemType = row.item.type;
    entry->nItemCount = row.item.count;
    entry->nItemAttr = row.item.attribute;
    return entry;
}

ItemDict itemsOf(std::string_view authSeq) {
    ItemDict items;
    for (VeltraItemDTO* row : dao().friends.friendItemList) {
        if (row->strAuthSeq == authSeq)
            items.set(row->nItemID, row);
    }
    return items;
}

} // namespace

LoadingChain::~LoadingChain() {
    // The observer calls into this object through its address, so it must not outlive it. Without
    // start, none was registered.
    if (isListening)
        engine::notificationCentre().removeAllObservers(this);
}

void LoadingChain::start() {
    engine::notificationCentre().addObserver(this, CSoap_Server::kReplyNotification, [this](const std::any& payload) {
        // The payload must hold exactly a const CPK_Base*; any_cast throws for any other type, a
        // non-const pointer included.
        const CPK_Base& reply = *std::any_cast<const CPK_Base*>(payload);
        if (checkReply(reply))
            onReply(reply);
    });
    isListening = true;
    dailyCheckPending = false;
    asksForOwnObjects = true;
    // The first record under a key stays, so those of an earlier week or account must go.
    dao().raceObjects.objectList.clear();
    dao().raceObjects.objectDict.clear();
    Send_ObjectInfo(ownAuthSeq(), kObjectsByName, serverWeek());
}

// Requests.

void LoadingChain::Send_UserData(std::string_view nickName, std::string_view imageUrl) {
    SoapRequests::Send_UserData(nickName, imageUrl, true);
}

void LoadingChain::Send_UserFriendsData() const {
    SoapRequests::Send_UserFriendsData(friendsToAdd);
}

void LoadingChain::Send_UserFriendRequestInfos() {
    SoapRequests::Send_UserFriendRequestInfos(kFriendRequestHours);
}

void LoadingChain::Send_EventInfos(int category) {
    // Recv_EventInfos does not read its reply, so this is how it knows which category has been
    // answered.
    eventCategory = category;
    SoapRequests::Send_EventInfos(category);
}

void LoadingChain::Send_EventResultsInfos(int) {
    SoapRequests::Send_EventResultsInfos(kRewardEvent);
}

void LoadingChain::Send_ItemInfo(std::string_view authSeq, int itemType) {
    asksForFriendItems = true;
    SoapRequests::Send_ItemInfo(authSeq, itemType);
}

void LoadingChain::Send_MessageInfo(int category) {
    // Only the inbox is emptied first. Recv_MessageInfo appends, so a second load would otherwise
    // list each message twice.
    if (category == kInbox) {
        Mailbox& mailbox = dao().mailbox;
        mailbox.messageList.clear();
        mailbox.giftMessageList.clear();
        mailbox.kakaoMessageList.clear();
        mailbox.friendMessageList.clear();
    }
    SoapRequests::Send_MessageInfo(category);
}

void LoadingChain::Send_MessageLogInfos(int expiryTime, int itemID) {
    dao().mailbox.messageLogList.clear();
    dao().mailbox.messageLogDict.clear();
    SoapRequests::Send_MessageLogInfos(expiryTime, itemID);
}

void LoadingChain::Send_ItemsInfo() {
    inventory().clear();
    // Clears a mark left by a friend's request that got no reply; it would send the player's own
    // rows to the friends' list.
    asksForFriendItems = false;
    SoapRequests::Send_ItemsInfo(ownAuthSeq(), 0, 0);
}

void LoadingChain::Send_ShopInfos(int shopType) {
    catalogues().cashItemList.clear();
    SoapRequests::Send_ShopInfos(shopType);
}

void LoadingChain::Send_PointShopInfo() {
    catalogues().pointItemList.clear();
    SoapRequests::Send_PointShopInfo();
}

void LoadingChain::Send_FriendsItemInfo() {
    // One friend per call: with three ranked, the cursor asks at 0, 1 and 2 and finds nobody at 3,
    // where the pass over the race records begins. Both cursors count along veltraRankInfoAll, so
    // its order must hold until both passes are over; veltraDataArrange sorts it only after that.
    if (const VeltraRankDTO* next = elementAt(dao().rankings.veltraRankInfoAll, friendItemCursor)) {
        ++friendItemCursor;
        Send_ItemInfo(next->strUserID, item_type::Setting);
        return;
    }
    // Emptied once, between the two passes. Send_FriendsObjInfo runs again for each friend and
    // would lose the records already gathered.
    dao().raceObjects.friendObjectList.clear();
    dao().raceObjects.friendObjectDict.clear();
    friendObjectCursor = 0;
    Send_FriendsObjInfo();
}

void LoadingChain::Send_FriendsObjInfo() {
    if (const VeltraRankDTO* next = elementAt(dao().rankings.veltraRankInfoAll, friendObjectCursor)) {
        ++friendObjectCursor;
        Send_ObjectInfo(next->strUserID, kObjectsByName, serverWeek());
    } else {
        Send_EventInfos(Notices);
    }
}

// Replies, in the order of the chain.

void LoadingChain::onReply(const CPK_Base& reply) {
    using Self = LoadingChain;
    static const ReplyHandler<Self> handlers[] = {
        &Self::Recv_ObjectInfo,
        &Self::Recv_ItemsInfo,
        &Self::Recv_MessageInfo,
        &Self::Recv_ServerInfo,
        &Self::Recv_UserFriendsData,
        &Self::Recv_UserFriendsInfo,
        &Self::Recv_RankInfo,
        &Self::Recv_MessageLogInfos,
        &Self::Recv_EventInfos,
        &Self::Recv_EventResultsInfos,
        &Self::Recv_UserFriendRequestInfos,
        &Self::Recv_ItemsData,
        &Self::Recv_UserData,
        &Self::Recv_UserInfo,
        &Self::Recv_TextInfos,
        &Self::Recv_ShopInfos,
        &Self::Recv_PointShopInfo,
    };
    if (std::ranges::count(kLoginReplies, reply.kind()) == 0)
        handleReply(*this, handlers, reply);
}

void LoadingChain::Recv_ObjectInfo(const CPK_ObjectInfo& reply) {
    const bool own = std::exchange(asksForOwnObjects, false);
    RaceObjects& objects = dao().raceObjects;
    List<VeltraObjectDTO>& list = own ? objects.objectList : objects.friendObjectList;
    Dict<VeltraObjectDTO>& byKey = own ? objects.objectDict : objects.friendObjectDict;
    for (const CObjectInfoSub& row : reply.readRows()) {
        // Both players of a race keep its record.
        VeltraObjectDTO* object = makeObject(row);
        // If two friends raced each other, the record comes with both replies under one bodyKEY,
        // and the first is kept. The player's own records have a separate dictionary, so a race
        // against a friend may stand in both.
        if (!byKey.find(object->bodyKEY)) {
            list.emplace_back(object);
            byKey.set(object->bodyKEY, object);
        }
    }
    if (own)
        Send_ItemsInfo();
    else
        Send_FriendsObjInfo();
}

void LoadingChain::Recv_ItemsInfo(const CPK_ItemsInfo& reply) {
    // Each reply uses up the mark, and Send_ItemInfo sets it again for the next friend.
    const bool ofFriend = std::exchange(asksForFriendItems, false);
    for (const CItemSub& row : reply.readRows()) {
        VeltraItemDTO* made = makeItem(row, reply.GetAuthSeq().value_or(""));
        if (ofFriend)
            dao().friends.friendItemList.emplace_back(made);
        else
            inventory().add(made);
    }
    if (ofFriend)
        Send_FriendsItemInfo();
    else
        Send_MessageInfo(kInbox);
}

void LoadingChain::Recv_MessageInfo(const CPK_MessageInfos& reply) {
    for (const CMessageSub& row : reply.readRows())
        dao().mailbox.messageList.emplace_back(makeMessage(row));
    Send_ServerInfo();
}

void LoadingChain::Recv_ServerInfo(const CPK_ServerVersion&) {
    // The first time round the messages are worked through, the second time the daily reset. The
    // flag stays set after that, so further replies of this kind run the reset again until start
    // clears it.
    if (dailyCheckPending)
        DailyDataCheck();
    else
        messageAnalysis();
}

void LoadingChain::messageAnalysis() {
    RoutingResult result = routeMessages();
    friendsToAdd = std::move(result.friendsToAdd);
    // This request runs beside the chain, which goes on below without waiting for it. Its reply
    // still reaches Recv_ItemsData, so showLoading can be called before the chain has ended.
    if (!result.changedRows.empty())
        Send_ItemsData(result.changedRows);
    if (friendsToAdd.empty())
        askForFriendRanking();
    else
        Send_UserFriendsData();
}

void LoadingChain::Recv_UserFriendsData(const CPK_UserFriendsData&) {
    Send_UserFriendsInfo();
}

void LoadingChain::Recv_UserFriendsInfo(const CPK_UserFriendsInfo& reply) {
    replaceFriends(reply);
    askForFriendRanking();
}

void LoadingChain::Recv_RankInfo(const CPK_RanksInfo& reply) {
    Rankings& rankings = dao().rankings;
    rankings.veltraRankInfoAll.clear();
    rankings.rankInfoDict.clear();
    for (const CRankSub& row : reply.readRows())
        rankings.rankInfoDict.set(row.authSeq, rankings.veltraRankInfoAll.emplace_back(makeRank(row)));
    Send_MessageLogInfos(1, item::SingleCharms);
}

void LoadingChain::Recv_MessageLogInfos(const CPK_MessageLogInfos& reply) {
    Mailbox& mailbox = dao().mailbox;
    for (const CMessageLogSub& row : reply.readRows())
        mailbox.messageLogDict.set(row.responseAuthSeq, mailbox.messageLogList.emplace_back(makeMessageLog(row)));
    dao().friends.friendItemList.clear();
    friendItemCursor = 0;
    Send_FriendsItemInfo();
}

void LoadingChain::Recv_EventInfos(const CPK_EventInfos&) {
    switch (eventCategory) {
    case Notices: Send_EventInfos(Events); break;
    case Events: Send_EventInfos(InGameEvents); break;
    case InGameEvents: Send_EventResultsInfos(0); break;
    default: break;
    }
}

void LoadingChain::Recv_EventResultsInfos(const CPK_EventResultInfos&) {
    veltraDataArrange();
}

void LoadingChain::veltraDataArrange() {
    engine::log::debug("single charms: {}", inventory().count(item::SingleCharms));
    Rankings& rankings = dao().rankings;
    // Sorted before numbering: scores of 50, 90 and 70 become 90, 70 and 50 with ranks 1, 2 and 3.
    // Equal scores get different ranks, in no fixed order. The ranking that came with the reply is
    // overwritten.
    std::ranges::sort(rankings.veltraRankInfoAll, compare_values);
    int position = 0;
    for (VeltraRankDTO* rank : rankings.veltraRankInfoAll) {
        rank->nRanking = ++position;
        if (dao().messenger.kakaoAppFriendDict.find(rank->strUserName2))
            rank->bRankFlag = true;
        // friendItemList is complete by now, since the chain asks for events only after the last
        // friend has been answered.
        rankings.rankItemDict[rank->strUserID] = itemsOf(rank->strUserID);
    }
    std::ranges::sort(dao().raceObjects.friendObjectList, compare_values2);
    Send_UserFriendRequestInfos();
}

void LoadingChain::Recv_UserFriendRequestInfos(const CPK_UserFriendRequestInfos&) {
    // Set before the request, so that Recv_ServerInfo turns to the reset instead of going through
    // the messages again.
    dailyCheckPending = true;
    Send_ServerInfo();
}

void LoadingChain::DailyDataCheck() {
    dailyCheckPending = true;
    // An empty list is passed on too, unlike in messageAnalysis, because only the reply leads to
    // showLoading. The rows already hold their new values, hence Set.
    Send_ItemsData(applyDailyReset(), ItemOperation::Set);
}

void LoadingChain::Recv_ItemsData(const CPK_ItemsData& reply) {
    updateInventory(reply);
    showLoading();
}

// Replies outside the chain.

void LoadingChain::Recv_UserData(const CPK_UserData&) {
    Send_UserInfo();
}

void LoadingChain::Recv_UserInfo(const CPK_UserInfo& reply) {
    // Without the login id, which doubles as the password.
    engine::log::debug("AUTH_SEQ = {}, NICK_NAME = {}, IMG_URL = {}", reply.GetAuthSeq().value_or(""),
                       reply.GetNickName().value_or(""), reply.GetImgUrl().value_or(""));
}

void LoadingChain::Recv_TextInfos(const CPK_TextInfo& reply) {
    replaceTexts(reply);
    // Texts asked for on their own also lead into the chain: the reply with the friend list asks
    // for the ranking, and the later steps follow from there.
    Send_UserFriendsInfo();
}

void LoadingChain::Recv_ShopInfos(const CPK_ShopInfos& reply) {
    for (const CShopSub& row : reply.readRows())
        catalogues().cashItemList.emplace_back(makeCashItem(row));
}

void LoadingChain::Recv_PointShopInfo(const CPK_PointShopInfo& reply) {
    for (const CPointShopSub& row : reply.readRows())
        catalogues().pointItemList.emplace_back(makePointItem(row));
}

void LoadingChain::veltraDataArrange2() {
    indexCatalogues(catalogues(), {.definesHeroes = true, .leavesOutAchievements = false, .sorts = false});
}

} // namespace jolvak
