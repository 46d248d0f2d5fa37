/*
 * Turns an item type into the number of a shop button picture and loads the sprite from that
 * frame.
 */
#include "run_view/world/in_game_item_box.h"

#include <fmt/core.h>

namespace jolvak {
namespace {

int pictureOf(InGameItemType type) {
    using enum InGameItemType;
    switch (type) {
    case StrongDistanceUp: return 10;
    case StrongShield: return 12;
    case StrongLastFever: return 13;
    case StrongTimingShoes: return 14;
    case ScoreBonus: return 15;
    case CoinBonus: return 16;
    // Types below StrongTimingShoes use their own value as picture number, so renumbering them
    // changes pictures.
    default: return type < StrongTimingShoes ? static_cast<int>(type) : 11;
    }
}

} // namespace

bool InGameItemBox::init(InGameItemType type) {
    itemType = type;
    return initWithSpriteFrameName(fmt::format("shop_ui_btn_item_{:02}.png", pictureOf(type)));
}

} // namespace jolvak
