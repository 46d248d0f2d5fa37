/*
 * Keeps a row of item icons and a matching list of their types. `setItemBox` rebuilds both, and
 * `showUseItemBox` floats a used icon away. When that ends, `showUseItemComplete` drops the entry
 * and closes the gap.
 */
#include "run_view/hud/item_box.h"

#include "run_view/world/in_game_item_box.h"

#include <algorithm>

namespace jolvak {
namespace {

constexpr float kIconScale = 1.3f;
constexpr float kMoveTime = 0.5f;

float pitchOf(const Sprite& icon) {
    return icon.getWidth() + 20;
}

} // namespace

void HUD_ItemBoxSprite::setItemBox(const GameItemSlots& types) {
    // Icons and list go together, because the list holds plain pointers to the children.
    removeAllChildren();
    itemBoxes.clear();
    for (const InGameItemType type : types) {
        Sprite* icon = type == InGameItemType::None ? nullptr : InGameItemBox::create(type);
        if (!icon)
            continue;
        icon->setScale(kIconScale);
        // The offset counts icons already placed, not slots, so an empty slot leaves no gap.
        addChildAt(icon, icon->getContentSize().centre() * kIconScale + Vec2{pitchOf(*icon) * itemBoxes.size(), 0});
        itemBoxes.push_back({type, icon});
    }
}

bool HUD_ItemBoxSprite::isInItemBox(InGameItemType type) const {
    return std::ranges::find(itemBoxes, type, &Item::type) != itemBoxes.end();
}

bool HUD_ItemBoxSprite::showUseItemBox(InGameItemType type) {
    const auto used = std::ranges::find(itemBoxes, type, &Item::type);
    if (used == itemBoxes.end())
        return false;
    // The flag lets the animation start once per icon; using it again while it floats still
    // returns true.
    if (!std::exchange(used->isLeaving, true))
        used->icon->runAction(act::sequence({act::spawn({act::moveBy(kMoveTime, {0, 50}), act::fadeOut(kMoveTime)}),
                                             act::call([this, icon = used->icon] { showUseItemComplete(icon); })}));
    return true;
}

void HUD_ItemBoxSprite::showUseItemComplete(Sprite* icon) {
    const auto used = std::ranges::find(itemBoxes, icon, &Item::icon);
    if (used == itemBoxes.end())
        return;
    // `erase` returns the entry after the removed one, so just the icons to its right move left.
    for (auto later = itemBoxes.erase(used); later != itemBoxes.end(); ++later)
        later->icon->runAction(act::moveBy(kMoveTime, {-pitchOf(*later->icon), 0}));
    removeChild(icon);
}

} // namespace jolvak
