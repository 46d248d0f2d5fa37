/*
 * Draws whole numbers with commas beside an icon, and a plainer three-digit speed. `initWithLook`
 * creates the digits, commas and optional unit once, and `redraw` then only shows, hides and
 * places them. `setNumber` limits the value and redraws just when it changes.
 */
#include "run_view/hud/numbers/counters.h"

#include "run_view/hud/parts.h"

#include <fmt/core.h>

#include <algorithm>

namespace jolvak {
namespace {

// The seven digits of `kMax`, which need at most the two commas that a counter holds.
constexpr int kPlaces = 7;
constexpr float kDigitOverlap = 6;
constexpr Color3 kCoinTint{255, 200, 0};

} // namespace

bool Counter::initWithLook(const Look& look) {
    if (!look.icon.empty())
        setDisplayFrame(look.icon);
    slots = DigitSlots(*this, look.digits, kPlaces);
    for (Sprite*& comma : commas)
        comma = addPicture(this, look.comma, {});
    if (!look.unit.empty())
        unit = addPicture(this, look.unit, {});
    // Reaches digits, commas and unit, but not the icon, which is the counter's own picture.
    for (Node* glyph : getChildren())
        glyph->setColor(look.tint);
    // Called directly, since `shown` is already 0 and `setNumber(0)` would change nothing.
    redraw();
    return true;
}

void Counter::setNumber(int number) {
    number = std::clamp(number, 0, kMax);
    if (std::exchange(shown, number) != number)
        redraw();
}

void Counter::redraw() {
    const std::string text = std::to_string(shown);
    slots.show(text, DigitSlots::Align::Left);
    for (Sprite* comma : commas)
        comma->setVisible(false);

    const float digitWidth = slots.digitWidth();
    auto comma = commas.begin();
    // The centre of the next digit, starting half a digit past the icon's right edge.
    Vec2 place{getWidth() + digitWidth / 2, getHeight() / 2};
    for (std::size_t i = 0; i < text.size(); ++i) {
        slots.digits()[i]->setPosition(place);
        // Digits still to come decide the commas: 1234567 gets one with 6 following and one with
        // 3.
        const std::size_t following = text.size() - 1 - i;
        // Leaving here keeps a comma from following the last digit, and leaves `place` at that
        // digit for the unit.
        if (following == 0)
            break;
        if (following % 3 == 0) {
            (*comma)->setPosition(place + Vec2{digitWidth / 2, 0});
            (*comma)->setVisible(true);
            // The comma's width pushes the following digits on, and the iterator moves to the next
            // comma.
            place.x += (*comma++)->getWidth();
        }
        place.x += digitWidth - kDigitOverlap;
    }
    if (unit)
        unit->setPosition(place + Vec2{unit->getWidth(), 0});
}

bool HUD_ScoreSprite::init() {
    return initWithLook({"Ui_game_score.png", DigitSet::Score, "Ui_game_num_score_com.png"});
}

bool HUD_MeterSprite::init() {
    return initWithLook({"Ui_game_meter.png", DigitSet::Meter, "Ui_game_num_meter_com.png", "Ui_game_num_meter_m.png"});
}

bool HUD_CoinSprite::init() {
    return initWithLook({"Ui_game_gold.png", DigitSet::Meter, "Ui_game_num_meter_com.png", {}, kCoinTint});
}

bool HUD_BlueScoreSprite::init() {
    return initWithLook({{}, DigitSet::Blue, "superchange_gauge_num_com.png"});
}

bool HUD_BlueScoreSprite2::init() {
    slots = DigitSlots(*this, DigitSet::Blue, 3);
    slots.layOut({slots.digitWidth() / 2 + 6, 0}, slots.digitWidth());
    return true;
}

void HUD_BlueScoreSprite2::setNumber(float speed) {
    const std::string text = fmt::format("{:.1f}", std::max(0.f, speed));
    slots.show(text.substr(0, text.find('.')), DigitSlots::Align::Right);
}

} // namespace jolvak
