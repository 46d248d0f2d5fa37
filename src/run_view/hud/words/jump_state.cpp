/*
 * Shows the verdict on a landing and takes it away again. showState picks the word, the box and
 * the digits, moves them off the obstacles and at once calls hide, whose fade ends in
 * hideComplete. The sprite's own opacity doubles as a flag: 0 means that the combo box is not
 * shown, while the words and digits, which are children, may still be. hide and giveWay both read
 * it that way.
 */
#include "run_view/hud/words/jump_state.h"

#include "engine/base/director.h"
#include "run_view/hud/parts.h"
#include "run_view/hud/words/label_clearance.h"

#include <fmt/core.h>

#include <algorithm>

namespace jolvak {
namespace {

constexpr float kFadeTime = 0.5f;
constexpr int kLongestCombo = 999;
constexpr int kLongestStreak = 99;

/// Over the same time as a plain fade, but the word keeps most of its strength until near the end, so that it
/// reads on any sky.
Action fadeAway() {
    // The easing cubes the elapsed share of the time: halfway through, only an eighth of the
    // strength is gone.
    return act::easeIn(act::fadeOut(kFadeTime), 3);
}

struct ComboStyle {
    int upTo;
    DigitSet set;
    int places;
    float shift;
};

// Rows must rise by `upTo`, since setComboNumber takes the first that fits: 25 uses the first row,
// 26 the second, 100 the last. There is one row for each entry of `comboDigits`.
constexpr ComboStyle kComboStyles[] = {
    {25, DigitSet::Combo1, 2, -9},
    {50, DigitSet::Combo2, 2, -9},
    {99, DigitSet::Combo3, 2, -9},
    {kLongestCombo, DigitSet::Combo3, 3, 0},
};

} // namespace

bool HUD_JumpStateSprite::init() {
    setDisplayFrame("Ui_game_combobox.png");
    setOpacity(0);
    addWords();
    addDigits();
    return true;
}

void HUD_JumpStateSprite::addWords() {
    // The order follows the values of JumpCheck, which wordFor turns into an index by taking away
    // 1: the check with value 3 finds the picture numbered 03 at index 2.
    for (std::size_t i = 0; i < words.size(); ++i)
        words[i] = addHiddenPicture(this, fmt::format("Ui_game_opinion_{:02}.png", i + 1));
    const Vec2 place = getContentSize().centre() + Vec2{0, wordFor(JumpCheck::Miss)->getHeight() / 2 + 20};
    for (Sprite* word : words)
        word->setPosition(place);

    Sprite* perfectWord = wordFor(JumpCheck::Perfect);
    // The Perfect word is raised before the cross is placed, because the cross takes its position
    // from it. The streak's digits in turn start from the cross, so addWords has to run before
    // addDigits.
    perfectWord->moveBy({0, 15});
    perfectComboWord = addHiddenPicture(this, "Ui_game_opinion_06.png", place + Vec2{0, 21});
    crossSprite = addHiddenPicture(this, "Ui_game_opinion_cross.png", perfectWord->getPosition() + Vec2{100, 29});
    crossSprite->setScale(0.6f);
}

void HUD_JumpStateSprite::addDigits() {
    for (std::size_t i = 0; i < comboDigits.size(); ++i) {
        const ComboStyle& style = kComboStyles[i];
        comboDigits[i] = DigitSlots(*this, style.set, style.places);
        const float width = comboDigits[i].digitWidth();
        comboDigits[i].layOut(getContentSize().centre() + Vec2{style.shift - style.places * width, 0}, width);
    }
    perfectDigits = DigitSlots(*this, DigitSet::Streak, 2);
    perfectDigits.layOut(crossSprite->getPosition() + Vec2{32, 0}, perfectDigits.digitWidth() - 10);
}

void HUD_JumpStateSprite::keepClearOf(std::function<std::vector<Rect>()> source) {
    obstacles = std::move(source);
    // The present position becomes the one giveWay starts from, so the sprite must be placed
    // before this call; a position set later is overwritten while giveWay runs.
    home = getPosition();
}

void HUD_JumpStateSprite::showState(JumpCheck check, int combo, int perfectStreak) {
    setVisible(check != JumpCheck::None);
    // A new landing may come while the last word still fades. This gives the children their full
    // opacity back; the sprite's own is set below.
    stopFading();
    if (check >= JumpCheck::Miss && check <= JumpCheck::Perfect) {
        // A first Perfect shows the plain word. From a streak of 2 the other Perfect picture
        // replaces it, with the cross and the number. The combo likewise starts at 2, and only
        // from Good upwards.
        const bool hasStreak = check == JumpCheck::Perfect && perfectStreak >= 2;
        const bool hasCombo = check >= JumpCheck::Good && combo > 1;
        showOnlyWord(hasStreak ? perfectComboWord : wordFor(check));
        setOpacity(hasCombo ? engine::kOpaque : 0);
        if (hasCombo)
            setComboNumber(combo);
        else if (check != JumpCheck::Bad)
            hideCombo();
        if (hasStreak)
            setpComboNumber(perfectStreak);
        else
            perfectDigits.setVisible(false);
    }
    if (obstacles && isVisible()) {
        // The direct call clears the obstacles before the first frame is drawn; the scheduled ones
        // follow them as they move during the fade.
        giveWay();
        schedule(&HUD_JumpStateSprite::giveWay);
    }
    hide();
}

void HUD_JumpStateSprite::showSuperState(int rating) {
    constexpr JumpCheck kRatings[] = {JumpCheck::Miss, JumpCheck::Good, JumpCheck::Perfect};
    setOpacity(0);
    if (rating >= 1 && rating <= std::ssize(kRatings))
        showOnlyWord(wordFor(kRatings[rating - 1]));
    // The fade starts after 0.3 seconds and takes 0.5, so hideComplete comes 0.8 seconds after the
    // call.
    runAfter(0.3f, [this] { hide(); });
}

void HUD_JumpStateSprite::hide() {
    if (getOpacity() != 0)
        runAction(fadeAway());
    for (Node* part : getChildren())
        if (part->isVisible())
            part->runAction(fadeAway());
    runAfter(kFadeTime, [this] { hideComplete(); });
}

void HUD_JumpStateSprite::hideComplete() {
    stopFading();
    unschedule(&HUD_JumpStateSprite::giveWay);
    setOpacity(engine::kOpaque);
    setVisible(false);
}

void HUD_JumpStateSprite::giveWay(float /*dt*/) {
    constexpr float kMargin = 8;
    // Each pass measures from `home`, so that shifts do not add up and the word returns once its
    // place is free.
    setPosition(home);
    // The combo box, the word and the digits give way together, so that they keep their places to each other.
    std::vector<const Node*> shown;
    // inkedBounds would not serve here: it goes by the visible flag alone and would count the box
    // even at opacity 0.
    if (getOpacity() != 0)
        shown.push_back(this);
    for (const Node* part : getChildren())
        if (part->isVisible())
            shown.push_back(part);
    if (shown.empty())
        return;
    Vec2 low = inkedBox(*shown.front()).origin;
    Vec2 high = low;
    for (const Node* part : shown) {
        const Rect box = inkedBox(*part);
        low = {std::min(low.x, box.minX()), std::min(low.y, box.minY())};
        high = {std::max(high.x, box.maxX()), std::max(high.y, box.maxY())};
    }
    const Vec2 shift = wayClear({low, Size(high.x - low.x, high.y - low.y)}, obstacles(), kMargin, engine::winSize());
    // The shift is in screen units, but the position is in the parent's. Converting both ends and
    // subtracting leaves only the scaled move: under a parent at scale 2, a shift of 30 becomes
    // 15.
    setPosition(home + getParent()->convertToNodeSpace(low + shift) - getParent()->convertToNodeSpace(low));
}

void HUD_JumpStateSprite::setComboNumber(int combo) {
    // The clamp also ends the search below: 1200 becomes 999, which the last row accepts, so
    // `style` cannot run past the table.
    combo = std::clamp(combo, 0, kLongestCombo);
    hideCombo();
    std::size_t style = 0;
    while (combo > kComboStyles[style].upTo)
        ++style;
    comboDigits[style].show(std::to_string(combo), DigitSlots::Align::Right);
}

void HUD_JumpStateSprite::setpComboNumber(int perfectStreak) {
    perfectDigits.show(std::to_string(std::clamp(perfectStreak, 0, kLongestStreak)), DigitSlots::Align::Left);
}

void HUD_JumpStateSprite::showOnlyWord(const Sprite* word) {
    // perfectComboWord is not in `words`, so passing it hides all five of them.
    for (Sprite* other : words)
        other->setVisible(other == word);
    perfectComboWord->setVisible(word == perfectComboWord);
    crossSprite->setVisible(word == perfectComboWord);
}

void HUD_JumpStateSprite::hideCombo() {
    for (DigitSlots& slots : comboDigits)
        slots.setVisible(false);
}

// Leaves the sprite's own opacity alone, because it tells whether the box is shown.
void HUD_JumpStateSprite::stopFading() {
    stopAllActions();
    for (Node* part : getChildren()) {
        part->stopAllActions();
        part->setOpacity(engine::kOpaque);
    }
}

} // namespace jolvak
