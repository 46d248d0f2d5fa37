#include "soap/replies.h"

#include "engine/log.h"
#include "engine/message_box.h"
#include "state/brisk.h"
#include "state/dao.h"
#include "state/util/date_time.h"

namespace jolvak {
namespace {

using namespace Brisk;

constexpr int kNickNameTaken = 10015;

/// The replies whose time is not taken as the server's.
constexpr PacketKind kUntimed[] = {
    PacketKind::None,
    PacketKind::Logout,
    PacketKind::UserFriendsData,
    PacketKind::UserDropOut,
    PacketKind::UserFriendRequestDatas,
    PacketKind::Device,
    PacketKind::TeamData,
    PacketKind::TeamResults,
    PacketKind::CSData,
    PacketKind::PushData,
    PacketKind::BannerResult,
};

} // namespace

bool checkReply(const CPK_Base& reply) {
    const int kind = static_cast<int>(reply.kind());
    engine::log::debug("NotiCenter_NetWork {}", kind);
    if (reply.GetErrorCode() == 0)
        return true;

    engine::log::debug(" NotiCenter_NetWork Error :  GetPacket() = {}, GetHeader() = {} ", reply.GetMethod(), kind);
    if (reply.GetErrorCode() == kNickNameTaken)
        engine::showMessageBox({.title = "이미 사용하고 있는 닉네임입니다.", .text = "다른 닉네임을 사용해 주세요."});
    return false;
}

void takeCommonFields(const CPK_Base& reply) {
    const PacketKind kind = reply.info().kind;
    const std::optional<std::string> time = reply.GetTime();
    if (time && std::ranges::count(kUntimed, kind) == 0)
        DAO::getInstance()->account.serverTimeText = *time;

    if (kind == PacketKind::UserDropOut) {
        _Set_AuthID("");
    } else if (kind == PacketKind::RankExtra) {
        __Set_TimerServerClear(as<CPK_RankExtra>(reply).GetRemainTime(0));
    } else if (kind == PacketKind::ServerVersion) {
        engine::log::debug("VERSION = {}, IP = {}", reply.attributes().text("VERSION"), reply.attributes().text("IP"));
    }
}

void replaceFriends(const CPK_UserFriendsInfo& reply) {
    Friends& friends = DAO::getInstance()->friends;
    friends.friendUserList.clear();
    friends.friendUserByAuthSeq.clear();
    friends.friendUserByLoginID.clear();
    for (const CUserFriend& row : reply.readRows()) {
        VeltraUserDTO* user = VeltraUserDTO::create();
        user->strAuthSeq = row.authSeq;
        user->strLoginID = row.loginID;
        user->strNickName = row.nickName;
        friends.friendUserList.emplace_back(user);
        friends.friendUserByAuthSeq.set(row.authSeq, user);
        friends.friendUserByLoginID.set(row.loginID, user);
    }
}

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

std::optional<int> updateInventory(const CPK_ItemsData& reply) {
    std::optional<int> lastCode;
    for (const CItemDataSub& row : reply.readRows()) {
        if (VeltraItemDTO* owned = inventory().find(row.item.id)) {
            owned->nItemAttr = row.item.attribute;
            owned->nItemCount = row.item.count;
            owned->strUpdateTime = reply.GetTime().value_or("");
            lastCode = row.item.id;
        }
    }
    return lastCode;
}

VeltraItemDTO* makeItem(const CItemSub& row, std::string authSeq) {
    VeltraItemDTO* made = VeltraItemDTO::create();
    made->strAuthSeq = std::move(authSeq);
    made->nItemType = row.item.type;
    made->nItemID = row.item.id;
    made->nItemAttr = row.item.attribute;
    made->nItemCount = row.item.count;
    made->strUpdateTime = row.updateTime;
    return made;
}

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

VeltraPointItemDTO* makePointItem(const CPointShopSub& row) {
    VeltraPointItemDTO* product = VeltraPointItemDTO::create();
    product->nType = row.productType;
    product->nProductID = row.productID;
    product->nItemID = row.pointItemID;
    product->strProductName = row.productName;
    product->nProductPrice = row.price;
    product->nSalePrice = row.salePrice;
    return product;
}

const std::string& ownAuthSeq() {
    return DAO::getInstance()->account.veltraUserInfo->strAuthSeq;
}

std::string serverWeek() {
    const std::int64_t day = TimeConvert::create(DAO::getInstance()->account.serverTimeText)->nDayNumber;
    return std::to_string((day + 6) / 7);
}

} // namespace jolvak
