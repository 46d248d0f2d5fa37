/*
 * Turns digits into sprites at three levels. `DigitSprite` picks a frame by set and digit,
 * `DigitSlots` reuses a fixed row of such sprites for changing text, and `FontGameHulkNumber`
 * builds new sprites for each number and fits its size to them.
 */
#include "run_view/hud/numbers/digit_sprite.h"

#include <fmt/core.h>

#include <algorithm>

namespace jolvak {
namespace {

/// In the order of `DigitSet`.
constexpr std::string_view kFramePrefixes[] = {
    "superchange_gauge_num_",  "Ui_game_cnum_01_", "Ui_game_cnum_02_",   "Ui_game_cnum_03_",
    "Ui_game_opinion_num_02_", "game_ui_number_",  "Ui_game_num_score_", "superchange_hulk_num_0",
};

} // namespace

bool DigitSprite::init(DigitSet digits, int digit) {
    set = digits;
    setNumber(digit);
    return true;
}

void DigitSprite::setNumber(int digit) {
    // The set's value is the index into the prefixes, so the enum and the table have to change
    // together.
    setDisplayFrame(fmt::format("{}{}.png", kFramePrefixes[static_cast<int>(set)], digit));
}

DigitSlots::DigitSlots(Node& parent, DigitSet set, int count) {
    for (int i = 0; i < count; ++i)
        slots.push_back(parent.addChild(DigitSprite::create(set)));
    setVisible(false);
}

void DigitSlots::layOut(Vec2 first, float step) {
    for (DigitSprite* digit : slots) {
        digit->setPosition(first);
        first.x += step;
    }
}

void DigitSlots::show(std::string_view text, Align align) {
    // Cutting the text first keeps the subtraction for right alignment from going below zero. With
    // three slots, "42" starts at slot 1.
    text = text.substr(0, slots.size());
    setVisible(false);
    std::size_t slot = align == Align::Left ? 0 : slots.size() - text.size();
    for (const char digit : text) {
        // Expects characters from '0' to '9' only, so callers strip signs and decimal points
        // beforehand.
        slots[slot]->setNumber(digit - '0');
        slots[slot++]->setVisible(true);
    }
}

void DigitSlots::setVisible(bool shown) {
    for (DigitSprite* digit : slots)
        digit->setVisible(shown);
}

bool FontGameHulkNumber::init() {
    // `ViewNumberSprite` spaces its digits by this size, and measuring one digit is enough as a
    // set has a single size.
    digitSize = selectNumberSprite(0)->getContentSize();
    setContentSize({digitSize.height, digitSize.height});
    return true;
}

FontGameHulkNumber* FontGameHulkNumber::ViewNumberSprite(int number) {
    removeAllChildren();
    float x = 0;
    float step = 0;
    for (const char digit : std::to_string(std::max(number, 0))) {
        const float width = digitSize.width * (digit == '1' ? 0.55f : 0.8f);
        // The first digit advances by its own width, each later one by the mean of the previous
        // step and its width. With digits 100 wide, "10" puts its centres at 55 and 122.5.
        step = getChildren().empty() ? width : (step + width) / 2;
        x += step;
        addChildAt(selectNumberSprite(digit - '0'), {x, digitSize.height / 2});
    }
    setContentSize({x, digitSize.height});
    return this;
}

Sprite* FontGameHulkNumber::selectNumberSprite(int digit) {
    return DigitSprite::create(DigitSet::Hulk, digit);
}

} // namespace jolvak
