// The cash shop's grids of packs, one for each currency.
#pragma once

#include "ui/lists/clipped_grid.h"
#include "ui/lobby.h"

namespace jolvak {

/// The code of the pack at a position of its group's list.
constexpr int packCode(CashGroup group, int position) {
    return static_cast<int>(group) + position + 1;
}

/// In money for gold, and in gold for the rest. Nothing when the pack is not on sale.
std::optional<int> packPrice(CashGroup group, int position);

/// A pack that is not on sale is grey, and cannot be selected.
class CashShopList : public Creatable<CashShopList, ClippedGrid> {
public:
    using OnSelect = std::function<void(int position)>;

    static Rect getClipingRect();

    bool init(CashGroup group, OnSelect onSelect);

private:
    void addPack(CashGroup group, int position);
};

template <CashGroup Group>
class CashShopListOf : public Creatable<CashShopListOf<Group>, CashShopList> {
public:
    bool init(CashShopList::OnSelect onSelect) { return CashShopList::init(Group, std::move(onSelect)); }
};

using PopUpCashShopCoin = CashShopListOf<CashGroup::Coins>;
using PopUpCashShopGold = CashShopListOf<CashGroup::Gold>;
using PopUpCashShopSingle = CashShopListOf<CashGroup::SingleCharms>;
using PopUpCashShopCouple = CashShopListOf<CashGroup::CoupleCharms>;

} // namespace jolvak
