/*
 * Finds the path and codes of a request type in one table, and builds the JSON text of a request.
 * requestBody makes one request code from the sender and the request counter, puts it in the
 * envelope and, for a type with a purchase member, at the end of the purchase key, then joins both
 * with the caller's members. Each call takes a new request code, so whoever wants to repeat a
 * request as the same one must keep its body and not build it again.
 */
#include "net/request.h"

#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "net/reply.h"
#include "state/network/brisk.h"

#include <json/writer.h>

#include <algorithm>

namespace jolvak {
namespace {

// The views of a table row point at string literals, so the getters can hand them out after their
// copy of the row is gone.
struct RequestInfo {
    Request type{};
    std::string_view path;
    std::string_view requestCode;
    std::string_view successCode;
    std::string_view purchaseMember; ///< the member whose value the purchase key starts with
};

// clang-format off
constexpr RequestInfo kRequests[] = {
    // type                        path                           request    success    purchase member
    {Request::Auth,                "Account/Auth",                "AAC2000", "AAS2000", {}},
    {Request::CheckUUID,           "Account/CheckUUID",           "AAC0000", "AAS0000", {}},
    {Request::CheckName,           "Account/CheckName",           "AAC1001", "AAS1001", {}},
    {Request::CheckNameOnly,       "Account/CheckName",           "AAC1000", "AAS1000", {}},
    {Request::SendData,            "Data/SendData",               "ABC0000", "ABS0000", {}},
    {Request::ReceiveData,         "Data/ReceiveData",            "ACC0000", "ACS0000", {}},
    {Request::BaseInfo,            "User/BaseInfo",               "ADC0000", "ADS0000", {}},
    {Request::GlobalRankingList,   "User/GlobalRankingList",      "AEC0000", "AES0000", {}},
    {Request::CharacterList,       "Character/CharacterList",     "AFC0000", "AFS0000", {}},
    {Request::PurchaseCharacter,   "Character/PurchaseCharacter", "AGC0000", "AGS0000", "chaCode"},
    {Request::UpgradeCharacter,    "Character/UpgradeCharacter",  "AHC0000", "AHS0000", "chaCode"},
    {Request::SelectCharacter,     "Character/SelectCharacter",   "AIC0000", "AIS0000", {}},
    {Request::RelayCharacter,      "Character/RelayCharacter",    "AJC0000", "AJS0000", {}},
    {Request::PetList,             "Pet/PetList",                 "AKC0000", "AKS0000", {}},
    {Request::PurchasePet,         "Pet/PurchasePet",             "ALC0000", "ALS0000", "petCode"},
    {Request::UpgradePet,          "Pet/UpgradePet",              "AMC0000", "AMS0000", "petCode"},
    {Request::SelectPet,           "Pet/SelectPet",               "ANC0000", "ANS0000", {}},
    {Request::UserItemList,        "User/UserItemList",           "AOC0000", "AOS0000", {}},
    {Request::PurchaseGameItem,    "Shop/PurchaseGameItem",       "APC0000", "APS0000", "itemCode"},
    {Request::PurchaseGold,        "Shop/PurchaseGold",           "AQC0000", "AQS0000", "itemCode"},
    {Request::PurchaseCoin,        "Shop/PurchaseCoin",           "ARC0000", "ARS0000", "itemCode"},
    {Request::PurchasePlayPoint,   "Shop/PurchasePlayPoint",      "ASC0000", "ASS0000", "itemCode"},
    {Request::GameStart,           "Game/GameStart2",             "AYC0000", "AYS0000", {}},
    {Request::GameEnd,             "Game/GameEnd",                "AZC0000", "AZS0000", {}},
    {Request::PurchaseGameEndItem, "Shop/PurchaseGameEndItem",    "APC1000", "APS1000", "itemCode"},
    {Request::AchieveList,         "Achieve/AchieveList",         "ATC1000", "ATS1000", {}},
    {Request::AchieveReward,       "Achieve/AchieveReward",       "ATC0000", "ATS0000", {}},
    {Request::PostList,            "Post/PostList",               "AUC0000", "AUS0000", {}},
    {Request::ReceivePost,         "Post/ReceivePost",            "AVC0000", "AVS0000", {}},
    {Request::TrialStart,          "Game/GameStart2",             "AYC0001", "AYS0000", {}},
    {Request::GoldItemList,        "Shop/GoldItemList",           "AQC1000", "AQS1000", {}},
    {Request::PurchaseRandomBox,   "Shop/PurchaseRandomBox",      "APC2000", "APS2000", "itemCode"},
};
// clang-format on

RequestInfo infoOf(Request type) {
    // Searched by type, so the rows need not follow the enum's order. An unknown type gets a row
    // of empty views, which is why the getters then come out empty and hasPurchaseKey is false.
    const auto* row = std::ranges::find(kRequests, type, &RequestInfo::type);
    return row == std::end(kRequests) ? RequestInfo() : *row;
}

/// Until the server has named the account, the device stands for it.
bool precedesLogin(Request type) {
    // CheckNameOnly is not among these: it sends the user's id, although it shares its path with
    // CheckName.
    return type == Request::Auth || type == Request::CheckUUID || type == Request::CheckName;
}

// The two codes differ: clientStatus is fixed for the type, AAC1000 for both name checks, while
// requestCode marks this one request.
std::string getDefaultValue(Request type, std::string_view requestCode) {
    // The server knows the name check by the code of its twin.
    const std::string_view status = getTypeReqCode(type == Request::CheckName ? Request::CheckNameOnly : type);
    // The strings made in this list live until joinMembers has returned, and it copies them, so
    // its views stay valid.
    return joinMembers(
        {_putJson("clientStatus", status), _putJson("requestCode", requestCode),
         _putJson("requestDate", getSystemTime()),
         precedesLogin(type) ? _putJson("uuid", Brisk::_Get_DeviceUid()) : _putJson("userId", Brisk::_Get_LoginID())});
}

std::string createPurchaseKey(std::string_view memberName, std::string_view members, std::string_view requestCode) {
    // The members are parsed back as JSON, so a code written as 31 or as "31" makes the same key:
    // with the request code "dev00042" it is "31dev00042". If the member is absent, the key is the
    // request code alone.
    return _putJson("purchaseKey", Reply::ofMembers(members).text(memberName).append(requestCode));
}

} // namespace

std::string_view getRequestUrl(Request type) {
    return infoOf(type).path;
}

std::string_view getTypeReqCode(Request type) {
    return infoOf(type).requestCode;
}

std::string_view getTypeSucCode(Request type) {
    return infoOf(type).successCode;
}

bool hasPurchaseKey(Request type) {
    return !infoOf(type).purchaseMember.empty();
}

bool isAnsweredOnce(Request type) {
    // The run starts have no purchase member, so they must be named here.
    return hasPurchaseKey(type) || type == Request::GameStart || type == Request::TrialStart;
}

std::string getTypeKeyReusedCode(Request type) {
    constexpr char kKeyReused = '4';
    std::string status(getTypeSucCode(type));
    // The check for an empty text must come before `back`, which is undefined on one.
    // PurchaseCharacter's AGS0000 becomes AGS0004; GameEnd, which is not answered once, gives an
    // empty text.
    if (!isAnsweredOnce(type) || status.empty())
        return {};
    status.back() = kKeyReused;
    return status;
}

std::string _putJson(std::string_view name, std::string_view value) {
    Json::StreamWriterBuilder writer;
    writer["emitUTF8"] = true;
    return fmt::format("\"{}\":{}", name, Json::writeString(writer, std::string(value)));
}

std::string _putJsonInt(std::string_view name, long value) {
    return fmt::format("\"{}\":{}", name, value);
}

std::string joinMembers(std::initializer_list<std::string_view> members) {
    std::string joined;
    for (const std::string_view member : members) {
        // A comma goes in only when something stands before it and something follows: "", "a", "",
        // "b" give "a,b". A stray comma would make the body invalid JSON.
        if (!joined.empty() && !member.empty())
            joined += ',';
        joined += member;
    }
    return joined;
}

std::string rankingMembers(int rows) {
    return joinMembers({_putJsonInt("startRank", 1), _putJsonInt("endRank", rows)});
}

std::string getSystemTime() {
    const std::time_t now = engine::clock::now();
    std::tm local{};
    localtime_r(&now, &local);
    // tm_year counts from 1900 and tm_mon from 0, so 124 and 2 are written as 2024 and 3.
    std::string text = fmt::format("{}{}{}{}{}{}", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                                   local.tm_min, local.tm_sec);
    engine::log::debug("{}", text);
    return text;
}

std::string requestBody(Request type, std::string_view members) {
    const std::string sender = precedesLogin(type) ? Brisk::_Get_DeviceUid() : Brisk::_Get_GameID();
    // The counter is padded to at least five digits: 42 after the sender "dev" gives "dev00042".
    // It is read once and the code shared, so that the envelope and the purchase key carry the
    // same one.
    const std::string requestCode = fmt::format("{}{:05}", sender, Brisk::_Get_ServerCount());
    const std::string_view purchased = infoOf(type).purchaseMember;
    // Empty for a type without a purchase member, and joinMembers then leaves it out.
    const std::string purchaseKey = purchased.empty() ? "" : createPurchaseKey(purchased, members, requestCode);
    return "{" + joinMembers({getDefaultValue(type, requestCode), purchaseKey, members}) + "}";
}

} // namespace jolvak
