// The way to change the inventory: in memory and in the local store at once.
#pragma once

#include "state/items/inventory.h"

#include <functional>

namespace jolvak {

/// Applies `change` to the row of a code and stores it. False, and nothing happens, when the code has no row.
/// A failed write is logged, and the game goes on with the row in memory.
bool changeItem(int code, const std::function<void(VeltraItemDTO&)>& change);

bool setItemCount(int code, int count);
/// Stops at the ends of the integer range.
bool addItemCount(int code, int amount);

/// One level up, unless it is at the highest. A code that is no pet's changes nothing.
void raisePet(int code);
/// The same, and a pet that is new counts as one more kind owned.
void grantPet(int code);

/// While one lives, changes are written together when it ends: all or none, and with one wait for the disk.
class ItemBatch {
public:
    ItemBatch();
    ~ItemBatch();
    ItemBatch(const ItemBatch&) = delete;
    ItemBatch& operator=(const ItemBatch&) = delete;
};

} // namespace jolvak
