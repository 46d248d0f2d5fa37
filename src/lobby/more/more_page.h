// What the two pages of the more menu have in common.
#pragma once

#include "ui/touch_layer.h"

namespace jolvak {

class MorePage : public Modal {
public:
    /// Closes the whole menu.
    void destoryPopUp() override;

protected:
    static constexpr Size kPanelSize{960, 550};

    void addPagePanel();
    /// In the window.
    Vec2 onPanel(Vec2 fromCentre) const { return panel->getPosition() + fromCentre; }
    /// The page wires it up.
    CaptionedButton* addOkButton(Vec2 fromCentre);

    Node* panel = nullptr;
};

} // namespace jolvak
