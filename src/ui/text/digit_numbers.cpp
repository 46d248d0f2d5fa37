/*
 * Shows a number as a row of sprites, one per character. ViewNumberSprite removes the old glyphs,
 * lets the subclass's layOut place new ones from left to right and takes the returned width as the
 * node's own. setUp has to run before that, because it stores the frame prefix and measures the
 * "0", whose size sets the row's height and much of the spacing.
 */
#include "ui/text/digit_numbers.h"

#include "engine/nodes/sprite.h"
#include "state/util/text.h"

#include <fmt/core.h>

#include <algorithm>

namespace jolvak {
namespace {

constexpr std::string_view kBuyNumberSheet = "Images/FontShopBuyNumber.plist";

} // namespace

bool DigitNumber::setUp(std::string_view framePrefix, Vec2 anchorPoint) {
    // Set before the next line, which builds a frame name from it.
    prefix = framePrefix;
    zero = selectNumberSprite('0')->getContentSize();
    setAnchorPoint(anchorPoint);
    setContentSize({zero.height, zero.height});
    return true;
}

void DigitNumber::ViewNumberSprite(int digits, int value) {
    removeAllChildren();
    setContentSize({layOut(std::to_string(std::max(value, 0)), digits), zero.height});
}

Sprite* DigitNumber::selectNumberSprite(char character) const {
    // The two signs are spelt as words in the frame names: after the prefix "main_ui_charmnum_", a
    // comma gives "main_ui_charmnum_com.png".
    const std::string name = character == '+' ? "plus" : character == ',' ? "com" : std::string(1, character);
    return Sprite::createWithSpriteFrameName(prefix + name + ".png");
}

Sprite* DigitNumber::addGlyph(char character) {
    return addChildAt(selectNumberSprite(character), {0, zero.height / 2});
}

// Here x is the middle of a glyph. With "0" and the plus both 20 wide, "1,000" puts the plus at
// 10, the 1 at 30, the comma at 44 and the zeros at 58, 78 and 98, and returns 108.
float DigitNumber::layOutAfterPlus(const std::string& text) {
    // A comma is narrow: the digits on either side of it close up.
    constexpr float kBesideComma = 0.7f;
    Sprite* plus = addGlyph('+');
    float x = plus->getWidth() / 2;
    plus->setPositionX(x);
    char previous = '+';
    for (const char character : text) {
        x += (character == ',' || previous == ',' ? kBesideComma : 1) * zero.width;
        addGlyph(character)->setPositionX(x);
        previous = character;
    }
    return x + plus->getWidth() / 2;
}

float FontFriendCountNumber::layOut(const std::string& text, int) {
    float x = 0;
    for (const char digit : text) {
        Sprite* glyph = addGlyph(digit);
        glyph->setPositionX(x + glyph->getWidth() / 2);
        // Advances by the width of "0" whatever the digit's own width, so the digits start at even
        // distances.
        x += zero.width;
    }
    return x;
}

float FontMainRankingNumber::layOut(const std::string& text, int) {
    constexpr float kOverlap = 10;
    float x = 0;
    for (const char digit : text) {
        Sprite* glyph = addGlyph(digit);
        glyph->setPositionX(x + glyph->getWidth() / 2);
        // Two digits 40 wide start at 0 and 30, and the width returned is 60.
        x += glyph->getWidth() - kOverlap;
    }
    return x;
}

float FontShopItemRewardNumber::layOut(const std::string& text, int) {
    return layOutAfterPlus(StringTools::insert_separator(text, ',', 3));
}

bool FontShopItemBuyNumber::init() {
    // The frames have to be loaded before setUp, which makes a "0" from them to measure.
    engine::frameCache().addSpriteFramesWithFile(kBuyNumberSheet);
    return setUp("shop_ui_buynum_", {1, 0.5f});
}

void FontShopItemBuyNumber::onExit() {
    DigitNumber::onExit();
    engine::frameCache().removeSpriteFramesFromFile(kBuyNumberSheet);
}

// Digits overlap by a fifth, but the width counts the last one in full: two digits 20 wide start
// at 0 and 16, and the result is 36.
float FontShopItemBuyNumber::layOut(const std::string& text, int) {
    float x = 0;
    float right = 0;
    int glyphTag = 0;
    for (const char digit : text) {
        Sprite* glyph = addGlyph(digit);
        glyph->setAnchorPoint({0, 0.5f});
        glyph->setPositionX(x);
        glyph->setTag(glyphTag++);
        right = x + glyph->getWidth();
        x += 0.8f * glyph->getWidth();
    }
    return right;
}

bool FontMainPlayerHiScoreNumber::init() {
    setUp("main_ui_top_gold_num_", {1, 0.5f});
    // Undoes the size that setUp gave, so the node has none until its first value.
    setContentSize({});
    return true;
}

float FontMainPlayerHiScoreNumber::layOut(const std::string& text, int digits) {
    float cursor = zero.width / 2;
    int glyphTag = 0;
    // Zeros fill the left side before the commas go in: "1234" with 7 digits becomes "0001234". A
    // count below 1 is taken as 1.
    const std::string padded = fmt::format("{:0>{}}", text, std::max(digits, 1));
    for (const char character : StringTools::insert_separator(padded, ',', 3)) {
        const bool isComma = character == ',';
        Sprite* glyph = addGlyph(character);
        // With a "0" 20 wide, "42" puts its digits at 5 and 20 and returns 50.
        glyph->setPositionX(cursor - zero.width / (isComma ? 2.0f : 4.0f));
        glyph->setTag(++glyphTag);
        cursor += isComma ? zero.width / 3 : 0.75f * zero.width;
    }
    return cursor + zero.width / 2;
}

} // namespace jolvak
