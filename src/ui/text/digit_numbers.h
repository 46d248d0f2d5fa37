// The lobby's numbers that are set from one picture per digit.
#pragma once

#include "engine/nodes/node.h"
#include "state/engine_names.h"

namespace jolvak {

/// The glyph frames are named "<prefix><digit>.png".
class DigitNumber : public Node {
public:
    /// Only the high score heeds `digits`, its least number of digits. A value below 0 shows as 0.
    void ViewNumberSprite(int digits, int value);

protected:
    bool setUp(std::string_view framePrefix, Vec2 anchorPoint);
    /// Of a digit, '+' or ','.
    Sprite* selectNumberSprite(char character) const;
    Sprite* addGlyph(char character);

    /// Adds the glyphs and returns the width that they take.
    virtual float layOut(const std::string& text, int digits) = 0;
    float layOutAfterPlus(const std::string& text);

    Size zero; ///< of the glyph "0"

private:
    std::string prefix;
};

class FontFriendCountNumber : public Creatable<FontFriendCountNumber, DigitNumber> {
public:
    bool init() { return setUp("pop_ui_friend_countnum_", {1, 0.5f}); }

private:
    float layOut(const std::string& text, int digits) override;
};

class FontMainRankingNumber : public Creatable<FontMainRankingNumber, DigitNumber> {
public:
    bool init() { return setUp("main_ui_rank_num_", {0.5f, 0.5f}); }

private:
    float layOut(const std::string& text, int digits) override;
};

class FontMainTopCharmCountNumber : public Creatable<FontMainTopCharmCountNumber, DigitNumber> {
public:
    bool init() { return setUp("main_ui_charmnum_", {1, 0.5f}); }

private:
    float layOut(const std::string& text, int) override { return layOutAfterPlus(text); }
};

class FontShopItemRewardNumber : public Creatable<FontShopItemRewardNumber, DigitNumber> {
public:
    bool init() { return setUp("shop_ui_item_givenum_", {0.5f, 0.5f}); }

private:
    /// Grouped in threes, as every other amount is.
    float layOut(const std::string& text, int) override;
};

/// Loads its own sheet, and unloads it when it leaves the scene.
class FontShopItemBuyNumber : public Creatable<FontShopItemBuyNumber, DigitNumber> {
public:
    bool init();
    void onExit() override;

private:
    float layOut(const std::string& text, int digits) override;
};

class FontMainPlayerHiScoreNumber : public Creatable<FontMainPlayerHiScoreNumber, DigitNumber> {
public:
    bool init();

private:
    float layOut(const std::string& text, int digits) override;
};

} // namespace jolvak
