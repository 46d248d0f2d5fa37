/*
 * Builds sprite frame names from numbers and item codes. Where pictures are numbered in a range,
 * numberIn first brings the input into it; currencies go through a switch with a default. The
 * frame arguments of petFrame and treasureFrame go into the name unchecked, so callers must keep
 * to their ranges.
 */
#include "ui/text/frame_names.h"

#include "state/items/item_codes.h"

#include <fmt/core.h>

namespace jolvak {
namespace {

// Tries the input as an item code, then as a plain number, and falls back to 1. With codes 101 to
// 105, 103 gives 3, 3 stays 3 and 9 gives 1.
int numberIn(item::Range codes, int codeOrNumber) {
    if (codes.contains(codeOrNumber))
        return codeOrNumber - codes.first + 1;
    return item::Range{1, codes.size()}.contains(codeOrNumber) ? codeOrNumber : 1;
}

} // namespace

std::string profileFrame(int picture) {
    return fmt::format("pop_profile_{:02}.png", numberIn({1, kProfilePictures}, picture));
}

std::string heroFrame(int hero) {
    return fmt::format("character_ui_cha_{:02}.png", numberIn(item::Heroes, hero));
}

std::string heroRankFrame(int hero) {
    return fmt::format("main_ui_rank_cha_{:02}.png", numberIn(item::Heroes, hero));
}

std::string petFrame(int pet, int frame) {
    return fmt::format("pet_{:02}_{:02}.png", numberIn(item::Pets, pet), frame);
}

std::string itemFrame(int code) {
    if (item::StrongItems.contains(code))
        return fmt::format("shop_ui_btn_item_{}.png", code);
    // A code that is neither a strengthened nor a run item shows the random box.
    return fmt::format("main_shop_ui_btn_item_{}.png", item::RunItems.contains(code) ? code : item::RandomBox);
}

std::string currencyFrame(int currency) {
    switch (currency) {
    case item::Gold: return "shop_ui_btn_item_cash_01.png";
    case item::SingleCharms: return "shop_ui_btn_item_solo_01.png";
    case item::CoupleCharms: return "shop_ui_btn_item_couple_01.png";
    default: return "shop_ui_btn_item_gold_01.png";
    }
}

std::string priceTagFrame(int currency) {
    switch (currency) {
    case item::Coins: return "shop_ui_paybox_01.png";
    case item::Gold: return "shop_ui_paybox_02.png";
    default: return "shop_ui_paybox_03.png";
    }
}

std::string treasureFrame(BoxType kind, int frame) {
    // The enum's value is part of the name, so renumbering BoxType would change the picture.
    return fmt::format("{:02}_{:02}.png", static_cast<int>(kind), frame);
}

std::string coupleGiftFrame(int gift) {
    constexpr item::Range kGifts{1, 8};
    return fmt::format("slot_ui_item_{:02}.png", numberIn(kGifts, gift));
}

} // namespace jolvak
