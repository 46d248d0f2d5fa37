// The requests that the game server knows, and the JSON text of one.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace jolvak {

enum class Request {
    Auth = 1,
    CheckUUID = 2,
    CheckName = 3,
    CheckNameOnly = 4,
    SendData = 5,
    ReceiveData = 6,
    BaseInfo = 7,
    GlobalRankingList = 8,
    CharacterList = 9,
    PurchaseCharacter = 10,
    UpgradeCharacter = 11,
    SelectCharacter = 12,
    RelayCharacter = 13,
    PetList = 14,
    PurchasePet = 15,
    UpgradePet = 16,
    SelectPet = 17,
    UserItemList = 18,
    PurchaseGameItem = 19,
    PurchaseGold = 20,
    PurchaseCoin = 21,
    PurchasePlayPoint = 22,
    GameStart = 23,
    GameEnd = 24,
    PurchaseGameEndItem = 25,
    AchieveList = 26,
    AchieveReward = 27,
    PostList = 28,
    ReceivePost = 29,
    TrialStart = 30,
    GoldItemList = 31,
    PurchaseRandomBox = 32,
};

// Each is empty for a number that is no request.
std::string_view getRequestUrl(Request type);
std::string_view getTypeReqCode(Request type);
std::string_view getTypeSucCode(Request type);
/// Whether its body carries a purchase key, which the server takes as the purchase's identity.
bool hasPurchaseKey(Request type);
/// Whether the server keeps its outcome, by the purchase key or else by the "requestCode", and answers the same body
/// sent again with it, changing nothing more: the purchases and the run starts.
bool isAnsweredOnce(Request type);

/// The server's refusal of a request of the kind above whose purchase key or request code it has seen with another
/// body: the success code with a last digit of its own.
std::string getTypeKeyReusedCode(Request type);

/// One member, with its value quoted and escaped.
std::string _putJson(std::string_view name, std::string_view value);
/// One member, with a bare number.
std::string _putJsonInt(std::string_view name, long value);
/// With commas; empty ones are left out.
std::string joinMembers(std::initializer_list<std::string_view> members);

/// The members of a request for the first `rows` of the ranking.
std::string rankingMembers(int rows = 10);

/// The local time, with no separators and no padding.
std::string getSystemTime();

/// The envelope, the purchase key if the type has one, and the members, in braces. Counts the request counter up.
std::string requestBody(Request type, std::string_view members);

} // namespace jolvak
