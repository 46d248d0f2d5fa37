/*
 * Takes an account from the version check to the change of scene, most replies sending the next
 * request. A first login goes through device, score and starting items before its profile is
 * opened; both kinds of login then pass Recv_UserInfo and go on through effects, shops, texts and
 * friends. The friend step repeats until CheckFriendList finds nobody new to add. Between the
 * steps, firstLogin, offeredFriends and objectOwner carry what the replies themselves do not tell.
 */
#include "soap/login_data_load_layer.h"

#include "engine/base/log.h"
#include "engine/platform/settings.h"
#include "soap/protocol/envelope.h"
#include "soap/replies.h"
#include "state/dao.h"
#include "state/network/brisk.h"
#include "state/setting_keys.h"
#include "store/catalogue_index.h"
#include "store/content/tables.h"

namespace jolvak {
namespace {

using namespace Brisk;

/// The nickname and picture of an account that has chosen none.
constexpr std::string_view kUnset = "null";
constexpr int kItemByCode = 2;
constexpr int kFirstScore = 100;

// clang-format off
/// What the SOAP server opens an account with, which is not what a new device stores.
constexpr tables::StartingRows kAccountRows[] = {
    // type                        codes            count  attribute
    {item_type::RunItem,           item::RunItems},
    {item_type::StrongItem,        {700, 700}},
    {item_type::Coins,             {200, 200},      10000},
    {item_type::Gold,              {300, 300},      10000},
    {item_type::SingleCharm,       {400, 400},      4},
    {item_type::CoupleCharm,       {500, 500},      4},
    {item_type::Friendship,        {601, 601},      10000},
    {item_type::Friendship,        {602, 602},      25000},
    {item_type::FriendshipEarning, {611, 611},      0,     1},
    {item_type::FriendshipEarning, {612, 612},      0,     30},
    {item_type::FriendshipEarning, {613, 614},      0,     20},
    {item_type::FriendshipEarning, {615, 618},      0,     10},
    {item_type::StrongItem,        item::StrongItems},
    {item_type::Hero,              {1001, 1001},    1,     1},
    {item_type::Hero,              {1002, 1005}},
    {item_type::Pet,               {2000, 2032}},
    {item_type::Achievement,       item::Achievements},
    {item_type::MissionSlot,       {4011, 4011},    4101,  4029},
    {item_type::MissionSlot,       {4012, 4012},    4201,  4030},
    {item_type::MissionSlot,       {4013, 4015}},
    {item_type::MissionComplete,   item::MissionCompleteMarks},
    {item_type::DailyCounter,      item::DailyCounters},
    {item_type::TotalCounter,      item::TotalCounters},
    {item_type::Mark,              {7001, 7005}},
    {item_type::Mark,              {7006, 7006},    1},
    {item_type::Flag,              {9001, 9002}},
    {item_type::Setting,           {10001, 10001},  item::FirstHero},
    {item_type::Setting,           {10002, 10003}},
    {item_type::Setting,           {10004, 10006},  1},
    {item_type::Setting,           {10007, 10008}},
    {item_type::Setting,           {10009, 10009},  1},
};
// clang-format on

/// Messenger ids do not fit in 32 bits.
bool isMessengerID(const std::string& id) {
    // Text that is no number reads as 0 and fails. The 64-bit type matters: 5000000000 passes here
    // but would not fit in 32 bits.
    return std::strtoll(id.c_str(), nullptr, 10) > 0;
}

} // namespace

// callNickNamePopUp and changeScene are later called without a check, so both must be set.
bool LoginDataLoadLayer::init(LoginCallBacks callBacks) {
    screen = std::move(callBacks);
    _Set_SecretType(static_cast<int>(SecretType::Escaped));
    return WaitingOverlay::init();
}

// Requests.

void LoginDataLoadLayer::Send_UserData(std::string_view nickName, std::string_view imageUrl) {
    // Holds while a new account still has to be opened with the placeholder name. The flag is
    // cleared only if the base call reports success; otherwise the next user info reply tries
    // again.
    const bool opensProfile = firstLogin && nickName == kUnset;
    if (SoapRequests::Send_UserData(nickName, imageUrl, !opensProfile) && opensProfile)
        firstLogin = false;
}

void LoginDataLoadLayer::Send_UserFriendsData() {
    std::vector<Friend> added;
    for (const KakaoDTO* user : DAO::getInstance()->friends.veltraAddFriendsInfo)
        added.push_back({user->kakaoId, user->nickName});
    SoapRequests::Send_UserFriendsData(added);
}

void LoginDataLoadLayer::Send_RankInfo(int category, int type, int, int count) {
    send(buildRankInfo(category, type, 0, count));
}

void LoginDataLoadLayer::Send_EventResultsInfos(int) {
    SoapRequests::Send_EventResultsInfos(0);
}

void LoginDataLoadLayer::Send_MessageResult(std::string_view, MessageResult) {
    send(build<CPK_MessageResults>());
}

void LoginDataLoadLayer::Send_ItemsDataAll() {
    auto packet = build<CPK_ItemsData>();
    for (const tables::StartingRows& rows : kAccountRows) {
        // Both ends of a range count: {613, 614} adds two rows, each with count 0 and attribute
        // 20. All rows go into one packet, so a single reply moves the chain on.
        for (int code = rows.codes.first; code <= rows.codes.last; ++code)
            packet.AddItem(rows.type, code, rows.attribute, rows.count, ItemOperation::Set);
    }
    send(packet);
}

void LoginDataLoadLayer::Send_ItemInfo(std::string_view authSeq, int itemCode) {
    Send_ItemsInfo(authSeq, kItemByCode, itemCode);
}

void LoginDataLoadLayer::Send_ObjectInfo(std::string_view authSeq, int category, std::string_view value) {
    // Kept for Recv_ObjectInfo, which tells by it whose records have come. A second request before
    // the first reply overwrites it.
    objectOwner = authSeq;
    SoapRequests::Send_ObjectInfo(authSeq, category, value);
}

// Replies, in the order of the chain.

void LoginDataLoadLayer::onReply(const CPK_Base& reply) {
    using Self = LoginDataLoadLayer;
    static const ReplyHandler<Self> handlers[] = {
        &Self::Recv_ServerInfo,    &Self::Recv_GameInfo,     &Self::Recv_Login,           &Self::Recv_LogOut,
        &Self::Recv_Device,        &Self::Recv_RankData,     &Self::Recv_ItemsData,       &Self::Recv_UserInfo,
        &Self::Recv_UserData,      &Self::Recv_ObjectEffect, &Self::Recv_ItemsEffect,     &Self::Recv_ShopInfos,
        &Self::Recv_PointShopInfo, &Self::Recv_TextInfos,    &Self::Recv_UserFriendsInfo, &Self::Recv_UserFriendsData,
        &Self::Recv_ItemsInfo,     &Self::Recv_ObjectInfo,
    };
    handleReply(*this, handlers, reply);
}

void LoginDataLoadLayer::Recv_ServerInfo(const CPK_ServerVersion&) {
    Send_GameInfo(_Get_GameID(), kPlatform);
}

void LoginDataLoadLayer::Recv_GameInfo(const CPK_GameInfo& reply) {
    // A device with no stored version takes 1. If the server then names 3, 3 is stored and the
    // server is asked again; the second answer matches and the exchange ends. Were the version not
    // stored before Send_ServerInfo, the two requests would repeat without end.
    if (engine::settings().getInteger(setting::kGameVersion) == 0)
        setting::saveInteger(setting::kGameVersion, 1);

    // A stored 0 is read as 1, so it could never come to match.
    const int version = reply.GetGameVerision();
    if (version == 0 || version == engine::settings().getInteger(setting::kGameVersion))
        return;
    setting::saveInteger(setting::kGameVersion, version);
    Send_ServerInfo();
}

void LoginDataLoadLayer::Recv_Login(const CPK_Login& reply) {
    _Set_AuthID(reply.attributes().text("authid"));
    // The set lasts for one login, so that the next account can be offered the same people.
    offeredFriends.clear();
    firstLogin = reply.attributes().number("firstlogin") == 1;
    if (firstLogin)
        Send_Device();
    else
        Send_UserInfo();
}

void LoginDataLoadLayer::Recv_LogOut(const CPK_Logout&) {
    _Set_AuthID("");
}

void LoginDataLoadLayer::Recv_Device(const CPK_Device&) {
    Send_RankData(1, kFirstScore);
}

void LoginDataLoadLayer::Recv_RankData(const CPK_RanksData&) {
    Send_ItemsDataAll();
}

void LoginDataLoadLayer::Recv_ItemsData(const CPK_ItemsData&) {
    Send_UserInfo();
}

void LoginDataLoadLayer::Recv_UserInfo(const CPK_UserInfo& reply) {
    // The order of the cases matters. A new account first gets its placeholder profile; that reply
    // leads back here with firstLogin cleared, and the name "null" opens the nickname pop-up. Once
    // a name has been sent, Recv_UserData leads here a third time and the player is stored. A
    // reply with no nickname at all does not equal "null" and is stored with an empty name.
    if (firstLogin) {
        Send_UserData(kUnset, kUnset);
    } else if (reply.GetNickName() == kUnset) {
        screen.callNickNamePopUp();
    } else {
        VeltraUserDTO& player = *DAO::getInstance()->account.veltraUserInfo;
        player.strAuthSeq = reply.GetAuthSeq().value_or("");
        player.strImgUrl = reply.GetImgUrl().value_or("");
        player.strLoginID = reply.GetLoginID().value_or("");
        player.strNickName = reply.GetNickName().value_or("");
        player.strUserTime = reply.GetTime().value_or("");
        Send_ObjectEffect();
    }
}

void LoginDataLoadLayer::Recv_UserData(const CPK_UserData&) {
    Send_UserInfo();
}

void LoginDataLoadLayer::Recv_ObjectEffect(const CPK_ObjectEffect& reply) {
    // List and dictionary are emptied together, so that no effect from an earlier login stays
    // behind in one of them.
    catalogues().objectEffList.clear();
    catalogues().objectEffDict.clear();
    for (const CObjectEffectSub& row : reply.readRows()) {
        VeltraObjectEffDTO* effect = VeltraObjectEffDTO::create();
        effect->nObjType = row.objectType;
        effect->strObjID = row.objectID;
        effect->strObjEff = row.objectEffect;
        catalogues().add(effect);
    }
    Send_ItemsEffect();
}

void LoginDataLoadLayer::Recv_ItemsEffect(const CPK_ItemsEffect& reply) {
    catalogues().itemEffList.clear();
    catalogues().itemEffDict.clear();
    for (const CItemEffectSub& row : reply.readRows()) {
        VeltraItemEffDTO* effect = VeltraItemEffDTO::create();
        effect->nItemID = row.itemID;
        effect->nItemType = row.itemType;
        effect->strItemName = row.itemName;
        effect->strItemEff = row.itemEffect;
        catalogues().add(effect);
    }
    Send_ShopInfos(1);
}

void LoginDataLoadLayer::Recv_ShopInfos(const CPK_ShopInfos& reply) {
    // Emptied when the reply comes, not when the request goes out, so the old entries stay
    // readable until then.
    catalogues().cashItemList.clear();
    catalogues().cashItemDict.clear();
    for (const CShopSub& row : reply.readRows())
        catalogues().add(makeCashItem(row));
    Send_PointShopInfo();
}

void LoginDataLoadLayer::Recv_PointShopInfo(const CPK_PointShopInfo& reply) {
    catalogues().pointItemList.clear();
    catalogues().pointItemDict.clear();
    for (const CPointShopSub& row : reply.readRows())
        catalogues().add(makePointItem(row));
    Send_TextInfos(0);
}

void LoginDataLoadLayer::Recv_TextInfos(const CPK_TextInfo& reply) {
    replaceTexts(reply);
    Send_UserFriendsInfo();
}

void LoginDataLoadLayer::Recv_UserFriendsInfo(const CPK_UserFriendsInfo& reply) {
    replaceFriends(reply);
    Friends& friends = DAO::getInstance()->friends;
    friends.friendRowList = friends.friendUserList;
    std::erase_if(friends.friendRowList, [](const VeltraUserDTO* user) { return user->strAuthSeq == ownAuthSeq(); });
    CheckFriendList();
}

void LoginDataLoadLayer::Recv_UserFriendsData(const CPK_UserFriendsData&) {
    // Fetches the list again after an addition, which ends in CheckFriendList once more;
    // offeredFriends keeps this from going round forever.
    Send_UserFriendsInfo();
}

void LoginDataLoadLayer::Recv_ItemsInfo(const CPK_ItemsInfo& reply) {
    // The player's own items or an empty reply take up the chain at the shops; a friend's rows
    // cause no further request.
    if (reply.rows().empty() || reply.GetAuthSeq().value_or("") == ownAuthSeq())
        Send_ShopInfos(1);
}

void LoginDataLoadLayer::Recv_ObjectInfo(const CPK_ObjectInfo& reply) {
    if (reply.rows().empty() || objectOwner == ownAuthSeq())
        Send_MessageInfo(kInbox);
}

void LoginDataLoadLayer::CheckFriendList() {
    Friends& friends = DAO::getInstance()->friends;
    const List<KakaoDTO>& players = DAO::getInstance()->getKakaoAppFriendArray();
    engine::log::debug("friends: {}, app friends: {}", friends.friendUserList.size(), players.size());

    friends.veltraAddFriendsInfo.clear();
    for (KakaoDTO* user : players) {
        const std::string& id = user->kakaoId;
        // insert comes last because it changes the set: only people who pass the other tests are
        // noted as offered. Someone the server did not add is still missing from the friend list
        // next time, but insert then gives false, so nobody is offered twice and the chain can go
        // on.
        if (isMessengerID(id) && !friends.friendUserByLoginID.find(id) && offeredFriends.insert(id).second)
            friends.veltraAddFriendsInfo.emplace_back(user);
    }
    if (friends.veltraAddFriendsInfo.empty())
        veltraDataArrange();
    else
        Send_UserFriendsData();
}

void LoginDataLoadLayer::veltraDataArrange() {
    // The catalogues are indexed before the change of scene, which is the last step here, so that
    // what follows finds them ready.
    indexCatalogues(catalogues(), {.definesHeroes = true, .leavesOutAchievements = false});
    screen.changeScene();
}

} // namespace jolvak
