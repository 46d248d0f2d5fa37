/*
 * Holds the fixed facts about the packet kinds in one table and looks them up by kind or by method
 * name. Both lookups share one linear search, differ only in the column they compare, and fall
 * back to `kUnknown` when no row matches. The rest of the protocol code relies on these rows: the
 * method names the payload element of a request and of its reply, the sub-element names the rows
 * in both directions, and the last column decides whether `addRow` keeps anything. A new kind
 * therefore needs its row here before its packets can be written or read.
 */
#include "soap/protocol/packet_kinds.h"

#include <algorithm>

namespace jolvak::Brisk {
namespace {

using enum PacketKind;

// The result of a failed lookup, so callers get default values and need no null check. It lives as
// long as the program, which keeps the returned reference valid. Being `constexpr` without an
// initialiser, it compiles only while `PacketInfo` gives its members defaults.
constexpr PacketInfo kUnknown;

// clang-format off
constexpr PacketInfo kPackets[] = {
    // kind                  method                    sub-element      service  rows
    {GameInfo,               "gameinfo",               "default",       "Auth",  false},
    {ServerVersion,          "serverversion",          "default",       "Auth",  false},
    {Login,                  "login",                  "default",       "Auth",  false},
    {Logout,                 "logout",                 "default",       "Auth",  false},
    {UserData,               "userdata",               "default",       "User",  false},
    {UserInfo,               "userinfo",               "default",       "User",  false},
    {UserFriendsData,        "userfriendsdata",        "friend",        "User",  true},
    {UserFriendsInfo,        "userfriendsinfo",        "friend",        "User",  true},
    {RanksData,              "ranksdata",              "rank",          "Rank",  true},
    {RanksInfo,              "ranksinfo",              "rank",          "Rank",  true},
    {EventInfos,             "eventinfos",             "event",         "Event", true},
    {BannerInfos,            "bannerinfos",            "banner",        "Event", true},
    {MessageData,            "messagedata",            "default",       "Event", true},
    {MessageInfos,           "messageinfos",           "message",       "Event", true},
    {ItemsData,              "itemsdata",              "item",          "Item",  true},
    {ItemsInfo,              "itemsinfo",              "item",          "Item",  true},
    {ShopInfos,              "shopinfos",              "shop",          "Shop",  true},
    {ShopResult,             "shopresult",             "shop",          "Shop",  true},
    {ShopLogInfos,           "shoploginfos",           "shoplog",       "Shop",  true},
    {UserDropOut,            "userdropout",            "default",       "User",  false},
    {UserFriendRequestDatas, "userfriendrequestdatas", "friendrequest", "User",  true},
    {UserFriendRequestInfos, "userfriendrequestinfos", "friendrequest", "User",  true},
    {MessageResults,         "messageresults",         "message",       "Event", true},
    {MessagePush,            "messagepush",            "push",          "Event", true},
    {Device,                 "devicedata",             "default",       "Auth",  false},
    {TextInfo,               "textinfo",               "text",          "Item",  true},
    {TeamEventInfos,         "teameventinfos",         "team",          "Team",  true},
    {TeamData,               "teamdata",               "default",       "Team",  true},
    {TeamInfos,              "teaminfos",              "team",          "Team",  true},
    {TeamResults,            "teamresults",            "team",          "Team",  true},
    {TeamRankInfos,          "teamrankinfos",          "team",          "Team",  true},
    {TeamMemberInfos,        "teammemberinfos",        "team",          "Team",  true},
    {TeamLogInfos,           "teamloginfos",           "teamlog",       "Team",  true},
    {CSData,                 "csdata",                 "cs",            "Event", true},
    {RankExtra,              "rankextra",              "rank",          "Rank",  true},
    {MessageLogInfos,        "messageloginfos",        "messagelog",    "Event", true},
    {PushData,               "pushdata",               "push",          "Push",  true},
    {PushInfo,               "pushinfo",               "push",          "Push",  true},
    {EventResultInfos,       "eventresultinfos",       "event",         "Event", true},
    {BannerResult,           "bannerresult",           "banner",        "Event", true},
    {ItemsEffect,            "itemseffect",            "item",          "Item",  true},
    {PointShopInfo,          "pointshopinfo",          "shop",          "Shop",  true},
    {PointShopResult,        "pointshopresult",        "shop",          "Shop",  true},
    {ObjectEffect,           "objecteffect",           "object",        "Item",  true},
    {ObjectData,             "objectdata",             "object",        "Item",  true},
    {ObjectInfo,             "objectinfo",             "object",        "Item",  true},
};
// clang-format on

template <class Key>
const PacketInfo& findPacket(Key PacketInfo::*column, Key key) {
    // The member pointer serves as the projection, so one template searches either column. `Key`
    // is deduced from both arguments, which means the key must have exactly the member's type. The
    // search runs from the top and the first match wins, so a second row with the same kind or
    // method would never be found.
    const auto* info = std::ranges::find(kPackets, key, column);
    return info == std::end(kPackets) ? kUnknown : *info;
}

} // namespace

// `None` has no row, so a bare `CPK_Base` gets `kUnknown` here. The table is scanned again on
// every call.
const PacketInfo& packetInfo(PacketKind kind) {
    return findPacket(&PacketInfo::kind, kind);
}

// The match is exact and case-sensitive, and goes by the name on the wire, which can differ from
// the enumerator: `devicedata` gives `Device`, while `device` gives the kind of `kUnknown`.
PacketKind kindOfMethod(std::string_view method) {
    return findPacket(&PacketInfo::method, method).kind;
}

} // namespace jolvak::Brisk
