#include "soap/requests.h"

#include "engine/base/log.h"
#include "engine/platform/message_box.h"
#include "state/dao.h"
#include "state/network/brisk.h"

namespace jolvak {
namespace {

using namespace Brisk;

constexpr int kMessagesPerPage = 99;
constexpr int kMessageExpiryDays = 3;
constexpr int kOutbox = 1;
constexpr int kItemsOfType = 1;
/// Both the index and the type of every object that the game stores.
constexpr int kGameObject = 12000;

std::function<void(const CPK_Base&)> packetSender;

bool checkAuthID(std::string title) {
    if (!_Get_AuthID().empty())
        return true;
    engine::showMessageBox({.title = std::move(title), .text = "_Get_AuthID()가 존재하지 않습니다."});
    return false;
}

} // namespace

void setPacketSender(std::function<void(const CPK_Base&)> sender) {
    packetSender = std::move(sender);
}

void SoapRequests::send(const CPK_Base& packet) {
    if (packetSender)
        packetSender(packet);
}

void SoapRequests::sign(CPK_Base& packet, std::initializer_list<Attribute> attributes) {
    packet.set({"authid", _Get_AuthID()});
    for (const Attribute& attribute : attributes)
        packet.set(attribute);
}

void SoapRequests::Send_ServerInfo() {
    engine::log::debug("서버정보 요청");
    send(CPK_ServerVersion());
}

void SoapRequests::Send_GameInfo(std::string_view gameID, int platType) {
    CPK_GameInfo packet;
    packet.set({"gameid", gameID});
    packet.set({"plattype", platType});
    send(packet);
}

void SoapRequests::Send_Login(std::string_view gameID, int gameVersion, int authType, std::string_view loginID) {
    CPK_Login packet;
    packet.set({"gameid", gameID});
    packet.set({"gamever", gameVersion});
    packet.set({"authtype", authType});
    packet.set({"loginid", loginID});
    packet.set({"loginps", loginID});
    send(packet);
}

void SoapRequests::Send_LogOut() {
    if (checkAuthID("Send_LogOut "))
        send(build<CPK_Logout>());
}

void SoapRequests::Send_Device() {
    if (!checkAuthID("Send_Device "))
        return;
    send(build<CPK_Device>({{"model", _Get_DeviceModel()},
                            {"osver", _Get_DeviceSystemVersion()},
                            {"os", _Get_DeviceSystemName()},
                            {"lancode", _Get_DeviceLanguageCode()},
                            {"ostype", kPlatform}}));
}

void SoapRequests::Send_UserData() {
    Send_UserData("none", "1", true);
}

bool SoapRequests::Send_UserData(std::string_view nickName, std::string_view imageUrl, bool duplicate) {
    if (!checkAuthID("Send_UserData "))
        return false;
    auto packet = build<CPK_UserData>();
    packet.SetNickName(nickName);
    packet.SetImageUrl(imageUrl);
    packet.SetDuplicate(duplicate ? 1 : 0);
    send(packet);
    return true;
}

void SoapRequests::Send_UserInfo() {
    if (checkAuthID("Send_UserData "))
        send(build<CPK_UserInfo>());
}

void SoapRequests::Send_UserDropOut() {
    if (checkAuthID("Send_UserData "))
        send(build<CPK_UserDropOut>());
}

void SoapRequests::Send_UserFriendsData(const std::vector<Friend>& added) {
    auto packet = build<CPK_UserFriendsData>({{"TYPE", 0}});
    for (const auto& [id, name] : added)
        packet.AddFriend(id, name);
    send(packet);
}

void SoapRequests::Send_UserFriendsInfo() {
    send(build<CPK_UserFriendsInfo>({{"category", 0}}));
}

void SoapRequests::Send_UserFriendRequestDatas(std::optional<std::string_view> loginID) {
    auto packet = build<CPK_UserFriendRequestDatas>();
    if (loginID)
        packet.AddFriend(*loginID);
    send(packet);
}

void SoapRequests::Send_UserFriendRequestInfos(int expiryTime) {
    send(build<CPK_UserFriendRequestInfos>({{"expirytime", expiryTime}}));
}

void SoapRequests::Send_RankData(int rankType, int rankPoint) {
    auto packet = build<CPK_RanksData>();
    packet.AddRank(rankType, rankPoint);
    send(packet);
}

CPK_RanksInfo SoapRequests::buildRankInfo(int category, int type, int position, int count) {
    return build<CPK_RanksInfo>({{"category", category}, {"type", type}, {"pos", position}, {"count", count}});
}

void SoapRequests::Send_RankInfo(int category, int type, int position, int count) {
    CPK_RanksInfo packet = buildRankInfo(category, type, position, count);
    if (category == kFriendRanking) {
        for (const VeltraUserDTO* user : DAO::getInstance()->friends.friendUserList)
            packet.AddFriendRank(user->strAuthSeq);
    }
    send(packet);
}

void SoapRequests::Send_RankExtra(int option) {
    send(build<CPK_RankExtra>({{"category", 1}, {"option", option}}));
}

void SoapRequests::Send_EventInfos(int category) {
    send(build<CPK_EventInfos>({{"category", category}}));
}

void SoapRequests::Send_EventResultsInfos(int eventIndex) {
    send(build<CPK_EventResultInfos>({{"eventidx", eventIndex}}));
}

void SoapRequests::Send_BannerInfos() {
    send(build<CPK_BannerInfos>());
}

void SoapRequests::Send_BannerResults(int) {
    send(build<CPK_BannerResult>({{"banneridx", 0}, {"category", 1}}));
}

void SoapRequests::Send_MessageData(std::string_view toAuthSeq, int itemType, int itemID, int itemAttr,
                                    std::int64_t itemCount, std::string_view message, int log) {
    send(build<CPK_MessageData>({{"toauthseq", toAuthSeq},
                                 {"message", message},
                                 {"itemtype", itemType},
                                 {"itemid", itemID},
                                 {"itemattr", itemAttr},
                                 {"itemcnt", itemCount},
                                 {"log", log}}));
}

void SoapRequests::Send_MessageInfo(int category) {
    auto packet = build<CPK_MessageInfos>({{"category", category}});
    if (category == kInbox) {
        packet.set({"pos", 0});
        packet.set({"count", kMessagesPerPage});
    }
    if (category == kInbox || category == kOutbox)
        packet.SetExpiryDays(kMessageExpiryDays);
    send(packet);
}

void SoapRequests::Send_MessageResult(std::string_view authKey, MessageResult result) {
    auto packet = build<CPK_MessageResults>();
    packet.AddMessage(authKey, result);
    send(packet);
}

void SoapRequests::Send_MessageLogInfos(std::string_view friendAuthSeq, int expiryTime, int itemID) {
    auto packet = build<CPK_MessageLogInfos>({{"friendauthseq", friendAuthSeq}});
    packet.SetExpiryTime(expiryTime);
    packet.SetItemID(itemID);
    send(packet);
}

void SoapRequests::Send_MessageLogInfos(int expiryTime, int itemID) {
    auto packet = build<CPK_MessageLogInfos>();
    packet.SetExpiryTime(expiryTime);
    packet.SetItemID(itemID);
    send(packet);
}

void SoapRequests::Send_MessagePush() {
    send(build<CPK_MessagePush>());
}

void SoapRequests::Send_ItemsData(int type, int id, int attribute, std::int64_t count, ItemOperation operation) {
    auto packet = build<CPK_ItemsData>();
    packet.AddItem(type, id, attribute, count, operation);
    send(packet);
}

void SoapRequests::Send_ItemsData(const List<VeltraItemDTO>& rows, ItemOperation operation) {
    auto packet = build<CPK_ItemsData>();
    for (const VeltraItemDTO* row : rows)
        packet.AddItem(row->nItemType, row->nItemID, row->nItemAttr, row->nItemCount, operation);
    send(packet);
}

void SoapRequests::Send_ItemsData(const List<VeltraItemDTO>& rows) {
    auto packet = build<CPK_ItemsData>();
    for (const VeltraItemDTO* row : rows)
        packet.AddItem(row->nItemType, row->nItemID, row->nExtra1, row->nExtra2, ItemOperation{row->nExtra3});
    send(packet);
}

void SoapRequests::Send_ItemsInfo(std::string_view authSeq, int category, int value) {
    auto packet = build<CPK_ItemsInfo>();
    packet.SetAuthSeq(authSeq);
    packet.SetCategory(category);
    packet.SetValue(value);
    send(packet);
}

void SoapRequests::Send_ItemInfo(std::string_view authSeq, int itemType) {
    Send_ItemsInfo(authSeq, kItemsOfType, itemType);
}

void SoapRequests::Send_ObjectData(std::string_view recommendCode) {
    Send_ObjectData(recommendCode, fmt::format("{{RecommendCode={}}}", recommendCode), ObjectOperation::Insert);
}

void SoapRequests::Send_ObjectData(std::string_view name, std::string_view data, ObjectOperation operation) {
    auto packet = build<CPK_ObjectData>();
    packet.AddObject(kGameObject, kGameObject, name, data, operation);
    send(packet);
}

void SoapRequests::Send_ObjectInfo(std::string_view authSeq, int category, std::string_view value) {
    auto packet = build<CPK_ObjectInfo>({{"authseq", authSeq}, {"category", category}});
    if (!value.empty())
        packet.set({"value", value});
    send(packet);
}

void SoapRequests::Send_ObjectEffect() {
    send(build<CPK_ObjectEffect>({{"category", 0}, {"value", 0}}));
}

void SoapRequests::Send_ItemsEffect() {
    send(build<CPK_ItemsEffect>({{"category", 0}, {"value", 0}}));
}

void SoapRequests::Send_TextInfos(int category) {
    send(build<CPK_TextInfo>({{"category", category}, {"value", 0}}));
}

void SoapRequests::Send_ShopInfos(int shopType) {
    engine::log::debug("Send_ShopInfos {}", shopType);
    send(build<CPK_ShopInfos>({{"shoptype", 1}}));
}

CPK_ShopResult SoapRequests::buildShopResult(int shopIndex) {
    auto packet = build<CPK_ShopResult>();
    packet.SetShopIdx(shopIndex);
    packet.SetResult(_Get_AuthID() + std::to_string(__timeGetTime()));
    return packet;
}

void SoapRequests::Send_ShopResult(int shopIndex) {
    send(buildShopResult(shopIndex));
}

void SoapRequests::Send_ShopResult(std::string_view receiver, std::string_view message, int shopIndex) {
    CPK_ShopResult packet = buildShopResult(shopIndex);
    packet.set({"toauthseq", receiver});
    packet.set({"tomessage", message});
    send(packet);
}

void SoapRequests::Send_ShopLogInfos() {
    send(build<CPK_ShopLogInfos>({{"category", 1}, {"expirytime", 2}}));
}

void SoapRequests::Send_PointShopInfo() {
    send(build<CPK_PointShopInfo>({{"category", 0}, {"value", 0}}));
}

void SoapRequests::Send_PointShopResult() {
    send(build<CPK_PointShopResult>({{"PRODUCT_ID", 1}}));
}

void SoapRequests::Send_TeamEventInfos() {
    send(build<CPK_TeamEventInfos>());
}

void SoapRequests::Send_TeamData() {
    send(build<CPK_TeamData>({{"teamidx", 1}, {"teamname", "슈퍼울트라"}}));
}

void SoapRequests::Send_TeamInfos() {
    send(build<CPK_TeamInfos>({{"category", 0}}));
}

void SoapRequests::Send_TeamResults() {
    auto packet = build<CPK_TeamResults>();
    packet.AddTeam("AuthSeq", "메세지", 33, 1);
    send(packet);
}

void SoapRequests::Send_TeamRankInfos() {
    send(build<CPK_TeamRankInfos>({{"teameventidx", 1}, {"pos", 0}, {"count", 10}, {"category", 0}}));
}

void SoapRequests::Send_TeamMemberInfos() {
    send(build<CPK_TeamMemberInfos>({{"teamdataidx", 1}, {"teameventidx", 1}, {"category", 0}}));
}

void SoapRequests::Send_TeamLogInfos() {
    send(build<CPK_TeamLogInfos>({{"category", 1}, {"friendauthseq", "친구AuthSeq"}, {"expirytime", 1}}));
}

void SoapRequests::Send_CSData() {
    send(build<CPK_CSData>({{"content", "내용"}, {"phone", "전화번호"}, {"category", "분류"}, {"email", "이메일"}}));
}

void SoapRequests::Send_PushData() {
    send(build<CPK_PushData>({{"platformtype", kPlatform}, {"pushkey", "단말 pushkey"}}));
}

void SoapRequests::Send_PushInfo() {
    send(build<CPK_PushInfo>({{"platformtype", kPlatform}}));
}

} // namespace jolvak
