// The shop for coins, gold and charms. It changes no balance itself: it hands the chosen pack to the question dialog.
#pragma once

#include "ui/lobby.h"
#include "ui/touch_layer.h"

namespace jolvak {

class CashShopList;
class Slider;
class TabbedPanel;

class PopUpCashShop : public Creatable<PopUpCashShop, Modal> {
public:
    /// Opens on the coins.
    bool init();
    void destoryPopUp() override;

    /// Another group starts at its top, with its first pack selected.
    void changeItemGroup(CashGroup next);
    /// A gift shop has no tabs, and its gold goes to a friend.
    void setPopup(bool forGift);
    void selectItem(int position) { selected = position; }
    /// From 0 at the top to 1 at the bottom.
    void scrollBar(float ratio);
    void buyItem();

private:
    void addTabs();
    void showList();

    TabbedPanel* tabs = nullptr;
    Slider* slider = nullptr;
    CashShopList* list = nullptr;
    CashGroup group = CashGroup::Coins;
    int selected = 0;
    bool isGift = false;
};

} // namespace jolvak
