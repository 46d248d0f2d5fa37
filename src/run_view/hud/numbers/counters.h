// The running numbers of a run: an icon followed by digits in groups of three.
#pragma once

#include "run_view/hud/numbers/digit_sprite.h"

#include <array>

namespace jolvak {

/// As large as its icon; the digits stand to the right of it.
class Counter : public Sprite {
public:
    static constexpr int kMax = 9'999'999;

    /// Kept within 0 and `kMax`.
    void setNumber(int number);
    int getNumber() const { return shown; }

protected:
    struct Look {
        std::string_view icon;
        DigitSet digits;
        std::string_view comma;
        std::string_view unit = {};
        Color3 tint = engine::kWhite;
    };

    bool initWithLook(const Look& look);

private:
    void redraw();

    int shown = 0;
    DigitSlots slots;
    std::array<Sprite*, 2> commas{};
    Sprite* unit = nullptr;
};

class HUD_ScoreSprite : public Creatable<HUD_ScoreSprite, Counter> {
public:
    bool init();
};

class HUD_MeterSprite : public Creatable<HUD_MeterSprite, Counter> {
public:
    bool init();
};

class HUD_CoinSprite : public Creatable<HUD_CoinSprite, Counter> {
public:
    bool init();
};

class HUD_BlueScoreSprite : public Creatable<HUD_BlueScoreSprite, Counter> {
public:
    bool init();
};

/// The blue mode's speed: up to three digits, right-aligned.
class HUD_BlueScoreSprite2 : public Creatable<HUD_BlueScoreSprite2, Sprite> {
public:
    bool init();
    void setNumber(float speed);

private:
    DigitSlots slots;
};

} // namespace jolvak
