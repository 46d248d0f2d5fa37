// The game-server client. Every scene that talks to the server has one, which also shows that a request is under way.
#pragma once

#include "engine/nodes/layer.h"
#include "net/request.h"
#include "state/engine_names.h"

#include <cstdint>
#include <memory>

namespace engine {
struct HttpResponse;
}

namespace jolvak {

class LegacyFacade;
class Reply;
class WaitingIndicator;

enum class HostDialog { LoginFailed = 1, DeviceCheckFailed = 2 };

/// Visible while it waits or shows a toast, and the screens take no input for that long.
class ServerLoadingLayer : public Creatable<ServerLoadingLayer, Layer> {
public:
    static constexpr std::string_view kFailureToast = "无法连接服务器";

    ServerLoadingLayer();
    ~ServerLoadingLayer() override;

    bool init();
    void onExit() override;

    LegacyFacade& facade() { return *olderFacade; }

    /// `members` are JSON members joined by commas. A result that the server has accepted is never sent twice: asking
    /// again takes up the requests that follow it.
    void sendServer(std::string members, Request type);
    /// Shows the waiting indicator until the request has been answered or given up.
    void timeCount();
    /// `sendServer`, then `timeCount`.
    void sendAndWait(Request type, std::string members = {});
    /// Shows nothing, whatever becomes of it, and leaves `doneFlag` alone. A `body` from an earlier attempt is sent as
    /// it was, so that the server knows its purchase key.
    void sendInBackground(Request type, std::string members, std::string body = {});

    bool isReplyDue() const { return repliesDue > 0; }

    /// Replaces the balances on the device with the server's, in the background.
    void askForBalances();
    /// The balances, and the lists that `purchase` may have changed on the server, in the background.
    void askForHoldings(Request purchase);

    /// Shows a toast for 2 s.
    void setLoadingString(std::string_view text);
    /// Stops waiting without setting `doneFlag`, and has the host say why.
    void createDialog(HostDialog dialog);

    /// True from the first request of the login chain to its last reply.
    static bool getLoginCheck();
    static void setLoginCheck(bool underWay);

    /// The last request has been answered. Cleared by the next request, and by the end of a toast.
    bool doneFlag = false;
    /// The ranking that is asked for goes to the lobby's list, and no chain follows it.
    bool rankRefreshFlag = false;
    /// The run's result has been accepted.
    bool afterRunFlag = false;

    // Left by a sender for the reply.
    int pendingAchieveCode = 0;
    int purchaseContext = 0; ///< the item that was chosen in the shop, whatever prize it stands for

private:
    struct Attempt {
        Request type{};
        std::string members;
        std::string body; ///< made by the first attempt, and sent unchanged by every later one
        int number = 0;   ///< 0 for the first
        bool inBackground = false;
        /// On `engine::clock`, set by the first attempt: every later one ends by then.
        std::int64_t deadlineMillis = 0;
    };

    void post(Attempt attempt);
    void onHttpRequestCompleted(const Attempt& attempt, const engine::HttpResponse& response);
    void onExchangeFailed(const Attempt& attempt);
    /// Tells the player, and takes what the server holds where it may have changed.
    void giveUp(const Attempt& attempt);
    void retryLater(const Attempt& attempt);
    void setLoadingStringComplete(int requestsBefore);

    std::unique_ptr<LegacyFacade> olderFacade;
    WaitingIndicator* indicator = nullptr;
    int requestsSent = 0;
    int repliesDue = 0;
    bool givenUp = false; ///< nothing will set `doneFlag` for the last request
};

/// The running scene's. Null in the run, whose scene keeps its own, and in the intro.
ServerLoadingLayer* findServerLayer();

/// For the screens of the title, loading and lobby scenes, from their `onEnter` on.
ServerLoadingLayer& serverLayer();

} // namespace jolvak
