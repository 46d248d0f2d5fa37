/*
 * Sends a reply to the handler that its request type and status call for, and tells the player
 * when a request has come to nothing. dispatchReply looks the type up in kRules, compares the
 * status with the type's success code and calls one of the row's two functions. Such a function
 * may raise doneFlag to end a wait, send the next request of a chain, or pass to reportFailure,
 * which frees the waiting screen before it shows a message. For requests that isAnsweredOnce picks
 * out, a refusal also leads to the balances being put right.
 */
#include "net/replies/dispatch.h"

#include "engine/base/log.h"
#include "net/replies/handlers.h"
#include "net/replies/reply_checks.h"
#include "net/replies/reply_items.h"

#include <algorithm>

namespace jolvak {
namespace {

using Handler = void (*)(const Exchange&);

// Frees only what waits for this type; the message and doneFlag are left to the caller. A type
// without a case has nothing to free here.
void freeScreen(ServerLoadingLayer& layer, Request type) {
    switch (type) {
    case Request::CheckUUID:
        if (LoginScreen* login = findLoginScreen())
            login->onDeviceCheckFailed();
        break;
    // Recv_GlobalRankingList takes a raised flag for a refresh and then sends no further request,
    // so a flag left up here could stop the next login chain at the ranking.
    case Request::GlobalRankingList: layer.rankRefreshFlag = false; break;
    // What was asked in the question dialog has come to nothing.
    case Request::PurchaseCharacter:
    case Request::PurchaseGameItem:
    case Request::PurchaseGold:
    case Request::PurchaseCoin:
    case Request::PurchasePlayPoint: tellLobby(&LobbyScreen::destoryConfirmPopUp); break;
    case Request::PurchasePet: tellLobby(&LobbyScreen::onPetDrawFailed); break;
    case Request::GameStart:
    case Request::TrialStart: tellLobby(&LobbyScreen::releaseGameStart); break;
    default: break;
    }
}

// The ways of taking a status other than the success code.

void ignore(const Exchange&) {}

void finish(const Exchange& exchange) {
    exchange.layer.doneFlag = true;
}

/// Leaves `doneFlag` clear, because whoever polls it would take that for an answer.
void fail(const Exchange& exchange) {
    reportFailure(exchange.layer, exchange.type);
}

// For requests whose poller must be let go even after a refusal: the failure is reported first and
// doneFlag goes up last.
void failAndFinish(const Exchange& exchange) {
    fail(exchange);
    finish(exchange);
}

// Shared by CheckName and CheckNameOnly: the success code of either counts as success for both. A
// taken name raises doneFlag without the kAccountCheck setting that Recv_CheckName saves.
void otherNameStatus(const Exchange& exchange) {
    constexpr std::string_view kNameTaken = "AAS1002";
    const std::string status = exchange.reply.status();
    if (status == getTypeSucCode(Request::CheckName) || status == getTypeSucCode(Request::CheckNameOnly))
        Recv_CheckName(exchange);
    else if (status == kNameTaken)
        finish(exchange);
    else
        fail(exchange);
}

// A pet already owned is no failure: its handler takes the new coin balance and raises the pet.
// replyIsApplied knows the same status, and the two must agree, or dispatchReply could treat an
// applied reply as a refusal.
void otherPetStatus(const Exchange& exchange) {
    constexpr std::string_view kPetAlreadyOwned = "ALS0001";
    if (exchange.reply.status() == kPetAlreadyOwned)
        Recv_PurchaseOwnedPet(exchange);
    else
        failAndFinish(exchange);
}

// The gifts and the gold packs are not worth breaking a chain for.

void skipPostList(const Exchange& exchange) {
    // Recv_PostList ends with this same request, so the login goes on either way, here with the
    // gifts stored before.
    exchange.layer.sendServer("", Request::GoldItemList);
}

// CharacterList is also what Recv_GoldItemList sends next; the packs in the catalogue stay as they
// were.
void skipGoldItemList(const Exchange& exchange) {
    exchange.layer.sendServer("", Request::CharacterList);
}

// One row for each request type: the search stops at the first match, so a second row for a type
// would never be reached. Labels may repeat: CheckName, GameEnd and GameStart each stand for two
// types in the log.
struct ReplyRule {
    Request type;
    std::string_view label;
    Handler onSuccess;
    Handler otherwise;
    std::string_view loggedMember = "nick";
};

// clang-format off
constexpr ReplyRule kRules[] = {
    // type                        label in the log     success code              any other status  logged member
    {Request::Auth,                "Auth",              Recv_Auth,                fail,             "serverStatus"},
    {Request::CheckUUID,           "CheckUUID",         Recv_CheckUUID,           Recv_UnknownUUID, "ServerStatus"},
    {Request::CheckName,           "CheckName",         Recv_CheckName,           otherNameStatus,  "ServerStatus"},
    {Request::CheckNameOnly,       "CheckName",         Recv_CheckName,           otherNameStatus,  "ServerStatus"},
    {Request::SendData,            "SendData",          ignore,                   ignore},
    {Request::ReceiveData,         "ReceiveData",       ignore,                   ignore},
    {Request::BaseInfo,            "BaseInfo",          Recv_BaseInfo,            fail},
    {Request::GlobalRankingList,   "RankList",          Recv_GlobalRankingList,   fail,             "serverStatus"},
    {Request::CharacterList,       "CharList",          Recv_CharacterList,       fail},
    {Request::PurchaseCharacter,   "PurchaseChar",      Recv_PurchaseCharacter,   fail},
    {Request::UpgradeCharacter,    "UpgradeChar",       Recv_UpgradeCharacter,    fail},
    {Request::SelectCharacter,     "SelectChar",        ignore,                   ignore},
    {Request::RelayCharacter,      "RelayChar",         ignore,                   ignore},
    {Request::PetList,             "PetList",           Recv_PetList,             fail},
    {Request::PurchasePet,         "PurchasePet",       Recv_PurchasePet,         otherPetStatus},
    {Request::UpgradePet,          "UpgradePet",        Recv_UpgradePet,          failAndFinish},
    {Request::SelectPet,           "SelectPet",         ignore,                   ignore},
    {Request::UserItemList,        "UserItemList",      Recv_UserItemList,        fail},
    {Request::PurchaseGameItem,    "PurchaseGameItem",  Recv_PurchaseGameItem,    Recv_RefusedGameItem},
    {Request::PurchaseGold,        "PurchaseGold",      Recv_PurchaseGold,        Recv_RefusedGold},
    {Request::PurchaseCoin,        "PurchaseCoin",      Recv_PurchasePack,        failAndFinish},
    {Request::PurchasePlayPoint,   "PurchasePlayPoint", Recv_PurchasePack,        failAndFinish},
    {Request::GameStart,           "GameStart",         Recv_GameStart,           failAndFinish},
    {Request::GameEnd,             "GameEnd",           Recv_GameEnd,             fail},
    {Request::PurchaseGameEndItem, "GameEnd",           Recv_PurchaseGameEndItem, failAndFinish},
    {Request::AchieveList,         "AchieveList",       Recv_AchieveList,         fail},
    {Request::AchieveReward,       "AchieveReward",     Recv_AchieveReward,       failAndFinish},
    {Request::PostList,            "Post",              Recv_PostList,            skipPostList},
    {Request::ReceivePost,         "recPost",           Recv_ReceivePost,         failAndFinish},
    {Request::TrialStart,          "GameStart",         Recv_GameStart,           failAndFinish},
    {Request::GoldItemList,        "GoldList",          Recv_GoldItemList,        skipGoldItemList},
    {Request::PurchaseRandomBox,   "PurchaseRandomBox", Recv_PurchaseRandomBox,   finish},
};
// clang-format on

/// What the device shows of the balances after a refusal may be wrong, since that is what the device went by: the
/// reply's own figures are taken, or else the server is asked for them.
void takeServersBalances(const Exchange& exchange) {
    const Reply& reply = exchange.reply;
    // One figure is enough to try the reply: a refusal with only userGold goes to takeBalances,
    // whose result decides whether the server is asked after all. With none of the three, the
    // server is asked at once.
    const bool givesBalance =
        reply.contains("userCoin") || reply.contains("userGold") || reply.contains("userPlayPoint");
    if (givesBalance && takeBalances(reply, {item::Coins, item::Gold, item::SingleCharms}))
        tellLobby(&LobbyScreen::UpdateUserData);
    else
        exchange.layer.askForBalances();
}

} // namespace

void dispatchReply(const Exchange& exchange) {
    const auto* rule = std::ranges::find(kRules, exchange.type, &ReplyRule::type);
    // A type without a row is dropped before the log line, and doneFlag stays as it is.
    if (rule == std::end(kRules))
        return;
    const std::string status = exchange.reply.status();
    engine::log::debug("ServerType_{}::{}", rule->label, exchange.reply.text(rule->loggedMember));
    // The code is looked up for this very type, so another type's success code counts as a refusal
    // here; otherNameStatus sorts that out for the two name checks.
    const bool isSuccess = status == getTypeSucCode(exchange.type);
    // Gold reported in the background has its refusals to note; any other request in the background shows nothing.
    if (!isSuccess && exchange.inBackground && exchange.type != Request::PurchaseGold)
        return;
    (isSuccess ? rule->onSuccess : rule->otherwise)(exchange);
    // Runs after the handler, so doneFlag may already be up while the balances are put right. An
    // owned pet counts as applied and needs no correction. Gold is left out: Recv_RefusedGold
    // hands its refusals to the PurchaseReporter.
    if (isAnsweredOnce(exchange.type) && exchange.type != Request::PurchaseGold &&
        !replyIsApplied(exchange.type, exchange.reply))
        takeServersBalances(exchange);
}

// Does not raise doneFlag itself, so a caller whose poller must stop does that afterwards. While
// the login check is on, a failed BaseInfo brings up the login dialog; once Recv_PetList has
// turned it off, a failed UpgradePet gives only the toast.
void reportFailure(ServerLoadingLayer& layer, Request type) {
    freeScreen(layer, type);
    // The title's two checks may meet a flag left by an earlier process, and have no name yet to log in with.
    if (type == Request::CheckUUID)
        layer.createDialog(HostDialog::DeviceCheckFailed);
    else if (type != Request::CheckName && ServerLoadingLayer::getLoginCheck())
        layer.createDialog(HostDialog::LoginFailed);
    else
        layer.setLoadingString(ServerLoadingLayer::kFailureToast);
}

// A request that was not sent gets no reply, so dispatchReply never comes to free its screen and
// it has to happen here.
void reportCodeNotKept(ServerLoadingLayer& layer, Request type) {
    freeScreen(layer, type);
    if (LobbyScreen* lobby = findLobbyScreen())
        lobby->callAlarmPopUp(Notice::RequestsNotKept);
    else
        layer.setLoadingString(kRequestsNotKeptWords);
}

} // namespace jolvak
