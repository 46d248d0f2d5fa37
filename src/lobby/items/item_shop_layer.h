// The shop of run items inside the run set-up pop-up, and its two halves.
#pragma once

#include "ui/lobby.h"
#include "ui/touch_layer.h"

namespace jolvak {

class itemViewLayer;
class StrokeNumber;
class StrokeString;
class StrokeText;

/// The framed grid.
class ItemLeftLayer : public Creatable<ItemLeftLayer, TouchLayer> {
public:
    /// `onItem` hears the code of the item that is selected.
    bool init(std::function<void(int)> onItem);

    void updateItemCount();
    Rect getClipingRect() const;

private:
    Node* listBox = nullptr;
    itemViewLayer* grid = nullptr;
};

/// The selected item, and the button that buys it.
class ItemRightLayer : public Creatable<ItemRightLayer, TouchLayer> {
public:
    bool init();

    /// `code` is the question that buying the item asks.
    void changeItem(Confirm code, int item);
    void buyItem();

private:
    Confirm confirmCode = Confirm::BuyItem;
    int itemCode = 0;
    StrokeText* nameLabel = nullptr;
    StrokeNumber* priceNumber = nullptr;
    StrokeString* effectLabel = nullptr;
};

class ItemShopLayer : public Creatable<ItemShopLayer, TouchLayer> {
public:
    bool init();

    void updateItemCount() { leftPanel->updateItemCount(); }
    void changeItem(Confirm code, int item) { rightPanel->changeItem(code, item); }
    void callConfirmDialogBox(Confirm code, int value) { lobby().callConfirmPopUp(code, value); }

private:
    ItemLeftLayer* leftPanel = nullptr;
    ItemRightLayer* rightPanel = nullptr;
};

} // namespace jolvak
