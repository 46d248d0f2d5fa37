/*
 * Lays out a modal with a scrolling grid of gold packs and two buttons below it. A tap on a cell
 * stores the pack's bill code as the selected value. Closing goes through the parent, because the
 * parent keeps the pointer to this layer and has to clear it.
 */
#include "lobby/start/gift_layer.h"

#include "lobby/start/start_left_layer.h"
#include "state/items/catalogues.h"
#include "state/util/text.h"
#include "ui/buttons/captioned_button.h"
#include "ui/layout.h"
#include "ui/lists/clipped_grid.h"
#include "ui/text/frame_names.h"

namespace jolvak {

bool GiftLayer::init() {
    constexpr Size kInner{510, 365};
    constexpr Size kButton{190, 86};

    addBackdrop();
    addPanel(this, "ui_hud_box_01.png", {535, 387}, 36, winCentre());
    const Rect area = addPanel(this, "pop_ui_friend_box_09.png", kInner, 36, winCentre())->boundingBox();
    addProducts(area);
    addPanel(this, "ui_hud_box_05.png", kInner, 35, winCentre(), 150);

    const Vec2 foot{winCentre().x, area.origin.y / 2};
    addButton("구 매", kButton, foot + kInner.at(0.25f, 0), [this] { buyItem(); });
    buttons.add(addChildAt(CaptionedButton::create("关 闭", kButton, ButtonLook{.captionSize = 0.3f}),
                           foot - kInner.at(0.25f, 0)),
                [this] { destoryPopUp(); });
    return true;
}

void GiftLayer::addProducts(Rect area) {
    constexpr Size kCell{165, 176};
    constexpr int kColumns = 3;

    const List<VeltraCashItemDTO> packs = catalogues().views.cashItem200List;
    // Without packs no grid is made, and the selected value stays 0.
    if (packs.empty())
        return;
    // Rounds up, so that 7 packs in 3 columns take (7 + 2) / 3 = 3 rows.
    const int rows = (static_cast<int>(packs.size()) + kColumns - 1) / kColumns;
    // The first cell lies one cell left of the middle, which centres the three columns. Three rows
    // are 528 high and scroll by 528 - 365 = 163, while two rows of 352 fit and do not scroll.
    const GridLayout layout{.clip = area,
                            .firstCell = {area.centre().x - kCell.width, area.maxY() - kCell.height / 2 + 8},
                            .pitch = kCell,
                            .columns = kColumns,
                            .scrollRange = std::max(0.0f, kCell.at(0, rows).y - area.size.height)};
    // The callback outlives this method, so it holds the list by value. Its index finds the right
    // pack because the cells are added in list order.
    const auto select = [this, packs](int index) { selectItem(index, toInt(packs[index]->strBillCode)); };
    ClippedGrid* strip = passTouchesTo(addChild(ClippedGrid::create(layout, select)));
    for (const VeltraCashItemDTO* pack : packs) {
        // Read before the cell is added, so it is the index of the new cell, from 0.
        const int position = strip->cellCount();
        BtnSprite* cell = strip->addCell(currencyFrame(item::Gold));
        addPackPicture(cell, item::Gold, position, static_cast<int>(packs.size()));
        addAmount(cell, pack->nIndex);
        addPriceTag(cell, priceTagFrame(0), pack->nPrice);
    }
}

void GiftLayer::destoryPopUp() {
    // The layer must be a direct child of a StartLeftLayer, or the cast throws. The parent removes
    // this layer, so nothing here may follow the call.
    dynamic_cast<StartLeftLayer&>(*getParent()).destoryGiftLayerPopUp();
}

} // namespace jolvak
