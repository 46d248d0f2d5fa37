/*
 * Builds the look shared by the dialogs and routes their buttons to virtual methods, so a subclass
 * supplies just the behaviour. addFrame must run before showOnlyOk, which moves the buttons that
 * it makes.
 */
#include "ui/dialogs/dialog_frame.h"

#include "ui/buttons/captioned_button.h"
#include "ui/layout.h"

namespace jolvak {

void DialogFrame::addFrame(float height) {
    addBackdrop();
    panel = addPanel(this, "ui_hud_box_01.png", kPanelSize, 36, winSize().at(0.5f, height));
    const Vec2 well(kPanelSize.width / 2, 149);
    addPanel(panel, "ui_hud_box_07.png", {407, 260}, 20, well);
    addPicture(panel, "ui_dialog_clouds.png", well);
    const Vec2 title = kPanelSize.at(0.5f, 0.88f);
    addPicture(panel, "ui_dialog_ribbon.png", title + Vec2(0, -2));
    addText(panel, "通知", 50, title);

    const Size size(200, 80);
    // The button centres lie 238.5 below the panel's centre: half of 357 plus 80, and a gap of 20.
    const Vec2 below = panel->getPosition() - Vec2(0, (kPanelSize.height + size.height) / 2 + 20);
    const Vec2 aside(kPanelSize.width / 4, 0);
    cancelButton = addButton("取 消", size, below - aside, [this] { destoryPopUp(); });
    okButton = addButton("确 认", size, below + aside, [this] { buyItem(); });
}

void DialogFrame::showOnlyOk() {
    cancelButton->setVisible(false);
    okButton->setPosition(panel->getPositionX(), panel->boundingBox().minY() / 2);
}

} // namespace jolvak
