/*
 * Turns the attributes of one reply row into a plain struct with typed fields. Each reader looks
 * its keys up by name and builds its struct in one expression, so the order of attributes in the
 * reply does not matter and the readers share no state. Item fields, result codes and real-number
 * scores go through the three helpers at the top. ListPacket calls the readers, one row at a time.
 * The initialisers must follow the order in which reply_rows.h declares the fields, or the code
 * does not compile.
 */
#include "soap/protocol/reply_rows.h"

#include "soap/protocol/packet.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace jolvak::Brisk {
namespace {

// The four ITEM_ keys mean the same in each row that carries an item, so they are read in one
// place. A row without an item gives four zeros, not an error.
ItemFields readItem(const Attributes& row) {
    return {.type = row.number("ITEM_TYPE"),
            .id = row.number("ITEM_ID"),
            .attribute = row.number("ITEM_ATTR"),
            .count = row.number("ITEM_CNT")};
}

// A receipt holds its result under one of two keys, and "operator" wins when both are there. A row
// with operator 1 gives 1, one with only error 5 gives 5, and one with neither gives 0.
int readResult(const Attributes& row) {
    return row.number(row.find("operator") ? "operator" : "error");
}

/// Scores arrive as real numbers, the large ones with an exponent. 0 for one that does not fit.
int wholePart(std::string_view text) {
    // from_chars leaves this untouched when it cannot parse the text or the number is out of range
    // for a double, so empty or malformed text ends as 0.
    double value = 0;
    // Reads both plain and exponent notation and ignores the locale, so the decimal point is a dot
    // on every device.
    std::from_chars(text.data(), text.data() + text.size(), value);
    // The range is checked before the cast, because casting a double that does not fit an int is
    // undefined. "1.5E3" gives 1500, "12.9" gives 12 and "3E9" gives 0, as it exceeds 2147483647.
    // The lowest int also gives 0, since its absolute value is one above the limit. A NaN fails
    // the comparison and gives 0 too.
    return std::abs(value) <= std::numeric_limits<int>::max() ? static_cast<int>(value) : 0;
}

} // namespace

// The keys are in lower case here, except AUTH_SEQ. Keep the spelling as it is, since other rows
// spell the same fields in upper case.
CUserFriend CUserFriend::read(const Attributes& row) {
    return {.loginID = row.text("login_id"),
            .imageUrl = row.text("img_url"),
            .authSeq = row.text("AUTH_SEQ"),
            .nickName = row.text("nick_name")};
}

CUserFriendRequest CUserFriendRequest::read(const Attributes& row) {
    return {.loginID = row.text("RES_LOGINID"), .regTime = row.text("REG_TIME")};
}

// RANK_POINT is taken as text and passed through wholePart, unlike the other numbers, because it
// may have a fraction or an exponent. The two times stay as text and are not parsed.
CRankSub CRankSub::read(const Attributes& row) {
    return {.rank = row.number("RANK"),
            .maxCount = row.number("MAXCOUNT"),
            .rankPoint = wholePart(row.text("RANK_POINT")),
            .authSeq = row.text("AUTH_SEQ"),
            .nickName = row.text("NICK_NAME"),
            .imageUrl = row.text("IMG_URL"),
            .loginID = row.text("LOGIN_ID"),
            .regTime = row.text("REG_TIME"),
            .sortTime = row.text("SORTTIME")};
}

CEventSub CEventSub::read(const Attributes& row) {
    return {.index = row.number("IDX"), .pageUrl = row.text("PAGE_URL"), .title = row.text("TITLE")};
}

// Joins the index of the event with the item that the row names.
CEventResultSub CEventResultSub::read(const Attributes& row) {
    return {.index = row.number("IDX"), .item = readItem(row)};
}

CBannerSub CBannerSub::read(const Attributes& row) {
    return {.index = row.number("IDX"),
            .bannerType = row.text("BAN_TYPE"),
            .imageUrl = row.text("IMG_URL"),
            .linkUrl = row.text("LINK_URL"),
            .title = row.text("TITLE")};
}

// The item keys lie in the same row as the message, so the whole row goes to readItem.
CMessageSub CMessageSub::read(const Attributes& row) {
    return {.authKey = row.text("AUTH_KEY"),
            .requestAuthSeq = row.text("REQUEST_AUTH_SEQ"),
            .text = row.text("MSG_TEXT"),
            .regTime = row.text("REG_TIME"),
            .item = readItem(row),
            .active = row.number("ACTIVE"),
            .messageType = row.number("MSG_TYPE")};
}

// The account here is the responding one, whereas CMessageSub has the requesting one.
CMessageLogSub CMessageLogSub::read(const Attributes& row) {
    return {.responseAuthSeq = row.text("RESPONSE_AUTH_SEQ"),
            .regTime = row.text("REG_TIME"),
            .item = readItem(row),
            .remainTime = row.number("REMAIN_TIME")};
}

// Both keys are lower case. A row without "error" reads as 0.
CMessagePushSub CMessagePushSub::read(const Attributes& row) {
    return {.authSeq = row.text("authseq"), .error = row.number("error")};
}

// Reads the receipt for an item that was sent: the outcome through readResult and the item through
// the usual ITEM_ keys.
CItemDataSub CItemDataSub::read(const Attributes& row) {
    return {.result = readResult(row), .item = readItem(row)};
}

// Leaves updateTime empty, for rows that are read without a date.
CItemSub CItemSub::read(const Attributes& row) {
    return {.item = readItem(row)};
}

// The same item as `read` gives, with UP_TIME added.
CItemSub CItemSub::readDated(const Attributes& row) {
    return {.updateTime = row.text("UP_TIME"), .item = readItem(row)};
}

// Reads a whole object and leaves result at 0, which therefore says nothing here.
CObjectInfoSub CObjectInfoSub::read(const Attributes& row) {
    return {.index = row.number("IDX"),
            .objectType = row.number("OBJECT_TYPE"),
            .objectName = row.text("OBJECT_NAME"),
            .objectData = row.text("OBJECT_DATA"),
            .regDate = row.text("REG_DATE")};
}

// Fills only index, name and result. Type, data and date stay 0 or empty, so a receipt cannot
// stand in for the object.
CObjectInfoSub CObjectInfoSub::readReceipt(const Attributes& row) {
    return {.index = row.number("IDX"), .objectName = row.text("OBJECT_NAME"), .result = readResult(row)};
}

CTextSub CTextSub::read(const Attributes& row) {
    return {.textType = row.number("TEXT_TYPE"), .textID = row.number("TEXT_ID"), .text = row.text("TEXT")};
}

CItemEffectSub CItemEffectSub::read(const Attributes& row) {
    return {.itemName = row.text("ITEM_NAME"),
            .itemEffect = row.text("ITEM_EFF"),
            .itemType = row.number("ITEM_TYPE"),
            .itemID = row.number("ITEM_ID")};
}

// The id is text here, while the id in an item effect row is a number.
CObjectEffectSub CObjectEffectSub::read(const Attributes& row) {
    return {
        .objectID = row.text("OBJ_ID"), .objectEffect = row.text("OBJ_EFFECT"), .objectType = row.number("OBJ_TYPE")};
}

// Only the first option key is read, into `option`. The product and its price come from ITEM_
// keys, but ITEM_TYPE and ITEM_ID are not read.
CShopSub CShopSub::read(const Attributes& row) {
    return {.index = row.number("IDX"),
            .shopType = row.number("SHOP_TYPE"),
            .price = row.number("ITEM_PRICE"),
            .option = row.number("ITEM_OPTION1"),
            .description = row.text("ITEM_DESC"),
            .billCode = row.text("BILL_CODE"),
            .imageUrl = row.text("IMG_URL"),
            .itemName = row.text("ITEM_NAME")};
}

CShopLogSub CShopLogSub::read(const Attributes& row) {
    return {.shopIndex = row.number("SHOP_IDX"),
            .remainTime = row.number("REMAIN_TIME"),
            .responseAuthSeq = row.text("RESPONSE_AUTH_SEQ"),
            .regTime = row.text("REG_TIME")};
}

// POINT_ITEMID has no underscore before ID, unlike PRODUCT_ID. Both prices are kept, and choosing
// between them is left to the caller.
CPointShopSub CPointShopSub::read(const Attributes& row) {
    return {.productType = row.number("PRODUCT_TYPE"),
            .productID = row.number("PRODUCT_ID"),
            .pointItemID = row.number("POINT_ITEMID"),
            .price = row.number("PRODUCT_PRICE"),
            .salePrice = row.number("PRODUCT_SALE_PRICE"),
            .productName = row.text("PRODUCT_NAME")};
}

// The limit is spelt MAX_CNT here but MAXCOUNT in ranking rows. The start and end stay as text.
CTeamEventSub CTeamEventSub::read(const Attributes& row) {
    return {.index = row.number("IDX"),
            .maxCount = row.number("MAX_CNT"),
            .teamName = row.text("TEAM_NAME"),
            .imageUrl = row.text("IMG_URL"),
            .startTime = row.text("ST_TIME"),
            .endTime = row.text("ED_TIME")};
}

// Holds two indices: TEAMEVENT_IDX for the event and TEAMDATA_IDX for the team.
CTeamInfoSub CTeamInfoSub::read(const Attributes& row) {
    return {.teamEventIndex = row.number("TEAMEVENT_IDX"),
            .teamDataIndex = row.number("TEAMDATA_IDX"),
            .teamName = row.text("TEAM_NAME"),
            .leaderSeq = row.text("LEADER_SEQ")};
}

// Reads SUM with number, not with wholePart as the player ranking does for its points.
CTeamRankSub CTeamRankSub::read(const Attributes& row) {
    return {.rank = row.number("RANK"),
            .teamDataIndex = row.number("TEAMDATA_IDX"),
            .sum = row.number("SUM"),
            .memberCount = row.number("MEMBER_COUNT"),
            .leaderSeq = row.text("LEADER_SEQ"),
            .teamName = row.text("TEAM_NAME")};
}

// Yields the same four fields as CUserFriend, but from keys that are all upper case.
CTeamMemberSub CTeamMemberSub::read(const Attributes& row) {
    return {.authSeq = row.text("AUTH_SEQ"),
            .loginID = row.text("LOGIN_ID"),
            .imageUrl = row.text("IMG_URL"),
            .nickName = row.text("NICK_NAME")};
}

// Has the keys of a shop log row apart from SHOP_IDX.
CTeamLogSub CTeamLogSub::read(const Attributes& row) {
    return {.remainTime = row.number("REMAIN_TIME"),
            .responseAuthSeq = row.text("RESPONSE_AUTH_SEQ"),
            .regTime = row.text("REG_TIME")};
}

} // namespace jolvak::Brisk
