// The game's state as a first start leaves it, with no scene.
#pragma once

#include "tests/support/files/data_folder.h"

namespace rig {

/// Drops the game state, the store and the network globals, and rereads the settings, as a new process would.
void forgetState();

/// While it lives, the inventory holds the default rows of a temporary store, and the catalogues are built.
class LoadedState {
public:
    LoadedState();
    ~LoadedState();

    /// Forgets what is in memory and loads what was stored.
    void restart();

    DataFolder folder;
};

} // namespace rig
