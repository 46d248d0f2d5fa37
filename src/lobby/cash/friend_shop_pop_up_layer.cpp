/*
 * Builds the whole shop once in init with stand-by values, then fills it from the inventory and
 * the catalogues in each onEnter. Friendship experience gives the level, the level decides which
 * products are open, and `selected` links a touch on a product to BuyItem. A purchase goes only as
 * far as the lobby's confirm pop-up, and FriendPointUpdate rewrites the balance. The guide is a
 * child made hidden; while it is visible, products cannot be selected and the shop's own two
 * buttons are held back.
 */
#include "lobby/cash/friend_shop_pop_up_layer.h"

#include "engine/base/log.h"
#include "engine/nodes/progress_bar.h"
#include "lobby/cash/friend_point_guide.h"
#include "lobby/main_ui_layer.h"
#include "state/items/catalogues.h"
#include "state/items/inventory.h"
#include "state/util/text.h"
#include "ui/layout.h"
#include "ui/panels/notice_board.h"
#include "ui/price_check.h"
#include "ui/text/digit_numbers.h"
#include "ui/text/frame_names.h"

#include <algorithm>

namespace jolvak {
namespace {

constexpr int kExperiencePerLevel = 5000;
// At this level isOpen holds for positions 0 to 4.
constexpr int kTopLevel = 5;
constexpr Size kBoard = NoticeBoard::kSize;

// Positions count from 0 and are added to the first code, so the product codes must be
// consecutive.
int productAt(int position) {
    return item::FriendShopProducts.first + position;
}

} // namespace

// Integer division drops the part of a level that is not complete: 12500 experience gives 12500 /
// 5000 + 1 = level 3, and the remainder of 2500 gives 50 percent. From 20000 on the level stays at
// 5.
FriendshipLevel FriendshipLevel::of(int experience) {
    return {.level = std::min(experience / kExperiencePerLevel + 1, kTopLevel),
            .percentToNext = 100 * static_cast<float>(experience % kExperiencePerLevel) / kExperiencePerLevel};
}

bool FriendShopPopUpLayer::init() {
    engine::log::debug("FriendShopPopUpLayer");
    addBackdrop();
    board = addChild(NoticeBoard::create("우 정 상 점"));
    addGauge();
    addProducts();
    addPicture(board, "pop_ui_lovestore_bar_01.png", kBoard.at(0.5f, 0.27f));
    balance = addNumber(board, 0, 20, {409, 155}, {.font = font::kScore});

    guide = addChild(FriendPointGuide::create());
    guide->setVisible(false);
    addShopButton("pop_ui_lovestore_btn_02.png", {400, 190}, [this] { guide->setVisible(true); });
    addShopButton("pop_ui_lovestore_btn_01.png", {280, -150}, [this] { BuyItem(); });
    addCloseButton(NoticeBoard::kButtonSize, NoticeBoard::buttonPlace());
    return true;
}

// The full bar and the level 1 text only hold the place until onEnter writes the real values.
void FriendShopPopUpLayer::addGauge() {
    const Vec2 place = kBoard.at(0.5f, 0.76f);
    addPicture(board, "pop_ui_lovestore_gage_02.png", place);
    Sprite* filling = Sprite::createWithSpriteFrameName("pop_ui_lovestore_gage_01.png");
    gauge = board->addChildAt(engine::ProgressBar::create(filling), place + Vec2(1, 0));
    gauge->setPercentage(100);
    levelText = addText(board, "우정 레벨 lv.1", 30, gauge->getPosition());
}

void FriendShopPopUpLayer::addProducts() {
    for (int position = 0; position < item::FriendShopProducts.size(); ++position) {
        // Five products spread evenly about the centre: positions 0 to 4 get x offsets of -320,
        // -160, 0, 160 and 320.
        const Vec2 place = kBoard.centre() + Vec2(160 * position - 320, 55);
        // The coin picture is a placeholder that showProduct replaces with the reward's own.
        Sprite* picture = addPicture(board, currencyFrame(item::Coins), place);
        auto* amount =
            picture->addChildAt(FontShopItemRewardNumber::create(), picture->getContentSize().at(0.5f, 0.21f));
        Sprite* tag = addPicture(board, "pop_ui_lovestore_bar_02.png", place - Vec2(0, 92));
        StrokeNumber* price = addNumber(tag, 0, 20, tag->getContentSize().centre() + Vec2(47, 0),
                                        {.font = font::kScore, .anchor = kAnchorRight});
        products.push_back({picture, amount, price});
    }
    // Reads the place of the selected product, so it must follow the loop that fills the list.
    selectionFrame = addPicture(board, "shop_ui_item_select.png", products[selected].picture->getPosition());
}

// The condition reads the guide's visibility when it is called, not when the button is made. The
// close button is not added here and so does not get this condition.
void FriendShopPopUpLayer::addShopButton(std::string_view frameName, Vec2 fromCentre, std::function<void()> action) {
    buttons.add(board->addChildAt(BtnSprite::create(frameName), kBoard.centre() + fromCentre), std::move(action),
                {.when = [this] { return !guide->isVisible(); }});
}

void FriendShopPopUpLayer::onEnter() {
    Modal::onEnter();
    const FriendshipLevel reached = FriendshipLevel::of(inventory().count(item::FriendshipExp));
    // Must be set before the products are shown, because isOpen compares each position with it.
    level = reached.level;
    gauge->setPercentage(reached.percentToNext);
    levelText->setString(fmt::format("우정레벨 lv. {}", level));
    FriendPointUpdate();
    for (int position = 0; position < std::ssize(products); ++position)
        showProduct(position);
    guide->refresh();
}

void FriendShopPopUpLayer::showProduct(int position) {
    const int code = productAt(position);
    // The catalogue keeps the reward's item type in place of a name.
    const std::string rewardType = catalogues().itemName(code);
    engine::log::debug("friendItem->strItemName.c_str():{}", rewardType);

    const Product& product = products[position];
    product.picture->setDisplayFrame(currencyFrame(toInt(rewardType)));
    // Level 3 shows positions 0 to 2 in full colour and greys out 3 and 4.
    product.picture->setColor(isOpen(position) ? engine::kWhite : kGreyedOut);
    product.amount->ViewNumberSprite(0, catalogues().amount(code));
    product.price->setNumber(catalogues().salePrice(code));
}

void FriendShopPopUpLayer::ccTouchesBegan(const Touch& touch) {
    // The buttons are asked first, even with the guide open; only the products are shut off by it.
    if (buttons.press(touch) || guide->isVisible())
        return;
    for (int position = 0; position < std::ssize(products); ++position) {
        const Sprite* picture = products[position].picture;
        // A touch on a product that is not open yet leaves the old selection in place.
        if (isOpen(position) && picture->worldBoundingBox().contains(touch.location)) {
            selected = position;
            selectionFrame->setPosition(picture->getPosition());
        }
    }
}

void FriendShopPopUpLayer::FriendPointUpdate() {
    balance->setNumber(inventory().count(item::FriendshipPoints));
}

// The price is read from the catalogue again, not from the label. The confirm pop-up gets the item
// code and opens only if the price check passes.
void FriendShopPopUpLayer::BuyItem() {
    const int code = productAt(selected);
    if (checkPrice(item::FriendshipPoints, catalogues().salePrice(code)))
        lobby().callConfirmPopUp(Confirm::BuyFromFriendShop, code);
}

// With the guide open, one call hides it and a second one closes the shop through the main UI.
void FriendShopPopUpLayer::DestoryFriendShopPopUp() {
    if (guide->isVisible())
        guide->setVisible(false);
    else
        mainUi().DestoryFriendShopPopUp();
}

} // namespace jolvak
