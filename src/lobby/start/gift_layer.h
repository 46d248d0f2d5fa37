// A picker of gold packs to give to a friend, over the start page's ranking.
#pragma once

#include "ui/touch_layer.h"

namespace jolvak {

class GiftLayer : public Creatable<GiftLayer, Modal> {
public:
    bool init();
    void setPopup(Layer* /*owner*/) {}

    void selectItem(int /*index*/, int value) { selectedValue = value; }
    int getSelectedValue() const { return selectedValue; }
    /// The server has no request for a gift, so there is nothing to do.
    void buyItem() {}
    void destoryPopUp() override;

private:
    void addProducts(Rect area);

    int selectedValue = 0;
};

} // namespace jolvak
