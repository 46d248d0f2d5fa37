/*
 * Keeps a report with a state for each purchase and sends those that are due. PendingPurchases
 * holds what is still owed, while the reports here say whether a purchase is waiting, under way,
 * or held back after a failure or refusal. A login chain's end releases the refused ones and a
 * timer releases the failed ones; both then go through reportWaiting. The outcome handlers move a
 * report on or drop it.
 */
#include "net/purchase_reporter.h"

#include "engine/base/director.h"
#include "engine/base/log.h"
#include "net/server_loading_layer.h"

#include <algorithm>

namespace jolvak {
namespace {

std::unique_ptr<PurchaseReporter> instance;

std::string purchaseMembers(const StorePurchase& purchase) {
    return joinMembers({_putJsonInt("itemCode", purchase.itemCode), _putJson("purchaseId", purchase.purchaseId)});
}

} // namespace

PurchaseReporter& PurchaseReporter::getInstance() {
    if (!instance)
        instance = std::make_unique<PurchaseReporter>();
    return *instance;
}

// Destroying the instance also ends its alive flag, so timers it has started do nothing when they
// fire, even if a new instance exists by then.
void PurchaseReporter::reset() {
    instance.reset();
}

PurchaseReporter::PurchaseReporter() = default;

PurchaseReporter::~PurchaseReporter() = default;

// A purchase without a report gets a fresh one, which starts as Waiting. The lookup comes first so
// that a key string is built only for a new entry.
PurchaseReporter::Report& PurchaseReporter::reportOf(std::string_view purchaseId) {
    const auto found = reports.find(purchaseId);
    return found != reports.end() ? found->second : reports[std::string(purchaseId)];
}

bool PurchaseReporter::canSend(const ServerLoadingLayer* layer) const {
    // During a login chain the account may not be known yet, and its end reports them all.
    return layer && hasLoggedIn && !ServerLoadingLayer::getLoginCheck();
}

void PurchaseReporter::reportNew(const StorePurchase& purchase) {
    // Starts afresh, as Waiting. If it cannot be sent now, the next reportWaiting finds it in that
    // state.
    reportOf(purchase.purchaseId) = {};
    if (ServerLoadingLayer* layer = findServerLayer(); canSend(layer))
        send(*layer, purchase, false);
}

void PurchaseReporter::onLoginChainEnded() {
    hasLoggedIn = true;
    for (auto& [id, report] : reports) {
        // Failed reports are left alone here, since their own pause decides when they go out
        // again.
        if (report.state == State::AfterRefusal)
            report.state = State::Waiting;
    }
    // Once the reply that ended the chain has been handled.
    engine::director().runAfter(0, [alive = std::weak_ptr<bool>(alive)] {
        if (alive.lock())
            getInstance().reportWaiting();
    });
}

void PurchaseReporter::reportWaiting() {
    ServerLoadingLayer* layer = findServerLayer();
    if (!canSend(layer))
        return;
    for (const StorePurchase& purchase : PendingPurchases::getInstance().all()) {
        if (reportOf(purchase.purchaseId).state == State::Waiting)
            send(*layer, purchase, true);
    }
}

void PurchaseReporter::send(ServerLoadingLayer& layer, const StorePurchase& purchase, bool inBackground) {
    Report& report = reportOf(purchase.purchaseId);
    // Set before sending, so that another pass of reportWaiting skips this purchase.
    report.state = State::UnderWay;
    if (inBackground) {
        // Takes the kept body out of the report. It is empty unless an exchange has failed, and a
        // further failure hands the body back through onExchangeFailed.
        layer.sendInBackground(Request::PurchaseGold, purchaseMembers(purchase), std::exchange(report.body, {}));
    } else {
        layer.sendAndWait(Request::PurchaseGold, purchaseMembers(purchase));
    }
}

void PurchaseReporter::onCredited(std::string_view purchaseId) {
    PendingPurchases::getInstance().remove(purchaseId);
    if (const auto found = reports.find(purchaseId); found != reports.end())
        reports.erase(found);
    // One settled purchase brings the pause back to 3 s for all. A timer already running keeps its
    // length.
    pause = kFirstPause;
}

void PurchaseReporter::onRefused(std::string_view purchaseId, bool forGood) {
    if (forGood) {
        engine::log::error("The server will never credit a purchase of the store; it is given up");
        onCredited(purchaseId);
        return;
    }
    // The new report has no body, so the body of an earlier failure is not sent again after a
    // refusal.
    if (PendingPurchases::getInstance().contains(purchaseId))
        reportOf(purchaseId) = {.state = State::AfterRefusal};
}

void PurchaseReporter::onExchangeFailed(std::string_view purchaseId, std::string body) {
    if (!PendingPurchases::getInstance().contains(purchaseId))
        return;
    reportOf(purchaseId) = {.state = State::AfterFailure, .body = std::move(body)};
    waitAndRetry();
}

void PurchaseReporter::waitAndRetry() {
    // All failures share one timer. A failure during a pause joins it and does not lengthen the
    // next one.
    if (std::exchange(isPausing, true))
        return;
    // On the director, since a scene's timers end with it.
    engine::director().runAfter(pause, [alive = std::weak_ptr<bool>(alive)] {
        if (alive.lock())
            getInstance().onPauseOver();
    });
    // Successive pauses are 3, 6, 12, 24, 48 and then 60 s.
    pause = std::min(2 * pause, kLongestPause);
}

void PurchaseReporter::onPauseOver() {
    // Cleared before anything is sent again, so that a new failure can start the next pause.
    isPausing = false;
    for (auto& [id, report] : reports) {
        if (report.state == State::AfterFailure)
            report.state = State::Waiting;
    }
    reportWaiting();
}

} // namespace jolvak
