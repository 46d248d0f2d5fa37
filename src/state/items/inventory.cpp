/*
 * Keeps each row in a list and in a dict by code: lookups go through the dict, the hero count
 * walks the list, so add and clear must change both.
 */
#include "state/items/inventory.h"

namespace jolvak {

int ItemDict::count(int code) const {
    const VeltraItemDTO* row = find(code);
    return row ? row->nItemCount : 0;
}

int Inventory::attribute(int code) const {
    const VeltraItemDTO* row = find(code);
    return row ? row->nItemAttr : 0;
}

int Inventory::heroesOwned() const {
    const auto isOwnedHero = [](const VeltraItemDTO* row) {
        // A hero's count is its level, so a row at 0 is not owned.
        return row->nItemType == item_type::Hero && row->nItemCount > 0;
    };
    return static_cast<int>(std::count_if(myItemList.begin(), myItemList.end(), isOwnedHero));
}

void Inventory::add(VeltraItemDTO* row) {
    myItemList.emplace_back(row);
    myItemDict.set(row->nItemID, row);
}

void Inventory::clear() {
    myItemList.clear();
    myItemDict.clear();
}

} // namespace jolvak
