// What the local store has to tell the player, kept until a screen that can tell it takes it.
#pragma once

#include <optional>

namespace jolvak {

enum class StoreNotice {
    Renewed,          ///< a damaged file was set aside and made afresh
    PurchaseInMemory, ///< a paid purchase could be written nowhere
    NotWritable,      ///< the file takes no writes, for want of room or of the right to write
};

namespace store_notices {

/// Once: a notice that waits already is not raised again.
void raise(StoreNotice notice);
/// The oldest that waits.
std::optional<StoreNotice> take();
void reset();

} // namespace store_notices
} // namespace jolvak
