// The operations of the SOAP protocol.
#pragma once

#include <string_view>

namespace jolvak::Brisk {

// checkReply logs these numbers, so a renumbered kind would change what the log says. None also
// serves as the answer for a method that no kind has, and Recv_DataPacket posts nothing for such a
// reply.
enum class PacketKind {
    None = 0,
    GameInfo = 1,
    ServerVersion = 2,
    Login = 3,
    Logout = 4,
    UserData = 5,
    UserInfo = 6,
    UserFriendsData = 7,
    UserFriendsInfo = 8,
    RanksData = 9,
    RanksInfo = 10,
    EventInfos = 11,
    BannerInfos = 12,
    MessageData = 13,
    MessageInfos = 14,
    ItemsData = 15,
    ItemsInfo = 16,
    ShopInfos = 17,
    ShopResult = 18,
    ShopLogInfos = 19,
    UserDropOut = 20,
    UserFriendRequestDatas = 21,
    UserFriendRequestInfos = 22,
    MessageResults = 23,
    MessagePush = 24,
    Device = 25,
    TextInfo = 26,
    TeamEventInfos = 27,
    TeamData = 28,
    TeamInfos = 29,
    TeamResults = 30,
    TeamRankInfos = 31,
    TeamMemberInfos = 32,
    TeamLogInfos = 33,
    CSData = 34,
    RankExtra = 35,
    MessageLogInfos = 36,
    PushData = 37,
    PushInfo = 38,
    EventResultInfos = 39,
    BannerResult = 40,
    ItemsEffect = 41,
    PointShopInfo = 42,
    PointShopResult = 43,
    ObjectEffect = 44,
    ObjectData = 45,
    ObjectInfo = 46,
};

// The three names are views that own no characters, so the text behind them must outlive each
// PacketInfo that points to it.
struct PacketInfo {
    PacketKind kind = PacketKind::None;
    std::string_view method;
    std::string_view subElement; ///< the element that each row is written as
    // Goes into both the URL and the SOAPAction header of a request, so the two agree.
    std::string_view service;
    bool hasRows = false;
};

/// An unknown kind has empty names.
const PacketInfo& packetInfo(PacketKind kind);
/// `None` for an unknown method.
PacketKind kindOfMethod(std::string_view method);

} // namespace jolvak::Brisk
