// The panels and buttons that the title scene's pop-ups share.
#pragma once

#include "ui/buttons/captioned_button.h"
#include "ui/layout.h"

namespace jolvak {

inline constexpr ButtonLook kTitleButton{.frame = "title_btn_box_03.png"};

/// A panel a little above the window's centre, with a darker well `wellBottom` above its lower edge.
inline Node* addTitlePanel(Node* parent, Size size, Size well, float wellBottom) {
    Node* panel = addPanel(parent, "title_hud_box_01.png", size, 36, winSize().at(0.5f, 0.55f));
    addPanel(panel, "title_hud_box_07.png", well, 20, {size.width / 2, wellBottom + well.height / 2});
    return panel;
}

} // namespace jolvak
