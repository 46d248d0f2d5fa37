// The player's item rows in memory. To change one and store it, see "store/item_changes.h".
#pragma once

#include "state/containers.h"
#include "state/items/item_codes.h"
#include "state/records/item.h"

namespace jolvak {

/// One player's rows by item code.
class ItemDict : public Dict<VeltraItemDTO> {
public:
    /// 0 for a code without a row.
    int count(int code) const;
};

class Inventory {
public:
    /// 0 for a code without a row.
    int count(int code) const { return myItemDict.count(code); }
    int attribute(int code) const;
    /// Null for a code without a row.
    VeltraItemDTO* find(int code) const { return myItemDict.find(code); }

    int heroesOwned() const;

    const List<VeltraItemDTO>& rows() const { return myItemList; }
    bool empty() const { return myItemList.empty(); }
    /// A second row of one code is listed too, and is the one found from then on.
    void add(VeltraItemDTO* row);
    void clear();

private:
    List<VeltraItemDTO> myItemList;
    ItemDict myItemDict;
};

/// That of the global game state.
Inventory& inventory();

} // namespace jolvak
