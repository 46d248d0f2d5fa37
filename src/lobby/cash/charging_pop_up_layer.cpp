/*
 * Lays out the charging screen from pictures placed at fractions of the window, so the layout
 * follows the window's size. Apart from the close button, its buttons have no action attached, and
 * no figure is read from the game's state. Closing is left to the main layer.
 */
#include "lobby/cash/charging_pop_up_layer.h"

#include "engine/base/log.h"
#include "lobby/main_ui_layer.h"
#include "ui/layout.h"
#include "ui/panels/notice_board.h"

namespace jolvak {

bool ChargingPopUpLayer::init() {
    engine::log::debug("ChargingPopUpLayer");
    const Size window = winSize();
    addBackdrop();
    addChild(NoticeBoard::create(""));
    addPicture(this, "pop_ui_charge_title_01.png", window.at(0.5f, 0.92f));

    Sprite* itemBox = addPicture(this, "pop_ui_charge_itembox_01.png", window.at(0.5f, 0.65f));
    // Pictures inside the box are placed by the box's own size, because the box is their parent.
    addPicture(itemBox, "pop_ui_charge_gametitle_01.png", itemBox->getContentSize().at(0.5f, 0.12f));
    // The arrows are children of the layer and so start from the box's position: 0.5 less or plus
    // 0.3 puts them at 0.2 and 0.8 of the window's width.
    addIdleButton("character_ui_btn_left.png", itemBox->getPosition() - window.at(0.3f, 0));
    addIdleButton("character_ui_btn_right.png", itemBox->getPosition() + window.at(0.3f, 0));

    Sprite* bar = addPicture(this, "pop_ui_charge_bar_01.png", window.at(0.5f, 0.39f));
    addPicture(bar, "pop_ui_charge_dummy_note_01.png", bar->getContentSize().centre());

    Sprite* pointBox = addPicture(this, "pop_ui_charge_pbox_01.png", window.at(0.5f, 0.25f));
    addPicture(pointBox, "pop_ui_charge_dummy_point.png", pointBox->getContentSize().at(0.41f, 0.5f));
    addIdleButton("pop_ui_charge_btn_down_01.png", pointBox->getPosition() + pointBox->getContentSize().at(0.4f, 0));

    addPicture(this, "pop_ui_charge_message.png", window.at(0.75f, 0.16f));
    addCloseButton(NoticeBoard::kButtonSize, NoticeBoard::buttonPlace());
    return true;
}

void ChargingPopUpLayer::addIdleButton(std::string_view frameName, Vec2 place) {
    buttons.add(addChildAt(BtnSprite::create(frameName), place));
}

void ChargingPopUpLayer::DestoryChargingPopUp() {
    mainUi().DestoryChargingPopUp();
}

} // namespace jolvak
