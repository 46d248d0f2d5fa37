// Where a run stands: its state, its mode, and the ways from one to another.
#pragma once

#include "run_view/run_types.h"

namespace jolvak {

enum class GameState {
    Paused = 0,
    Countdown = 1,
    StartItems = 2,
    Playing = 3,
    Relay = 4,
    OfferShop = 5,
    LastChance = 6,
    Ending = 7, ///< the pursuer catches the hero
    Result = 8,
};

enum class PauseKind { Menu = 0, Tutorial = 1 };

/// What follows the pursuer's catch.
enum class AfterCatch { Result, Relay };

class RunFlow {
public:
    GameState state() const { return gameState; }
    GameMode mode() const { return gameMode; }
    PauseKind pausedFor() const { return pauseKind; }
    /// The player has the hero and the pause button.
    bool isInPlay() const;
    bool countsPlayTime() const;

    void enter(GameState next) { gameState = next; }
    void setMode(GameMode next) { gameMode = next; }

    void pause(PauseKind kind);
    /// The run goes on in the state that was paused, or else in `Playing`.
    void finishCountdown();

    void beginCatch(AfterCatch sequel);
    void finishCatch();

    /// The one stopwatch of the crouch, the modes, the slot and the result. The result does not reset it, so its
    /// buttons wait that much less.
    float moveStateTime = 0;

private:
    GameState gameState = GameState::Countdown;
    GameState stateAfterCountdown = GameState::Playing;
    GameMode gameMode = GameMode::Climb;
    PauseKind pauseKind = PauseKind::Menu;
    bool isRelayPending = false;
};

} // namespace jolvak
