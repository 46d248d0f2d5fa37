/*
 * Builds a shop from a scrolling grid on the left and a description with a buy button on the
 * right. Selecting an item in the grid calls back into the shop, which passes the code to the
 * right half together with the question to ask. The buy button then checks the conditions and the
 * price of the stored item and opens that question; the purchase itself is not made here.
 */
#include "lobby/items/item_shop_layer.h"

#include "lobby/frame/info_frame.h"
#include "lobby/frame/page_switcher.h"
#include "lobby/items/item_view_layer.h"
#include "state/items/catalogues.h"
#include "state/items/inventory.h"
#include "ui/buttons/captioned_button.h"
#include "ui/layout.h"
#include "ui/price_check.h"

namespace jolvak {

bool ItemLeftLayer::init(std::function<void(int)> onItem) {
    const Size panel(535, 387);
    const Size list(510, 360);
    const Vec2 middle = winCentre() + panel.at(-0.38f, 0.05f);

    addPanel(this, "ui_hud_box_02.png", panel, 36, middle);
    listBox = addPanel(this, "pop_ui_friend_box_09.png", list, 20, middle);
    // The grid is clipped to the list box's rectangle, so listBox must be set before
    // getClipingRect is called.
    grid = passTouchesTo(addChild(itemViewLayer::create(getClipingRect(), std::move(onItem))));
    grid->setSlider(addChildAt(Slider::create(), middle + list.at(0.44f, 0)));
    addPanel(this, "ui_hud_box_06.png", {list.width, list.height + 4}, 20, middle);
    return true;
}

Rect ItemLeftLayer::getClipingRect() const {
    // The box's own origin is turned into world coordinates, so the rectangle describes where the
    // box stood at the time of the call.
    return {changeLocationToWorld(listBox, {}), listBox->getContentSize()};
}

void ItemLeftLayer::updateItemCount() {
    grid->updateItemCount();
}

bool ItemRightLayer::init() {
    Node* frame = addInfoFrame(this, "道具 说明", 420, winCentre() + Vec2(80, 20));
    addSideBox(frame, {380, 204});
    addPicture(frame, "sidebox_skyline.png", {210, 154});
    nameLabel = addText(frame, "", 30, {40, 282}, {.anchor = kAnchorLeft});
    addPicture(frame, "character_ui_gold_02.png", {286, 282});
    priceNumber = addNumber(frame, 0, 26, {384, 282}, {.font = font::kShopNumber, .anchor = kAnchorRight});
    effectLabel =
        frame->addChildAt(StrokeString::create("", font::kText, 26, Size(330, 150), HAlign::Left), {210, 165});

    auto* buyButton = CaptionedButton::create("购 买", Size(270, 80),
                                              ButtonLook{.frame = "ui_btn_box_01.png", .captionHeight = 0.54f});
    buttons.add(frame->addChildAt(buyButton, {210, 61}), [this] { buyItem(); });
    // Selects a first item, since itemCode is zero until then and the button would have nothing to
    // buy.
    changeItem(Confirm::BuyItem, item::RandomBox);
    return true;
}

void ItemRightLayer::changeItem(Confirm code, int item) {
    confirmCode = code;
    itemCode = item;
    nameLabel->setString(catalogues().itemName(item));
    effectLabel->setString(catalogues().itemEffect(item));
    if (code == Confirm::BuyItem)
        priceNumber->setNumber(catalogues().salePrice(item));
}

void ItemRightLayer::buyItem() {
    // The relay amulet needs a second hero to hand over to. With one hero the notice appears and
    // the price is not looked at.
    if (itemCode == item::RelayAmulet && inventory().heroesOwned() < 2)
        lobby().callAlarmPopUp(Notice::RelayNeedsTwoHeroes, itemCode);
    else if (checkPrice(item::Coins, catalogues().salePrice(itemCode), itemCode))
        lobby().callConfirmPopUp(confirmCode, itemCode);
}

bool ItemShopLayer::init() {
    // The callback reaches rightPanel, which is created on the next line, so it must not fire
    // while the left half is being built.
    leftPanel = ItemLeftLayer::create([this](int item) { changeItem(Confirm::BuyItem, item); });
    rightPanel = ItemRightLayer::create();
    rightPanel->setPositionX(winSize().width);
    passTouchesTo(addChild(leftPanel, 0, kLeftPanelTag));
    passTouchesTo(addChild(rightPanel, 0, kRightPanelTag));
    return true;
}

} // namespace jolvak
