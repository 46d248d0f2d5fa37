// The panel on which the key to a treasure box is bought.
#pragma once

#include "state/game_data.h"
#include "ui/touch_layer.h"

namespace jolvak {

class StrokeNumber;

class keyBox : public Creatable<keyBox, Modal> {
public:
    /// `onPaid` is called when the player buys a key and has the money for it.
    bool init(std::function<void()> onPaid);

    void setTheKeyData(BoxType kind);
    void openTheBoxPopup();
    /// Only hides the panel.
    void destoryPopUp() override { setVisible(false); }

private:
    std::function<void()> buy;
    BoxType boxKind = BoxType::None;
    Sprite* keyIcon = nullptr;
    Sprite* payIcon = nullptr;
    StrokeNumber* priceNumber = nullptr;
};

} // namespace jolvak
