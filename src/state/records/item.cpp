/*
 * Copies an item row by whole assignment, then clears both extra fields.
 */
#include "state/records/item.h"

namespace jolvak {

bool VeltraItemDTO::init(const VeltraItemDTO* other) {
    *this = *other;
    nItemExtra = 0;
    strItemExtra.clear();
    return true;
}

} // namespace jolvak
