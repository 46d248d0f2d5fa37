// A class for each kind of packet, with the setters and readers that only that kind has.
#pragma once

#include "soap/protocol/packet.h"
#include "soap/protocol/reply_rows.h"

namespace jolvak {

/// What the server does with the count of an item row.
enum class ItemOperation { Set = 0, Add = 1 };
// The values themselves go out as "operator" in AddObject, so they are part of the protocol and
// cannot be renumbered freely.
enum class ObjectOperation { Insert = 1, Replace = 3 };
// AddMessage sends the value as a number: Acknowledged goes out as 3.
enum class MessageResult { Refused = 2, Acknowledged = 3 };

} // namespace jolvak

namespace jolvak::Brisk {

// Ties a packet class to its kind at compile time and adds no data of its own. ListPacket and the
// classes below add none either, which is why `as` needs to copy only the CPK_Base part.
template <PacketKind Kind>
struct Packet : CPK_Base {
    static constexpr PacketKind kKind = Kind;

    Packet() : CPK_Base(Kind) {}

    // Set on the packet itself and not on a row, like the other `Set...` methods here. The
    // `Add...` methods append rows instead.
    void SetAuthID(std::string_view id) { set({"authid", id}); }
};

/// A packet whose reply has rows, which `Read` turns into their class.
template <PacketKind Kind, auto Read>
struct ListPacket : Packet<Kind> {
    using Row = decltype(Read(Attributes{}));

    // A null row from GetItem becomes nullopt, so a caller can tell a row that is not there from
    // one whose fields are all 0 or empty. The `this->` is needed because the base class depends
    // on a template parameter.
    std::optional<Row> GetSubData(int index) const {
        const Attributes* row = this->GetItem(index);
        return row ? std::optional(Read(*row)) : std::nullopt;
    }

    // Reads the rows afresh on each call and keeps their order. The result owns its strings, so it
    // may outlive the packet.
    std::vector<Row> readRows() const {
        std::vector<Row> result;
        for (const Attributes& row : this->rows())
            result.push_back(Read(row));
        return result;
    }
};

// Signing in.

struct CPK_GameInfo : Packet<PacketKind::GameInfo> {
    // Read from the attributes of the reply itself, as this kind has no row class.
    int GetGameVerision() const { return attributes().number("GM_VER"); }
};

struct CPK_ServerVersion : Packet<PacketKind::ServerVersion> {
    // Returns an optional, so a reply without the key differs from one with an empty version.
    std::optional<std::string> getVersion() const { return attributes().find("VERSION"); }
};

using CPK_Login = Packet<PacketKind::Login>;
using CPK_Logout = Packet<PacketKind::Logout>;
using CPK_Device = Packet<PacketKind::Device>;

// The player and their friends.

struct CPK_UserData : Packet<PacketKind::UserData> {
    void SetNickName(std::string_view name) { set({"nickname", name}); }
    void SetImageUrl(std::string_view url) { set({"imageurl", url}); }
    void SetDuplicate(int flag) { set({"duplicate", flag}); }
};

// One player, so the fields are attributes of the reply and not of a row. Each getter gives
// nullopt when its key was not found.
struct CPK_UserInfo : Packet<PacketKind::UserInfo> {
    std::optional<std::string> GetLoginID() const { return attributes().find("LOGIN_ID"); }
    std::optional<std::string> GetImgUrl() const { return attributes().find("IMG_URL"); }
    std::optional<std::string> GetAuthSeq() const { return attributes().find("AUTH_SEQ"); }
    std::optional<std::string> GetNickName() const { return attributes().find("NICK_NAME"); }
};

using CPK_UserDropOut = Packet<PacketKind::UserDropOut>;

struct CPK_UserFriendsData : Packet<PacketKind::UserFriendsData> {
    // Adds one row for each call, so a single packet can carry many friends.
    void AddFriend(std::string_view id, std::string_view name) { addRow({{"id", id}, {"name", name}}); }
};

struct CPK_UserFriendsInfo : ListPacket<PacketKind::UserFriendsInfo, CUserFriend::read> {
    // The same as GetSubData, including nullopt for an index without a row.
    std::optional<Row> GetUserFriend(int index) const { return GetSubData(index); }
};

struct CPK_UserFriendRequestDatas : Packet<PacketKind::UserFriendRequestDatas> {
    // Sends only the login id. The key differs from the "id" that CPK_UserFriendsData uses for its
    // friends.
    void AddFriend(std::string_view loginID) { addRow({{"friendloginid", loginID}}); }
};

struct CPK_UserFriendRequestInfos : ListPacket<PacketKind::UserFriendRequestInfos, CUserFriendRequest::read> {
    std::optional<Row> GetUserFriend(int index) const { return GetSubData(index); }
};

// Rankings.

struct CPK_RanksData : Packet<PacketKind::RanksData> {
    void AddRank(int type, int points) { addRow({{"ranktype", type}, {"rankpoint", points}}); }
};

// Serves both ways: AddFriendRank fills the rows of the request, and CRankSub::read reads those of
// the reply. Both use the key AUTH_SEQ, in upper case even in the request.
struct CPK_RanksInfo : ListPacket<PacketKind::RanksInfo, CRankSub::read> {
    void AddFriendRank(std::string_view authSeq) { addRow({{"AUTH_SEQ", authSeq}}); }
};

struct CPK_RankExtra : Packet<PacketKind::RankExtra> {
    // Gives 0 when there is no such row, so a caller cannot tell that case from a remaining time
    // of 0.
    int GetRemainTime(int index) const { return GetItem(index) ? GetItem(index)->number("REMAIN_TIME") : 0; }
};

// Events and messages.

using CPK_EventInfos = ListPacket<PacketKind::EventInfos, CEventSub::read>;
using CPK_EventResultInfos = ListPacket<PacketKind::EventResultInfos, CEventResultSub::read>;
using CPK_BannerInfos = ListPacket<PacketKind::BannerInfos, CBannerSub::read>;
using CPK_BannerResult = Packet<PacketKind::BannerResult>;
using CPK_MessageData = Packet<PacketKind::MessageData>;
using CPK_MessagePush = ListPacket<PacketKind::MessagePush, CMessagePushSub::read>;
using CPK_CSData = Packet<PacketKind::CSData>;
using CPK_PushData = Packet<PacketKind::PushData>;
using CPK_PushInfo = Packet<PacketKind::PushInfo>;

// One class for the request and its reply: the expiry is an attribute of the request, while the
// messages come back as rows.
struct CPK_MessageInfos : ListPacket<PacketKind::MessageInfos, CMessageSub::read> {
    void SetExpiryDays(int days) { set({"expirydays", days}); }
};

struct CPK_MessageResults : Packet<PacketKind::MessageResults> {
    // Each call answers one message, named by its authKey, so several answers can travel in one
    // packet.
    void AddMessage(std::string_view authKey, MessageResult result) {
        addRow({{"authkey", authKey}, {"result", static_cast<int>(result)}});
    }
};

struct CPK_MessageLogInfos : ListPacket<PacketKind::MessageLogInfos, CMessageLogSub::read> {
    void SetExpiryTime(int time) { set({"expirytime", time}); }
    void SetItemID(int code) { set({"itemid", code}); }
};

// Items, objects and content.

struct CPK_ItemsData : ListPacket<PacketKind::ItemsData, CItemDataSub::read> {
    /// On the wire the count comes before the attribute.
    void AddItem(int type, int id, int attribute, std::int64_t count, ItemOperation operation) {
        // AddItem(1, 20, 0, 5, ItemOperation::Add) writes itemtype 1, itemid 20, itemcount 5,
        // itemattr 0 and operator 1. The third and fourth arguments thus swap places, which is
        // easy to miss when a field is added.
        addRow({{"itemtype", type},
                {"itemid", id},
                {"itemcount", count},
                {"itemattr", attribute},
                {"operator", static_cast<int>(operation)}});
    }
};

// Reads its rows with readDated, because these carry an update time that the item rows of the two
// shop results are not read for.
struct CPK_ItemsInfo : ListPacket<PacketKind::ItemsInfo, CItemSub::readDated> {
    void SetAuthSeq(std::string_view authSeq) { set({"authseq", authSeq}); }
    void SetCategory(int category) { set({"category", category}); }
    void SetValue(int value) { set({"value", value}); }
    // Looks up the same lower-case key that SetAuthSeq writes, not the AUTH_SEQ of the row
    // classes.
    std::optional<std::string> GetAuthSeq() const { return attributes().find("authseq"); }
};

// The rows sent hold whole objects, but those of the reply are read as receipts: index, name and
// result. The objects themselves are read by CPK_ObjectInfo.
struct CPK_ObjectData : ListPacket<PacketKind::ObjectData, CObjectInfoSub::readReceipt> {
    // Unlike in AddItem, the keys are upper case here, apart from "operator". IDX and OBJECT_NAME
    // are also the keys by which a receipt names its object.
    void AddObject(int index, int type, std::string_view name, std::string_view data, ObjectOperation operation) {
        addRow({{"IDX", index},
                {"OBJECT_TYPE", type},
                {"OBJECT_NAME", name},
                {"OBJECT_DATA", data},
                {"operator", static_cast<int>(operation)}});
    }
};

using CPK_ObjectInfo = ListPacket<PacketKind::ObjectInfo, CObjectInfoSub::read>;
using CPK_ItemsEffect = ListPacket<PacketKind::ItemsEffect, CItemEffectSub::read>;
using CPK_ObjectEffect = ListPacket<PacketKind::ObjectEffect, CObjectEffectSub::read>;
using CPK_TextInfo = ListPacket<PacketKind::TextInfo, CTextSub::read>;

// Shops.

struct CPK_ShopResult : ListPacket<PacketKind::ShopResult, CItemSub::read> {
    // An attribute of the request. The rows of the reply are items, read without an update time.
    void SetShopIdx(int index) { set({"shopidx", index}); }
    void SetResult(std::string_view receipt) { set({"result", receipt}); }
};

using CPK_ShopInfos = ListPacket<PacketKind::ShopInfos, CShopSub::read>;
using CPK_ShopLogInfos = ListPacket<PacketKind::ShopLogInfos, CShopLogSub::read>;
using CPK_PointShopInfo = ListPacket<PacketKind::PointShopInfo, CPointShopSub::read>;
using CPK_PointShopResult = ListPacket<PacketKind::PointShopResult, CItemSub::read>;

// Teams.

struct CPK_TeamResults : Packet<PacketKind::TeamResults> {
    // Each call appends the answer for one team. The number in teamdataidx is the one that team
    // rows carry as TEAMDATA_IDX.
    void AddTeam(std::string_view authSeq, std::string_view message, int teamDataIndex, int resultType) {
        addRow(
            {{"authseq", authSeq}, {"message", message}, {"teamdataidx", teamDataIndex}, {"resulttype", resultType}});
    }
};

using CPK_TeamEventInfos = ListPacket<PacketKind::TeamEventInfos, CTeamEventSub::read>;
using CPK_TeamData = Packet<PacketKind::TeamData>;
using CPK_TeamInfos = ListPacket<PacketKind::TeamInfos, CTeamInfoSub::read>;
using CPK_TeamRankInfos = ListPacket<PacketKind::TeamRankInfos, CTeamRankSub::read>;
using CPK_TeamMemberInfos = ListPacket<PacketKind::TeamMemberInfos, CTeamMemberSub::read>;
using CPK_TeamLogInfos = ListPacket<PacketKind::TeamLogInfos, CTeamLogSub::read>;

/// A record as the class of its kind, for that class's readers.
template <class Named>
Named as(const CPK_Base& record) {
    // Starts with the kind of Named, but the assignment below replaces the whole base part, kind
    // included. Nothing compares the two kinds, so the caller must pick the class that fits the
    // record.
    Named named;
    // The cast selects the assignment of CPK_Base, since Named has none that takes a CPK_Base. The
    // data is copied, so the result does not depend on the record afterwards.
    static_cast<CPK_Base&>(named) = record;
    return named;
}

} // namespace jolvak::Brisk
