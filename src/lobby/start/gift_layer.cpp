#include "lobby/start/gift_layer.h"

#include "lobby/start/start_left_layer.h"
#include "ui/captioned_button.h"
#include "ui/layout.h"

namespace jolvak {

bool GiftLayer::init() {
    constexpr Size kInner{510, 365};
    constexpr Size kButton{190, 86};

    addBackdrop();
    addPanel(this, "ui_hud_box_01.png", {535, 387}, 36, winCentre());
    const Rect area = addPanel(this, "pop_ui_friend_box_09.png", kInner, 36, winCentre())->boundingBox();
    addPanel(this, "ui_hud_box_05.png", kInner, 35, winCentre(), 150);

    const Vec2 foot{winCentre().x, area.origin.y / 2};
    addButton("구 매", kButton, foot + kInner.at(0.25f, 0), [this] { buyItem(); });
    buttons.add(addChildAt(CaptionedButton::create("关 闭", kButton, ButtonLook{.captionSize = 0.3f}),
                           foot - kInner.at(0.25f, 0)),
                [this] { destoryPopUp(); });
    return true;
}

void GiftLayer::destoryPopUp() {
    dynamic_cast<StartLeftLayer&>(*getParent()).destoryGiftLayerPopUp();
}

} // namespace jolvak
