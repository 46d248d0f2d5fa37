// The pictures of digits from which every number in a run is put together.
#pragma once

#include "engine/nodes/sprite.h"
#include "state/engine_names.h"

#include <span>
#include <vector>

namespace jolvak {

enum class DigitSet { Blue, Combo1, Combo2, Combo3, Streak, Meter, Score, Hulk };

/// One digit of one set. All digits of a set have one size.
class DigitSprite : public Creatable<DigitSprite, Sprite> {
public:
    bool init(DigitSet digits, int digit = 0);
    void setNumber(int digit);

private:
    DigitSet set = DigitSet::Meter;
};

/// A digit whose type names its set.
template <DigitSet Set>
class FontNumber : public Creatable<FontNumber<Set>, DigitSprite> {
public:
    bool init(int digit) { return DigitSprite::init(Set, digit); }
};

using FontBlueNumber = FontNumber<DigitSet::Blue>;
using FontComboNumber1 = FontNumber<DigitSet::Combo1>;
using FontComboNumber2 = FontNumber<DigitSet::Combo2>;
using FontComboNumber3 = FontNumber<DigitSet::Combo3>;
using FontComboNumber4 = FontNumber<DigitSet::Streak>;
using FontMeterNumber = FontNumber<DigitSet::Meter>;
using FontScoreNumber = FontNumber<DigitSet::Score>;

/// A fixed number of places for digits, from left to right. The digits belong to the parent.
class DigitSlots {
public:
    enum class Align { Left, Right };

    DigitSlots() = default;
    /// The digits start hidden and at the origin.
    DigitSlots(Node& parent, DigitSet set, int count);

    void layOut(Vec2 first, float step);
    /// Shows the first digits of `text` that fit, and hides the places left over.
    void show(std::string_view text, Align align);
    void setVisible(bool shown);

    float digitWidth() const { return slots.front()->getWidth(); }
    std::span<DigitSprite* const> digits() const { return slots; }

private:
    std::vector<DigitSprite*> slots;
};

/// The whole number on the green mode's bonus panel, as wide as its digits.
class FontGameHulkNumber : public Creatable<FontGameHulkNumber, Sprite> {
public:
    bool init();
    FontGameHulkNumber* ViewNumberSprite(int number);
    static Sprite* selectNumberSprite(int digit);

private:
    Size digitSize;
};

} // namespace jolvak
