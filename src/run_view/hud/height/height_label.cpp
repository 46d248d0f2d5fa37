/*
 * Composes a height in metres from three whole digits, a point, a tenths digit and a unit, all
 * children of a pointer picture. `initWithPointer` builds them and ends with `setNumber`, which
 * fills the digits from formatted text.
 */
#include "run_view/hud/height/height_label.h"

#include "run_view/hud/parts.h"
#include "run_view/run_units.h"

#include <fmt/core.h>

#include <algorithm>

namespace jolvak {
namespace {

constexpr float kGreatestHeight = 999.9f;

} // namespace

bool HeightLabel::initWithPointer(std::string_view frameName) {
    setDisplayFrame(frameName);
    wholeMetres = DigitSlots(*this, DigitSet::Meter, 3);
    const float digitWidth = wholeMetres.digitWidth();
    const Vec2 first{digitWidth / 2 + 6, getHeight() / 2 + 36};
    // The pictures' margins would split the number in two.
    constexpr float kOverlap = 5;
    // Starting two overlaps further right makes up for the tighter step, so the third digit stands
    // exactly two full widths after `first`.
    wholeMetres.layOut(first + Vec2{2 * kOverlap, 0}, digitWidth - kOverlap);

    tenths = addChildAt(FontMeterNumber::create(0), first + Vec2{3 * digitWidth + 2, 0});
    addPicture(this, "game_ui_number_com.png", tenths->getPosition() - Vec2{17, 0});
    Sprite* unit = addPicture(this, "game_ui_number_m.png", tenths->getPosition());
    unit->moveBy({unit->getWidth(), 0});
    setNumber(0);
    return true;
}

void HeightLabel::setNumber(float metres) {
    // Limited before formatting, so the whole part fits its three places. 12.34 becomes "12.3",
    // which is shown as "12" and 3.
    const std::string text = fmt::format("{:.1f}", std::min(std::max(0.f, metres), kGreatestHeight));
    wholeMetres.show(text.substr(0, text.find('.')), DigitSlots::Align::Right);
    tenths->setNumber(text.back() - '0');
}

void HeightLabel::standAtRightEdge() {
    // The anchor lies 40 points below the picture, so a tag set to a height stands 40 points above
    // it.
    setAnchorPoint({0.5f, -40 / getHeight()});
    setPosition(winSize().width - 0.4f * getWidth(), kGroundY);
}

} // namespace jolvak
