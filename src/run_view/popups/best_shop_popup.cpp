/*
 * Lays out a popup with three items in a row, each with a name and a price tag, two buttons below
 * the background and one frame that marks the chosen item. Places are derived from the pictures'
 * sizes, so the icons come before their tags. The prices are only text to be drawn here.
 */
#include "run_view/popups/best_shop_popup.h"

#include "run_view/hud/parts.h"

namespace jolvak {
namespace {

constexpr std::string_view kGoldBox = "game_ui_pop_bestShop_paybox_01.png";
constexpr std::string_view kCoinBox = "game_ui_pop_bestShop_paybox_02.png";

} // namespace

bool Pop_BestShopSprite::init() {
    const Sprite* background = addPicture(this, "game_ui_pop_bestShop_bg.png", winCentre());

    const Vec2 middle = winCentre() + Vec2{0, -15};
    distanceIcon = addPicture(this, "game_ui_pop_item_04.png", middle);
    // One icon's width plus 15, which leaves a gap of 15 between icons of equal width.
    const Vec2 pitch{distanceIcon->getWidth() + 15, 0};
    relayIcon = addPicture(this, "game_ui_pop_item_07.png", middle - pitch);
    lastChanceIcon = addPicture(this, "game_ui_pop_item_08.png", middle + pitch);
    addPriceTag(*relayIcon, "接替符咒", kGoldBox, "5");
    addPriceTag(*distanceIcon, "距离增加", kGoldBox, "1");
    addPriceTag(*lastChanceIcon, "最后机会", kCoinBox, "800");

    const Vec2 below = winCentre() - Vec2{0, background->getHeight() / 2 + 5};
    buyButton = addPicture(this, "game_ui_pop_bestShop_buy.png", below + Vec2{15, 0});
    // Puts the button's upper left corner on the point, while the other button gets its upper
    // right corner there. The two stand 30 apart, 5 below the background.
    buyButton->moveBy(buyButton->getContentSize().at(0.5f, -0.5f));
    cancelButton = addPicture(this, "game_ui_pop_bestShop_cancel.png", below - Vec2{15, 0});
    cancelButton->moveBy(-cancelButton->getContentSize().centre());

    // Stays hidden until select() is first called.
    selectFrame = addHiddenPicture(this, "game_ui_pop_bestShop_seleted.png", middle);
    return true;
}

void Pop_BestShopSprite::addPriceTag(const Sprite& icon, std::string_view name, std::string_view priceBox,
                                     std::string_view price) {
    const Vec2 namePlace = icon.getPosition() - Vec2{0, icon.getHeight() / 2 + 18};
    addCaption(this, name, 23, {130, 25}, HAlign::Centre, namePlace);
    const Sprite* box = addPicture(this, priceBox, namePlace - Vec2{0, 45});
    addCaption(this, price, 23, {130, 25}, HAlign::Centre, box->getPosition() + Vec2{45, -5});
}

// The frame takes over the icon's position unchanged, so the icon must be a direct child of this
// popup and not null.
void Pop_BestShopSprite::select(const Node* icon) {
    selectFrame->setPosition(icon->getPosition());
    selectFrame->setVisible(true);
}

} // namespace jolvak
