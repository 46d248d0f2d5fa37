// A player who taps, drags and presses the back key at random, and often faster than the game acts.
#pragma once

#include "tests/soak/dice.h"
#include "tests/support/run_game.h"

namespace rig {

/// It belongs in the lobby: it loses a run at once, logs in again after a log-out, and starts a game that it has quit.
class Monkey {
public:
    Monkey(RunGame& runGame, Dice ownDice);

    void move();
    /// Moves until it is in the lobby. Throws when the way there seems to have no end.
    void reachLobby();
    /// Most often one of those drawn last, which belong to what is on top.
    void tapAnyButton();

private:
    template <class Kind>
    void tapAny();
    void moveInLobby();
    void moveInRun();
    void moveOnTheWayIn();
    engine::Vec2 anywhere();

    RunGame& game;
    Dice dice;
};

} // namespace rig
