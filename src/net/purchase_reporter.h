// Reports the gold that the host's store has sold to the game server, until the server has settled each purchase.
#pragma once

#include "store/pending_purchases.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace jolvak {

class ServerLoadingLayer;

/// Each pending purchase is sent on its own, and never twice at once. After a failed exchange it is sent again with
/// the same body, in the background, at pauses that grow from 3 s to 60 s; after a refusal that leaves it pending, at
/// the end of the next login chain. Nothing is sent until a login chain of this process has ended.
class PurchaseReporter {
public:
    static constexpr float kFirstPause = 3;
    static constexpr float kLongestPause = 60;

    static PurchaseReporter& getInstance();
    /// Forgets what is under way, as the end of the process does.
    static void reset();

    PurchaseReporter();
    ~PurchaseReporter();
    PurchaseReporter(const PurchaseReporter&) = delete;
    PurchaseReporter& operator=(const PurchaseReporter&) = delete;

    /// A purchase that the store has just sold, while the player looks on: the waiting indicator, and the toast if the
    /// exchange fails. Held for later when it cannot be sent yet.
    void reportNew(const StorePurchase& purchase);
    /// Every pending purchase that is not under way is sent in the background, in the next frame.
    void onLoginChainEnded();
    /// Those that wait for a scene that can send them.
    void reportWaiting();

    // What became of a report.
    void onCredited(std::string_view purchaseId);
    /// `forGood` when the server calls the purchase id invalid: it will never be credited.
    void onRefused(std::string_view purchaseId, bool forGood);
    void onExchangeFailed(std::string_view purchaseId, std::string body);

    /// The pause before the next attempt after a failed exchange.
    float nextPause() const { return pause; }

private:
    enum class State { Waiting, UnderWay, AfterFailure, AfterRefusal };

    struct Report {
        State state = State::Waiting;
        std::string body; ///< of the exchange that failed, to be sent as it was
    };

    Report& reportOf(std::string_view purchaseId);
    bool canSend(const ServerLoadingLayer* layer) const;
    void send(ServerLoadingLayer& layer, const StorePurchase& purchase, bool inBackground);
    void waitAndRetry();
    void onPauseOver();

    std::map<std::string, Report, std::less<>> reports;
    float pause = kFirstPause;
    bool isPausing = false;
    bool hasLoggedIn = false;
    /// The director's timers cannot be cancelled: one that outlives its reporter finds this gone.
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

} // namespace jolvak
