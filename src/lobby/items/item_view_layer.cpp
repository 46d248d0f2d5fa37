/*
 * Fills a clipped grid with one cell per run item, in the order of the item codes, and keeps a
 * badge with the owned count for each. Cell index, badge index and item code stay in step, so a
 * selected index turns into a code by adding the first code.
 */
#include "lobby/items/item_view_layer.h"

#include "state/items/catalogues.h"
#include "state/items/inventory.h"
#include "ui/layout.h"
#include "ui/text/frame_names.h"

namespace jolvak {
namespace {

// Creates a sprite just to read its size, so the frame's sheet must already be loaded.
Size sizeOfPicture(std::string_view frameName) {
    return Sprite::createWithSpriteFrameName(frameName)->getContentSize();
}

GridLayout layoutIn(Rect clip) {
    const Size selection = sizeOfPicture("shop_ui_item_select.png");
    // Columns are 5 closer than the selection mark is wide, and a row leaves room for the price
    // tag below the tile.
    const Size pitch(selection.width - 5, selection.height + sizeOfPicture(priceTagFrame(item::Coins)).height);
    const float halfTile = sizeOfPicture(itemFrame(item::RandomBox)).height / 2;
    return {.clip = clip,
            .firstCell = {clip.minX() + 11 + pitch.width / 2, clip.maxY() - 10 - halfTile},
            .pitch = pitch,
            .scrollRange = halfTile + 2.5f * pitch.height - clip.size.height + 30};
}

} // namespace

bool itemViewLayer::init(Rect clip, std::function<void(int)> onItem) {
    onItemSelected = std::move(onItem);
    ClippedGrid::init(layoutIn(clip), [this](int index) { selectItem(index); });

    // Relies on the run items having consecutive codes; a gap would add a cell for a code that is
    // no item.
    for (int code = item::RunItems.first; code <= item::RunItems.last; ++code) {
        BtnSprite* cell = addCell(itemFrame(code));
        addPriceTag(cell, priceTagFrame(item::Coins), catalogues().salePrice(code));
        Sprite* badge = addPicture(cell, "shop_ui_item_count.png", cell->getContentSize().at(0.85f, 0.85f));
        badges.push_back({badge, addLabel(badge, "", 0.6f * badge->getHeight(), badge->getContentSize().centre(),
                                          {.font = font::kShopNumber})});
    }
    updateItemCount();
    return true;
}

// May change the inventory before reading it: while a strong item is held, any nonzero count of
// random boxes becomes 1.
void itemViewLayer::updateItemCount() {
    // Only one box's prize can be equipped at a time.
    if (inventory().count(item::RandomBox) != 0 && inventory().count(item::StrongItemSlot) > 0)
        inventory().find(item::RandomBox)->nItemCount = 1;

    // The code advances once per badge, inside the body, matching the order in which init added
    // them.
    for (int code = item::RunItems.first; const Badge& badge : badges) {
        const int count = inventory().count(code++);
        badge.picture->setVisible(count != 0);
        badge.count->setString(std::to_string(count));
    }
}

void itemViewLayer::selectItem(int index) {
    showSelection(index);
    onItemSelected(item::RunItems.first + index);
}

} // namespace jolvak
