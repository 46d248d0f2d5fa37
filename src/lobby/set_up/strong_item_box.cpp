/*
 * Builds the slot once with an empty picture and a tooltip, then refills both for each code shown.
 * The tooltip takes its size from its two texts, so it is measured and laid out again every time.
 * Whether the slot holds an item is read back from the icon's visibility, which also decides if
 * the tooltip may appear.
 */
#include "lobby/set_up/strong_item_box.h"

#include "state/items/catalogues.h"
#include "ui/layout.h"
#include "ui/text/frame_names.h"

namespace jolvak {

bool StrongItemBox::init() {
    constexpr Vec2 kTopLeft{0, 1};

    initWithSpriteFrameName("shop_ui_randomitem_box.png");
    icon = addChildAt(Sprite::create(), getContentSize().centre() + Vec2(1.5f, -1.5f));
    icon->setScale(0.8f);

    tooltip = addChildAt(Scale9Sprite::createWithSpriteFrameName("ui_guide_messagebox_02.png"), {8, getHeight() / 2});
    tooltip->setInsets({24, 24, 44, 24});
    tooltip->setAnchorPoint(kAnchorRight);
    nameLabel = addLabel(tooltip, "", 20, {}, {.anchor = kTopLeft, .colour = {181, 42, 60}});
    descriptionLabel = addLabel(tooltip, "", 17, {}, {.anchor = kTopLeft, .colour = engine::kBlack});
    descriptionLabel->setHorizontalAlignment(HAlign::Left);
    return true;
}

void StrongItemBox::show(int code) {
    // A tooltip left open for the last item must not stay over the new one or over an empty slot.
    tooltip->setVisible(false);
    icon->setVisible(item::StrongItems.contains(code));
    if (!icon->isVisible())
        return;

    icon->setDisplayFrame(itemFrame(code));
    nameLabel->setString(catalogues().itemName(code));
    descriptionLabel->setString(catalogues().itemEffect(code));
    tooltip->setPreferredSize({std::max(nameLabel->getWidth(), descriptionLabel->getWidth()) + 60,
                               nameLabel->getHeight() + descriptionLabel->getHeight() + 30});
    // The labels hang from their top left corners, so they are placed after the resize. A name 20
    // high and a description 40 high give a tooltip of 90, with their tops at 75 and 55 and 15
    // left below.
    nameLabel->setPosition(20, tooltip->getHeight() - 15);
    descriptionLabel->setPosition(nameLabel->getPosition() - Vec2(0, nameLabel->getHeight()));
}

void StrongItemBox::explainAt(Vec2 worldPoint) {
    tooltip->setVisible(icon->isVisible() && icon->worldBoundingBox().contains(worldPoint));
}

} // namespace jolvak
