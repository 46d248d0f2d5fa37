// The rows of the SOAP replies. A key that a row lacks leaves its field 0 or empty.
#pragma once

#include <string>

namespace jolvak::Brisk {

// A forward declaration is enough, as the readers take the row by reference. Code that calls a
// reader needs packet.h as well.
class Attributes;

/// The item that a row speaks of.
struct ItemFields {
    // The four fields are always filled together by readItem, and all stay 0 when a row has no
    // item.
    int type = 0;
    int id = 0;
    int attribute = 0;
    int count = 0;
};

// This struct shows the pattern of the rest: a static reader beside plain fields. ListPacket takes
// the reader as a template argument and derives its Row type from what the reader returns.
// Reordering the fields means reordering the initialisers in the reader too.
struct CUserFriend {
    static CUserFriend read(const Attributes& row);

    std::string loginID;
    std::string imageUrl;
    // One of the two keys under which replaceFriends files a friend, the other being loginID.
    std::string authSeq;
    std::string nickName;
};

struct CUserFriendRequest {
    static CUserFriendRequest read(const Attributes& row);

    std::string loginID;
    std::string regTime;
};

struct CRankSub {
    static CRankSub read(const Attributes& row);

    int rank = 0;
    int maxCount = 0;
    // The whole part of a score that arrives as a real number, or 0 when it does not fit an int.
    int rankPoint = 0;
    std::string authSeq;
    std::string nickName;
    std::string imageUrl;
    std::string loginID;
    std::string regTime;
    // Text as the server sent it, separate from regTime.
    std::string sortTime;
};

struct CEventSub {
    static CEventSub read(const Attributes& row);

    int index = 0;
    std::string pageUrl;
    std::string title;
};

struct CEventResultSub {
    static CEventResultSub read(const Attributes& row);

    int index = 0;
    ItemFields item;
};

struct CBannerSub {
    static CBannerSub read(const Attributes& row);

    int index = 0;
    std::string bannerType;
    std::string imageUrl;
    std::string linkUrl;
    std::string title;
};

struct CMessageSub {
    static CMessageSub read(const Attributes& row);

    std::string authKey;
    std::string requestAuthSeq;
    std::string text;
    std::string regTime;
    // All zeros for a message that brings no item.
    ItemFields item;
    int active = 0;
    int messageType = 0;
};

struct CMessageLogSub {
    static CMessageLogSub read(const Attributes& row);

    std::string responseAuthSeq;
    std::string regTime;
    ItemFields item;
    int remainTime = 0;
};

struct CMessagePushSub {
    static CMessagePushSub read(const Attributes& row);

    std::string authSeq;
    // 0 also when the row has no such key.
    int error = 0;
};

// The server's answer for one item. updateInventory takes the new count and attribute from it.
struct CItemDataSub {
    static CItemDataSub read(const Attributes& row);

    // Comes from "operator" or, without that key, from "error". Its meaning thus depends on which
    // of them the row had.
    int result = 0;
    ItemFields item;
};

// Shared by the inventory and by both kinds of shop result, so makeItem can serve all three.
struct CItemSub {
    static CItemSub read(const Attributes& row);
    static CItemSub readDated(const Attributes& row);

    // Filled by readDated only. Empty after `read`.
    std::string updateTime;
    ItemFields item;
};

// Filled in one of two ways, and each leaves some fields at their defaults. Code that gets one
// must know which reader made it.
struct CObjectInfoSub {
    static CObjectInfoSub read(const Attributes& row);
    /// What the server says of an object that it was sent.
    static CObjectInfoSub readReceipt(const Attributes& row);

    int index = 0;
    int objectType = 0;
    std::string objectName;
    std::string objectData;
    std::string regDate;
    // Set by readReceipt only, from the same two keys as the result of an item row.
    int result = 0;
};

// One entry of the text catalogue, which replaceTexts rebuilds from these rows.
struct CTextSub {
    static CTextSub read(const Attributes& row);

    int textType = 0;
    int textID = 0;
    std::string text;
};

struct CItemEffectSub {
    static CItemEffectSub read(const Attributes& row);

    std::string itemName;
    std::string itemEffect;
    int itemType = 0;
    int itemID = 0;
};

struct CObjectEffectSub {
    static CObjectEffectSub read(const Attributes& row);

    // Text, so it cannot be compared directly with the numeric ids of items.
    std::string objectID;
    std::string objectEffect;
    int objectType = 0;
};

// One product of the shop. makeCashItem copies each field into the object that the game keeps.
struct CShopSub {
    static CShopSub read(const Attributes& row);

    int index = 0;
    int shopType = 0;
    int price = 0;
    int option = 0;
    std::string description;
    std::string billCode;
    std::string imageUrl;
    std::string itemName;
};

struct CShopLogSub {
    static CShopLogSub read(const Attributes& row);

    int shopIndex = 0;
    int remainTime = 0;
    std::string responseAuthSeq;
    std::string regTime;
};

struct CPointShopSub {
    static CPointShopSub read(const Attributes& row);

    int productType = 0;
    int productID = 0;
    // Distinct from productID: makePointItem stores this one as nItemID and the other as
    // nProductID.
    int pointItemID = 0;
    int price = 0;
    int salePrice = 0;
    std::string productName;
};

struct CTeamEventSub {
    static CTeamEventSub read(const Attributes& row);

    int index = 0;
    int maxCount = 0;
    std::string teamName;
    std::string imageUrl;
    std::string startTime;
    std::string endTime;
};

struct CTeamInfoSub {
    static CTeamInfoSub read(const Attributes& row);

    int teamEventIndex = 0;
    // The same key as in a ranking row, so it can link a team to its rank.
    int teamDataIndex = 0;
    std::string teamName;
    std::string leaderSeq;
};

// One team in a ranking, with its total and number of members. The members themselves come in rows
// of CTeamMemberSub.
struct CTeamRankSub {
    static CTeamRankSub read(const Attributes& row);

    int rank = 0;
    int teamDataIndex = 0;
    int sum = 0;
    int memberCount = 0;
    std::string leaderSeq;
    std::string teamName;
};

struct CTeamMemberSub {
    static CTeamMemberSub read(const Attributes& row);

    std::string authSeq;
    std::string loginID;
    std::string imageUrl;
    std::string nickName;
};

// Like CShopLogSub but without an index, so the row itself does not name a team.
struct CTeamLogSub {
    static CTeamLogSub read(const Attributes& row);

    int remainTime = 0;
    std::string responseAuthSeq;
    std::string regTime;
};

} // namespace jolvak::Brisk
