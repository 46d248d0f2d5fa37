/*
 * Holds the run's state and remembers where to go after a countdown or a catch, since neither
 * state says so itself.
 */
#include "run/flow/run_flow.h"

#include <utility>

namespace jolvak {

bool RunFlow::isInPlay() const {
    return gameState == GameState::StartItems || gameState == GameState::Playing || gameState == GameState::Relay;
}

bool RunFlow::countsPlayTime() const {
    return isInPlay() || gameState == GameState::Countdown || gameState == GameState::LastChance;
}

void RunFlow::pause(PauseKind kind) {
    // A pause during the countdown keeps what was remembered: Relay, paused again while counting,
    // still resumes as Relay.
    if (isInPlay())
        stateAfterCountdown = gameState;
    gameState = GameState::Paused;
    pauseKind = kind;
}

void RunFlow::finishCountdown() {
    gameState = std::exchange(stateAfterCountdown, GameState::Playing);
}

void RunFlow::beginCatch(AfterCatch sequel) {
    isRelayPending = sequel == AfterCatch::Relay;
    gameState = GameState::Ending;
}

void RunFlow::finishCatch() {
    gameState = std::exchange(isRelayPending, false) ? GameState::Relay : GameState::Result;
}

} // namespace jolvak
