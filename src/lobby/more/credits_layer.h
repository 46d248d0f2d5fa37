// The credits, which rise until their last line stands in the middle of the screen.
#pragma once

#include "ui/touch_layer.h"

namespace jolvak {

/// A finger held on the screen doubles the speed.
class CreditsLayer : public Creatable<CreditsLayer, Modal> {
public:
    /// `onClose` is to remove the layer.
    bool init(std::function<void()> onClose);
    void onEnter() override;
    void update(float dt) override;
    void destoryPopUp() override { close(); }

    void ccTouchesBegan(const Touch& touch) override;
    void ccTouchesEnded(const Touch& touch) override;

    /// Another way of moving the list: in steps, and without end.
    void moveCredits();

private:
    void addLines();

    std::function<void()> close;
    Node* creditsNode = nullptr;
    float speedFactor = 1;
};

} // namespace jolvak
