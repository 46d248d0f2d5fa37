/*
 * Fills a scrolling grid with the packs of one currency and finds their prices in the catalogues.
 * A position in the list leads to a code, the code to a price, and the price decides whether the
 * cell is complete or stays bare.
 */
#include "lobby/cash/cash_shop_lists.h"

#include "engine/base/log.h"
#include "state/items/catalogues.h"
#include "state/items/item_codes.h"
#include "ui/layout.h"
#include "ui/text/frame_names.h"

namespace jolvak {
namespace {

int packCount(CashGroup group) {
    return group == CashGroup::CoupleCharms ? item::CoupleCharmPacks.size() : item::CoinPacks.size();
}

// Sprites are made here only to be measured. With a cell 100 wide and 120 high and a tag 30 high,
// a row is 150, the columns are 97 apart and the scroll range is 165.
GridLayout gridLayout(const Rect& clip) {
    const Size cell = Sprite::createWithSpriteFrameName("shop_ui_item_select.png")->getContentSize();
    const float rowHeight = cell.height + Sprite::createWithSpriteFrameName(priceTagFrame(item::Coins))->getHeight();
    return {.clip = clip,
            .firstCell = {clip.minX() + 0.52f * cell.width, clip.maxY() - 0.45f * rowHeight},
            .pitch = {0.97f * cell.width, rowHeight},
            .scrollRange = 1.1f * rowHeight,
            .animated = true};
}

} // namespace

std::optional<int> packPrice(CashGroup group, int position) {
    const int code = packCode(group, position);
    if (group == CashGroup::Gold) {
        const VeltraCashItemDTO* pack = catalogues().cashItemDict.find(code);
        return pack ? std::optional(pack->nPrice) : std::nullopt;
    }
    const VeltraPointItemDTO* pack = catalogues().pointItemDict.find(code);
    return pack ? std::optional(pack->nSalePrice) : std::nullopt;
}

Rect CashShopList::getClipingRect() {
    // The offset is half of the size, which centres the area in the window.
    return {winCentre() - Vec2(247, 175), Size(494, 350)};
}

bool CashShopList::init(CashGroup group, OnSelect onSelect) {
    ClippedGrid::init(gridLayout(getClipingRect()), std::move(onSelect));
    for (int position = 0; position < packCount(group); ++position)
        addPack(group, position);
    return true;
}

void CashShopList::addPack(CashGroup group, int position) {
    const int code = packCode(group, position);
    const std::optional<int> price = packPrice(group, position);
    BtnSprite* cell = addCell(currencyFrame(static_cast<int>(group)), price.has_value());
    // This tests for presence and not for the amount: a price of 0 still counts as on sale.
    if (!price)
        return;

    const bool costsMoney = group == CashGroup::Gold;
    if (costsMoney)
        engine::log::debug("goldShop->nIndex:{}", code);
    addPackPicture(cell, static_cast<int>(group), position, packCount(group));
    addAmount(cell, catalogues().amount(code));
    addPriceTag(cell, costsMoney ? "shop_ui_paybox_03.png" : priceTagFrame(item::Gold), *price);
}

} // namespace jolvak
