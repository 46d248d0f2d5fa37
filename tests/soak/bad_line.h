// What lies between the game and the world on a bad day: a line that delays, loses and garbles, and a slow store.
#pragma once

#include "tests/soak/dice.h"
#include "tests/support/game.h"

#include <atomic>
#include <mutex>

namespace rig {

/// It counts its delays in frames, so that a round plays the same on any machine. It also answers the host's
/// dialogs with "retry".
class BadLine {
public:
    BadLine(Game& played, Dice ownDice, int faultPercent);
    ~BadLine();

    /// To be called from the game's `beforeFrame`, which is cleared when this ends.
    void betweenFrames();
    /// From now on, nothing goes wrong, and the store is closed.
    void mend();

    int faults() const { return faultCount; }
    /// Purchases that the game has neither got through nor tried as often as it should.
    int purchasesOwed() const;

private:
    std::optional<Fault> chooseFault(const TestServer::Request& request);
    void awaitReplies();
    void hearHostCalls();
    void runStore();

    Game& game;
    Dice dice;
    Dice serverDice;
    int percent = 0;
    bool isMended = false;
    std::atomic<int> faultCount = 0;

    std::vector<std::string> orders;
    int purchaseCount = 0;
    mutable std::mutex mutex;
    /// The attempts that the game still owes, by purchase id.
    std::map<std::string, int> owed;
};

} // namespace rig
