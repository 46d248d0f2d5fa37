/*
 * Builds the panel and the confirm button of a menu page, and hands closing on to the parent.
 */
#include "lobby/more/more_page.h"

#include "ui/buttons/captioned_button.h"
#include "ui/layout.h"

namespace jolvak {

// The parent must be a Modal, or the cast throws std::bad_cast.
void MorePage::destoryPopUp() {
    dynamic_cast<Modal&>(*getParent()).destoryPopUp();
}

void MorePage::addPagePanel() {
    panel = addPanel(this, "ui_hud_box_01.png", kPanelSize, 36, {winCentre().x, kPanelSize.height / 2 + 2});
}

// Needs addPagePanel first, as onPanel reads the panel's position.
CaptionedButton* MorePage::addOkButton(Vec2 fromCentre) {
    return addChildAt(CaptionedButton::create("确 认", Size(190, 63), ButtonLook{.captionSize = 0.5f}),
                      onPanel(fromCentre));
}

} // namespace jolvak
