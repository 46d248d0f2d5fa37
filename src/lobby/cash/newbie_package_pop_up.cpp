/*
 * Lays out the package offer on one box picture, with a row of item icons, a bonus, a discount and
 * a price. init creates the labels and numbers and setPopup writes over them, so it can run only
 * after init. Buying and closing both end in the main UI's DestoryNewbiePopUp.
 */
#include "lobby/cash/newbie_package_pop_up.h"

#include "engine/base/log.h"
#include "lobby/main_ui_layer.h"
#include "state/items/item_codes.h"
#include "ui/layout.h"
#include "ui/lists/game_item_sprite.h"
#include "ui/text/frame_names.h"

namespace jolvak {
namespace {

constexpr std::string_view kBonus = "+100";
constexpr int kDiscountPercent = 10;
/// The least that the small labels read at on the narrowest window.
constexpr float kSmallFontSize = 16;

} // namespace

bool NewbiePackagePopUp::init() {
    engine::log::debug("NewbiePackagePopUp");
    addBackdrop();
    Sprite* box = addPicture(this, "pop_ui_package_box_01.png", {});
    // Placed only now because the place depends on the picture's own height.
    box->setPosition(winCentre().x, winSize().height - 0.52f * box->getHeight());

    bonusText = addText(box, kBonus, kSmallFontSize, {210, 226}, {.font = font::kShopNumber});
    addItems(box);
    const TextStyle figure{.font = font::kShopNumber, .anchor = kAnchorRight};
    discount = addNumber(box, kDiscountPercent, 20, {593, 82}, figure);
    price = addNumber(box, 8888, 30, {540, 46}, figure);
    addOfferButtons(box, "购 买", 270, [this] { buyItem(); });
    return true;
}

void NewbiePackagePopUp::addItems(Node* box) {
    constexpr int kShelfLeft = 139;
    constexpr int kShelfWidth = 442;

    for (int i = 0; i < kItems; ++i) {
        auto* icon = GameItemSprite::createWithSpriteFrameName(itemFrame(item::RandomBox), 1, 0, false, 3, true);
        icon->setScale(0.57f);
        // Measured after scaling, so the side is the width as shown.
        const int side = static_cast<int>(icon->boundingBox().size.width);
        // The icons share the shelf with equal gaps, also at both ends. A side of 60 gives (442 -
        // 300) / 6 = 23, and the centres start at 139 + 23 + 30 = 192 and step by 83.
        const int gap = (kShelfWidth - kItems * side) / (kItems + 1);
        box->addChildAt(icon, {kShelfLeft + gap + side / 2.0 + i * (side + gap), 145});
        // The anchor at the top middle hangs the label from the icon's lower edge.
        itemLabels[i] = addText(box, "스타트 피버", kSmallFontSize, icon->getPosition() - Vec2(0, side / 2.0),
                                {.anchor = {0.5f, 1}});
    }
}

void NewbiePackagePopUp::setPopup() {
    bonusText->setString(kBonus);
    for (StrokeText* label : itemLabels)
        label->setString("스타트피버");
    discount->setNumber(kDiscountPercent);
    price->setNumber(9000);
}

// The touch that brings the offer back is used up by that and reaches no button.
void NewbiePackagePopUp::ccTouchesBegan(const Touch& touch) {
    if (isVisible())
        OfferLayer::ccTouchesBegan(touch);
    else
        setVisible(true);
}

void NewbiePackagePopUp::DestoryNewbiePopUp() {
    mainUi().DestoryNewbiePopUp();
}

} // namespace jolvak
