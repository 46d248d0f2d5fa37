#include "net/server_loading_layer.h"

#include "engine/base/clock.h"
#include "engine/base/director.h"
#include "engine/base/log.h"
#include "engine/platform/http_client.h"
#include "engine/platform/settings.h"
#include "host/qx_web_view.h"
#include "net/legacy/legacy_facade.h"
#include "net/purchase_reporter.h"
#include "net/replies/dispatch.h"
#include "net/replies/reply_checks.h"
#include "net/screens.h"
#include "net/waiting_indicator.h"
#include "state/network/request_counter.h"
#include "state/setting_keys.h"
#include "state/util/text.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace jolvak {
namespace {

namespace log = engine::log;

constexpr int kNoNetwork = 3;
constexpr float kRetryPause = 3;

using std::chrono::milliseconds;

/// What the player waits at most for an answer, from the tap.
constexpr std::chrono::seconds kTimeout{20};

// A purchase or a run's start is asked again with the same body before the player is told that it failed, so that a
// reply lost after the server has charged is still applied. All three attempts and the pauses fit in `kTimeout`.
constexpr std::chrono::seconds kPurchaseTimeouts[] = {std::chrono::seconds(10), std::chrono::seconds(4),
                                                      std::chrono::seconds(4)};
constexpr float kResendPause = 1;

/// Gold is left to the `PurchaseReporter`, which goes on after the player has been told.
bool isAskedAgain(Request type) {
    return isAnsweredOnce(type) && type != Request::PurchaseGold;
}

/// What a purchase or a run's start may change on the server besides the balances.
struct ChangedLists {
    Request type{};
    std::array<Request, 2> lists{};
};

// clang-format off
constexpr ChangedLists kChangedLists[] = {
    {Request::PurchaseCharacter, {Request::CharacterList}},
    {Request::UpgradeCharacter,  {Request::CharacterList}},
    {Request::PurchasePet,       {Request::PetList}},
    {Request::UpgradePet,        {Request::PetList}},
    {Request::PurchaseGameItem,  {Request::UserItemList}},
    {Request::PurchaseRandomBox, {Request::UserItemList, Request::PetList}},
    {Request::GameStart,         {Request::UserItemList}},
};
// clang-format on

/// From the game's clock, so that a test that stops it stops the deadlines too. Never more than a whole exchange,
/// should the clock be put back.
milliseconds timeLeft(std::int64_t deadlineMillis) {
    return std::clamp(milliseconds(deadlineMillis - engine::clock::nowMillis()), milliseconds(0),
                      milliseconds(kTimeout));
}

int getNetWork() {
    return toInt(QXWebView::create()->getNetworkCheck().value_or(""));
}

std::optional<std::string> inputAES(const std::string& text) {
    std::optional<std::string> encrypted = QXWebView::create()->Aes_Encode(text);
    if (encrypted)
        log::debug("AES_TEST en finish= {}", *encrypted);
    return encrypted;
}

std::optional<std::string> outputAES(const std::string& text) {
    return QXWebView::create()->Aes_Decode(text);
}

Reply parseStringToDictionary(const std::string& bytes) {
    log::debug("clear = {}", bytes);
    Reply reply = Reply::parse(outputAES(bytes).value_or(""));
    log::debug("encoding = {}", reply.has("encoding") ? reply.text("encoding") : "UTF-8");
    return reply;
}

} // namespace

ServerLoadingLayer::ServerLoadingLayer() : olderFacade(std::make_unique<LegacyFacade>()) {}

ServerLoadingLayer::~ServerLoadingLayer() = default;

bool ServerLoadingLayer::init() {
    indicator = addChild(WaitingIndicator::create());
    setVisible(false);
    return true;
}

void ServerLoadingLayer::onExit() {
    Layer::onExit();
    stopAllActions();
}

bool ServerLoadingLayer::getLoginCheck() {
    return engine::settings().getBool(setting::kLoginCheck);
}

void ServerLoadingLayer::setLoginCheck(bool underWay) {
    setting::saveBool(setting::kLoginCheck, underWay);
    if (!underWay)
        PurchaseReporter::getInstance().onLoginChainEnded();
}

void ServerLoadingLayer::sendServer(std::string members, Request type) {
    if (type == Request::Auth)
        setLoginCheck(true);

    if (type != Request::GameEnd)
        post({type, std::move(members)});
    else if (repliesDue == 0)
        post(afterRunFlag ? Attempt{Request::GlobalRankingList, rankingMembers()} : Attempt{type, std::move(members)});
}

void ServerLoadingLayer::sendAndWait(Request type, std::string members) {
    sendServer(std::move(members), type);
    timeCount();
}

void ServerLoadingLayer::sendInBackground(Request type, std::string members, std::string body) {
    post({.type = type, .members = std::move(members), .body = std::move(body), .inBackground = true});
}

void ServerLoadingLayer::post(Attempt attempt) {
    // Only the way in waits for a network: anything else is sent whatever the host reports. An exchange in the
    // background shows nothing, not even the host's dialog.
    if (!attempt.inBackground && getNetWork() == kNoNetwork &&
        (getLoginCheck() || attempt.type == Request::CheckUUID)) {
        createDialog(getLoginCheck() ? HostDialog::LoginFailed : HostDialog::DeviceCheckFailed);
        if (attempt.type == Request::CheckUUID)
            retryLater(attempt);
        return;
    }

    // A code that an earlier launch may have sent would be answered with that request's outcome.
    if (isAskedAgain(attempt.type) && attempt.body.empty() && !request_counter::isNextKept()) {
        givenUp = true;
        reportCodeNotKept(*this, attempt.type);
        return;
    }

    if (!attempt.inBackground) {
        doneFlag = false;
        givenUp = false;
        ++requestsSent;
        ++repliesDue;
    }
    if (attempt.deadlineMillis == 0)
        attempt.deadlineMillis = engine::clock::nowMillis() + milliseconds(kTimeout).count();
    const std::string url = engine::settings().getString(setting::kServerUrl).append(getRequestUrl(attempt.type));
    log::debug("urlString::{}", url);
    if (attempt.body.empty())
        attempt.body = requestBody(attempt.type, attempt.members);

    const std::optional<std::string> encrypted = inputAES(attempt.body);
    const auto onReply = [this, attempt](const engine::HttpResponse& response) {
        onHttpRequestCompleted(attempt, response);
    };
    if (!encrypted) {
        // In a later frame, as the sender expects of any reply; and so a purchase is tried again after its scene.
        engine::director().runAfter(0, [layer = engine::Ref<ServerLoadingLayer>(this), onReply] { onReply({}); });
        return;
    }

    const milliseconds left = timeLeft(attempt.deadlineMillis);
    const milliseconds timeout =
        isAskedAgain(attempt.type) ? std::min<milliseconds>(kPurchaseTimeouts[attempt.number], left) : left;
    engine::httpClient().send({.method = engine::HttpRequest::Method::Post,
                               .url = url,
                               .body = "data=" + *encrypted,
                               .headers = {"charset=utf-8"},
                               .tag = std::to_string(static_cast<int>(attempt.type)),
                               .inBackground = attempt.inBackground,
                               .connectTimeout = timeout,
                               .timeout = timeout},
                              this, onReply);
}

void ServerLoadingLayer::onHttpRequestCompleted(const Attempt& attempt, const engine::HttpResponse& response) {
    if (!attempt.inBackground)
        --repliesDue;
    log::debug("{} completed ", response.request.tag);
    log::debug("status : HTTP Status Code: {}, tag = {}", response.status, response.request.tag);
    if (!response.succeeded || response.body.empty()) {
        log::debug("response failed");
        log::debug("error buffer : {} ", response.error);
        onExchangeFailed(attempt);
        return;
    }

    log::debug("vector setting before");
    log::debug("buffer size = {}", response.body.size());
    const Reply reply = parseStringToDictionary(response.body);
    // Half a reply must not be applied, pass for a refusal, or lose a purchase that has been paid for.
    if (!replyIsWhole(attempt.type, reply))
        onExchangeFailed(attempt);
    else if (!attempt.inBackground && isAskedAgain(attempt.type) &&
             reply.status() == getTypeKeyReusedCode(attempt.type))
        giveUp(attempt); // asking again would meet the same refusal
    else
        dispatchReply({*this, attempt.type, attempt.members, reply, attempt.inBackground});
}

void ServerLoadingLayer::onExchangeFailed(const Attempt& attempt) {
    if (attempt.type == Request::PurchaseGold) {
        // What has been paid for is reported again until the server has settled it.
        if (!attempt.inBackground)
            reportFailure(*this, attempt.type);
        PurchaseReporter::getInstance().onExchangeFailed(Reply::ofMembers(attempt.members).text("purchaseId"),
                                                         attempt.body);
        return;
    }
    if (attempt.inBackground) {
        log::debug("A request in the background came to nothing: {}", getRequestUrl(attempt.type));
        return;
    }
    const bool hasTime = timeLeft(attempt.deadlineMillis) > milliseconds(static_cast<int>(kResendPause * 1000));
    if (isAskedAgain(attempt.type) && attempt.number + 1 < std::ssize(kPurchaseTimeouts) && hasTime) {
        // The same body, so that a server that has charged answers as it did the first time.
        Attempt again = attempt;
        ++again.number;
        runAfter(kResendPause, [this, again] { post(again); });
        return;
    }

    giveUp(attempt);
}

void ServerLoadingLayer::giveUp(const Attempt& attempt) {
    reportFailure(*this, attempt.type);
    // The server may have carried it out all the same: the device then shows what it has.
    if (isAskedAgain(attempt.type))
        askForHoldings(attempt.type);
    if (attempt.type == Request::CheckUUID)
        retryLater(attempt);
}

void ServerLoadingLayer::askForBalances() {
    sendInBackground(Request::BaseInfo, "");
}

void ServerLoadingLayer::askForHoldings(Request purchase) {
    askForBalances();
    const auto* changed = std::ranges::find(kChangedLists, purchase, &ChangedLists::type);
    if (changed == std::end(kChangedLists))
        return;
    for (const Request list : changed->lists) {
        if (list != Request{})
            sendInBackground(list, "");
    }
}

void ServerLoadingLayer::retryLater(const Attempt& attempt) {
    // A request of its own, with a new request code, since it has no purchase key to keep.
    runAfter(kRetryPause, [this, again = Attempt{attempt.type, attempt.members}] { post(again); });
}

void ServerLoadingLayer::timeCount() {
    if (doneFlag || givenUp) {
        indicator->stopTurning();
        setVisible(indicator->isToastShown());
        return;
    }
    setVisible(true);
    indicator->turnOnce([this] { timeCount(); });
}

void ServerLoadingLayer::setLoadingString(std::string_view text) {
    setVisible(true);
    indicator->showToast(text, [this, before = requestsSent] { setLoadingStringComplete(before); });
}

void ServerLoadingLayer::setLoadingStringComplete(int requestsBefore) {
    setVisible(false);
    if (requestsSent == requestsBefore)
        doneFlag = false;
}

void ServerLoadingLayer::createDialog(HostDialog dialog) {
    givenUp = true;
    timeCount();
    QXWebView::create()->createDialog(std::to_string(static_cast<int>(dialog)));
}

ServerLoadingLayer* findServerLayer() {
    const Scene* scene = engine::director().getRunningScene();
    return scene ? scene->getChildByTag<ServerLoadingLayer>(scene_tag::kServerLayer) : nullptr;
}

ServerLoadingLayer& serverLayer() {
    ServerLoadingLayer* layer = findServerLayer();
    if (!layer)
        throw std::logic_error("the running scene has no server layer");
    return *layer;
}

} // namespace jolvak
