// The request builders that the login chain, the loading chain and the older facade have in common.
#pragma once

#include "soap/protocol/packets.h"
#include "state/containers.h"

#include <functional>

namespace jolvak {

struct VeltraItemDTO;

/// Gets every request that is built. The game installs none, so its requests are discarded.
void setPacketSender(std::function<void(const Brisk::CPK_Base&)> sender);

/// Each builder fills one packet, with the stored auth id first, and hands it to the sender. A client derives from
/// this and hides the builders that it fills in its own way.
class SoapRequests {
public:
    /// The category of `Send_RankInfo` that ranks the game friends.
    static constexpr int kFriendRanking = 1;
    /// The category of `Send_MessageInfo` that asks for the messages received.
    static constexpr int kInbox = 0;

    struct Friend {
        std::string id;
        std::string name;
    };

    // Signing in.
    static void Send_ServerInfo();
    static void Send_GameInfo(std::string_view gameID, int platType);
    static void Send_Login(std::string_view gameID, int gameVersion, int authType, std::string_view loginID);

    // Without an auth id, these say so in a message box and build nothing.
    static void Send_LogOut();
    static void Send_Device();
    static void Send_UserData();
    /// False when nothing was built.
    static bool Send_UserData(std::string_view nickName, std::string_view imageUrl, bool duplicate);
    static void Send_UserInfo();
    static void Send_UserDropOut();

    // Friends.
    static void Send_UserFriendsData(const std::vector<Friend>& added);
    static void Send_UserFriendsInfo();
    static void Send_UserFriendRequestDatas(std::optional<std::string_view> loginID = {});
    static void Send_UserFriendRequestInfos(int expiryTime = 2);

    // Rankings.
    static void Send_RankData(int rankType, int rankPoint);
    /// With `kFriendRanking`, lists the game friends.
    static void Send_RankInfo(int category, int type, int position, int count);
    static void Send_RankExtra(int option);

    // Events and messages.
    static void Send_EventInfos(int category);
    static void Send_EventResultsInfos(int eventIndex);
    static void Send_BannerInfos();
    /// Always names banner 0.
    static void Send_BannerResults(int bannerIndex);
    static void Send_MessageData(std::string_view toAuthSeq, int itemType, int itemID, int itemAttr,
                                 std::int64_t itemCount, std::string_view message, int log);
    static void Send_MessageInfo(int category);
    static void Send_MessageResult(std::string_view authKey, MessageResult result);
    static void Send_MessageLogInfos(std::string_view friendAuthSeq, int expiryTime, int itemID);
    static void Send_MessageLogInfos(int expiryTime, int itemID);
    static void Send_MessagePush();

    // Items and objects.
    static void Send_ItemsData(int type, int id, int attribute, std::int64_t count, ItemOperation operation);
    static void Send_ItemsData(const List<VeltraItemDTO>& rows, ItemOperation operation);
    /// Sends each row's pending attribute, count and operation.
    static void Send_ItemsData(const List<VeltraItemDTO>& rows);
    static void Send_ItemsInfo(std::string_view authSeq, int category, int value);
    /// Asks for a player's rows of one type.
    static void Send_ItemInfo(std::string_view authSeq, int itemType);
    static void Send_ObjectData(std::string_view recommendCode);
    static void Send_ObjectData(std::string_view name, std::string_view data, ObjectOperation operation);
    static void Send_ObjectInfo(std::string_view authSeq, int category, std::string_view value);

    // Content and shops.
    static void Send_ObjectEffect();
    static void Send_ItemsEffect();
    static void Send_TextInfos(int category);
    /// Always asks for shop type 1.
    static void Send_ShopInfos(int shopType);
    static void Send_ShopResult(int shopIndex);
    static void Send_ShopResult(std::string_view receiver, std::string_view message, int shopIndex);
    static void Send_ShopLogInfos();
    static void Send_PointShopInfo();

    // No screen stands behind these, so they carry sample values.
    static void Send_PointShopResult();
    static void Send_TeamEventInfos();
    static void Send_TeamData();
    static void Send_TeamInfos();
    static void Send_TeamResults();
    static void Send_TeamRankInfos();
    static void Send_TeamMemberInfos();
    static void Send_TeamLogInfos();
    static void Send_CSData();
    static void Send_PushData();
    static void Send_PushInfo();

protected:
    static constexpr int kPlatform = 1;

    /// A packet with the auth id, followed by `attributes`.
    template <class Packet>
    static Packet build(std::initializer_list<Brisk::Attribute> attributes = {}) {
        Packet packet;
        sign(packet, attributes);
        return packet;
    }

    static void send(const Brisk::CPK_Base& packet);

    /// The ranking request without its rows.
    static Brisk::CPK_RanksInfo buildRankInfo(int category, int type, int position, int count);

private:
    static void sign(Brisk::CPK_Base& packet, std::initializer_list<Brisk::Attribute> attributes);
    static Brisk::CPK_ShopResult buildShopResult(int shopIndex);
};

} // namespace jolvak
