// The opening of a treasure box, and the display of its prize.
#pragma once

#include "state/game_data.h"
#include "ui/touch_layer.h"

namespace jolvak {

inline constexpr Color3 kTreasureGold{255, 225, 122};

/// Plays as soon as it is in the scene, and removes itself when the player has seen the prize.
class TreasureShow : public Creatable<TreasureShow, Modal> {
public:
    bool init(BoxType kind, int prizeCode);
    void destoryPopUp() override { hideItem(); }

private:
    void completedCallAction();
    void openTheItem();
    void hideItem() { removeFromParent(); }

    int prize = 0;
    Node* opening = nullptr;
};

} // namespace jolvak
