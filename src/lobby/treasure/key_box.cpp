/*
 * Builds a single panel that is refilled for each kind of box. setTheKeyData must come before a
 * purchase, because the stored kind is what the price is looked up from. When the price check
 * succeeds, the callback given at creation takes over; the panel does not hide itself then and
 * leaves that to its owner.
 */
#include "lobby/treasure/key_box.h"

#include "lobby/treasure/treasure_rules.h"
#include "state/items/item_codes.h"
#include "ui/layout.h"
#include "ui/price_check.h"
#include "ui/text/frame_names.h"

#include <fmt/core.h>

namespace jolvak {

bool keyBox::init(std::function<void()> onPaid) {
    constexpr Size kPanel{355, 335};
    constexpr Size kButton{170, 76};

    // It is later called without a check, so it must not be empty: calling an empty std::function
    // throws.
    buy = std::move(onPaid);
    addBackdrop({0, 0, 0, 230});
    Scale9Sprite* panel = addPanel(this, "ui_hud_box_01.png", kPanel, 36, winSize().at(0.5f, 0.58f));
    const Vec2 middle = kPanel.centre() + Vec2(0, -14);
    addPanel(panel, "ui_hud_box_07.png", {240, 210}, 36, middle);
    addPicture(panel, "itembox_1.png", middle + Vec2(0, 20));
    addPicture(panel, "ui_treasure_title.png", middle + Vec2(0, 128));
    addText(panel, "购 买  钥 匙", 26, middle + Vec2(0, 132));
    keyIcon = addPicture(panel, "key_0.png", middle + Vec2(0, 20));
    payIcon = addPicture(panel, priceTagFrame(item::Coins), middle + Vec2(0, -76));
    priceNumber = addNumber(payIcon, 0, 20, payIcon->getContentSize().at(0.9f, 0.5f),
                            {.font = font::kShopNumber, .anchor = kAnchorRight});

    addCloseButton(kButton, winSize().at(0.4f, 0.23f));
    addButton("购 买", kButton, winSize().at(0.6f, 0.23f), [this] { openTheBoxPopup(); });
    return true;
}

void keyBox::setTheKeyData(BoxType kind) {
    boxKind = kind;
    // This kind has no key, so the panel keeps its former pictures and price.
    if (kind == BoxType::None)
        return;
    const TreasureBox box = treasureBox(kind);
    // The key pictures are numbered one lower than the kinds, so the kind with the value 1 shows
    // key_0.png.
    keyIcon->setDisplayFrame(fmt::format("key_{}.png", static_cast<int>(kind) - 1));
    payIcon->setDisplayFrame(priceTagFrame(box.keyCurrency));
    priceNumber->setNumber(box.keyPrice);
}

void keyBox::openTheBoxPopup() {
    // Looked up by the same kind as the price on show, so the two agree.
    const TreasureBox box = treasureBox(boxKind);
    if (checkPrice(box.keyCurrency, box.keyPrice, 2))
        buy();
}

} // namespace jolvak
