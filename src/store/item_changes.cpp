/*
 * Changes inventory rows in memory and passes each changed row to the store. Counts and pet levels
 * go through the same function, and a batch object makes the store collect rows until the
 * outermost batch ends.
 */
#include "store/item_changes.h"

#include "state/items/progression.h"
#include "store/jolvak_sql.h"

#include <algorithm>
#include <limits>

namespace jolvak {

bool changeItem(int code, const std::function<void(VeltraItemDTO&)>& change) {
    VeltraItemDTO* row = inventory().find(code);
    if (!row)
        return false;
    change(*row);
    JolvakSQL::getInstance()->updateMyInfo(row);
    return true;
}

bool setItemCount(int code, int count) {
    return changeItem(code, [count](VeltraItemDTO& row) { row.nItemCount = count; });
}

bool addItemCount(int code, int amount) {
    using Limits = std::numeric_limits<int>;
    // The sum is taken in 64 bits, where two ints cannot overflow, then clamped: 2147483647 plus 1
    // stays 2147483647.
    const std::int64_t sum = std::int64_t{inventory().count(code)} + amount;
    return setItemCount(code, static_cast<int>(std::clamp<std::int64_t>(sum, Limits::min(), Limits::max())));
}

void raisePet(int code) {
    if (item::Pets.contains(code) && inventory().count(code) < kMaxPetLevel)
        addItemCount(code, 1);
}

void grantPet(int code) {
    const VeltraItemDTO* row = inventory().find(code);
    if (!row || !item::Pets.contains(code))
        return;
    const ItemBatch batch;
    // Tested before the level is raised: afterwards the count is 1, so a second grant does not
    // count the kind again.
    if (row->nItemCount == 0)
        addItemCount(item::PetsOwned, 1);
    raisePet(code);
}

ItemBatch::ItemBatch() {
    JolvakSQL::getInstance()->beginBatch();
}

ItemBatch::~ItemBatch() {
    JolvakSQL::getInstance()->endBatch();
}

} // namespace jolvak
