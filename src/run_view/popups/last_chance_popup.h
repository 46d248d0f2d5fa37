// The last-chance slot: a belt of six prizes behind a window. The run drives it and decides where it stops.
#pragma once

#include "engine/nodes/sprite.h"
#include "state/engine_names.h"

namespace jolvak {

/// The belt. Its children are the icons, in the order of the prizes, and show only within the window.
class LastChanceClipping : public Creatable<LastChanceClipping, Node> {
public:
    static constexpr int kPrizeCount = 6;

    bool init();
};

class Pop_LastChanceSprite : public Creatable<Pop_LastChanceSprite, Sprite> {
public:
    bool init();

    /// Moves the belt sideways, after taking at most one icon that has left on the left round to its end.
    void scrollClipping(float dx);
    void showPick();
    void showPickComplete() { pickEffect->setVisible(false); }

    /// Its position is in window coordinates.
    Node* iconOf(int prize) const { return reel->getChildren().at(prize); }

private:
    LastChanceClipping* reel = nullptr;
    Sprite* cover = nullptr;
    Sprite* pickBox = nullptr;
    Sprite* pickEffect = nullptr;
    Action pickAnimate;
    int rightmostIndex = LastChanceClipping::kPrizeCount - 1;
};

} // namespace jolvak
