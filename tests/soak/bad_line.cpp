/*
 * Plays a faulty server line and a slow store against the game, frame by frame. Each frame it
 * hears what the game asked of the host, lets the store complete an order and then settles the
 * replies. The server calls `chooseFault` for its requests, so what that shares with the frames is
 * kept under `mutex`.
 */
#include "tests/soak/bad_line.h"

#include "engine/platform/http_client.h"

#include <fmt/core.h>

namespace rig {
namespace {

using namespace std::chrono_literals;

// A reply or an order goes out in a frame with a chance of one in this number, which makes the
// number the mean wait.
constexpr int kMeanReplyDelay = 120; // frames
constexpr int kMeanStoreDelay = 90;
constexpr int kMeanGapOfOldOrders = 1200;
constexpr int kGoldPackBase = 300;
constexpr int kPurchaseAttempts = 4;
constexpr int kLoginFailedDialog = 1;

// No fault at all compares unequal to each of these, so it gives false.
bool getsNoAnswer(std::optional<Fault> fault) {
    return fault == Fault::Http500 || fault == Fault::EmptyBody || fault == Fault::Garbage;
}

} // namespace

// `serverDice` comes from `dice`, which must be declared first. It is drawn only in `chooseFault`,
// so the server's draws never shift those of the frames.
BadLine::BadLine(Game& played, Dice ownDice, int faultPercent)
    : game(played), dice(ownDice), serverDice(dice.another()), percent(faultPercent) {
    game.setWaitsForReplies(false);
    game.backend.chooseFaults([this](const TestServer::Request& request) { return chooseFault(request); });
}

// Late replies go out first, so that none is still held back when the game waits for replies
// again.
BadLine::~BadLine() {
    game.beforeFrame = nullptr;
    game.backend.mend();
    game.backend.releaseLateReplies();
    game.setWaitsForReplies(true);
}

// An order heard now can be completed in the same frame, and the requests that this causes are
// awaited last.
void BadLine::betweenFrames() {
    hearHostCalls();
    runStore();
    awaitReplies();
}

void BadLine::mend() {
    const std::scoped_lock lock(mutex);
    isMended = true;
}

int BadLine::purchasesOwed() const {
    const std::scoped_lock lock(mutex);
    return static_cast<int>(owed.size());
}

std::optional<Fault> BadLine::chooseFault(const TestServer::Request& request) {
    using enum Fault;
    const std::scoped_lock lock(mutex);
    std::optional<Fault> fault;
    if (!isMended && serverDice.chance(percent)) {
        ++faultCount;
        fault = serverDice.chance(40)
                    ? LateReply
                    : serverDice.oneOf({Http500, EmptyBody, Garbage, UnknownStatus, LostReply, CutReply});
    }
    // A fault without an answer uses up one of the 4 attempts, and the fourth settles the
    // purchase. Anything else settles it at once.
    const auto purchase = owed.find(request.body["purchaseId"].asString());
    if (purchase != owed.end() && (!getsNoAnswer(fault) || --purchase->second == 0))
        owed.erase(purchase);
    return fault;
}

void BadLine::awaitReplies() {
    engine::HttpClient& client = engine::httpClient();
    // Nobody waits for the reply of a game that has been quit.
    if (game.backend.isKeepingAReply() && (client.waitForReplies(0ms) || dice.below(kMeanReplyDelay) == 0))
        game.backend.releaseLateReplies();
    // Holds the frame until all replies are in or one is kept back, so an ordinary reply does not
    // depend on the machine's speed.
    while (!game.backend.isKeepingAReply() && !client.waitForReplies(1ms)) {
    }
}

void BadLine::hearHostCalls() {
    // Copied before the calls are forgotten. An order for 303 becomes pack "3".
    const std::vector<int> dialogs = game.host.dialogs();
    for (const ScriptedHost::Arguments& order : game.host.callsOf("callPurchase"))
        orders.push_back(std::to_string(std::stoi(order.at(0)) - kGoldPackBase));
    game.host.forgetCalls();
    if (!dialogs.empty() && dialogs.front() == kLoginFailedDialog)
        game.host.callAuth();
}

void BadLine::runStore() {
    // A store also completes old orders, at any moment.
    if (dice.below(kMeanGapOfOldOrders) == 0)
        orders.push_back("1");
    if (engine::director().isEnding() || !engine::director().getRunningScene()) {
        // What a game still holds when it is quit is the store's to report again.
        const std::scoped_lock lock(mutex);
        owed.clear();
    } else if (!isMended && !orders.empty() && dice.below(kMeanStoreDelay) == 0) {
        const std::string id = fmt::format("purchase-{}", ++purchaseCount);
        {
            // Noted before the game hears of it, since its request may come at once. The lock ends
            // first because `chooseFault` takes it too.
            const std::scoped_lock lock(mutex);
            owed[id] = kPurchaseAttempts;
        }
        game.host.purchaseComplete(orders.back(), id);
        orders.pop_back();
    }
}

} // namespace rig
