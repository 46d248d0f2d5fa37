// The game's state as a first start leaves it, with no scene.
#pragma once

#include "store/purchase_table.h"
#include "tests/support/files/data_folder.h"

#include <string_view>

namespace rig {

/// Drops the game state, the store and the network globals, and rereads the settings, as a new process would.
void forgetState();

/// The file work given to the worker beside the main thread is done, and its results handed back, as by the frames
/// after it.
void finishFileWork();
/// A purchase as the host's store tells of it, then the frames after its journal's write: false when it was pending.
bool buy(const jolvak::StorePurchase& purchase);
/// A purchase as the server's credit settles it, then the frames after the journal's write.
void settle(std::string_view purchaseId);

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
