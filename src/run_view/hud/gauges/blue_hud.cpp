/*
 * Runs the panel beside the hero and the rating words that float above it. startHudAction sets the
 * instruments moving with relative actions, and ActionComplete stops them and puts them back.
 * showTextAction picks a word and hands it to floatWord, which places it anew on each scheduled
 * call until the fade time is over. The place is the plain rise plus the shift from clearance,
 * which looks at where the obstacles stand at that moment.
 */
#include "run_view/hud/gauges/blue_hud.h"

#include "engine/base/director.h"
#include "run_view/hero/hero_form.h"
#include "run_view/hud/parts.h"
#include "run_view/hud/words/label_clearance.h"

#include <algorithm>

namespace jolvak {
namespace {

constexpr Vec2 kWordRise{0, 40};
constexpr float kRiseTime = 0.2f;
constexpr float kFadeTime = 0.5f;
constexpr float kWordStartScale = 0.6f;

/// The hero and his mount: the body of the form that the figure shows, beside the panel.
void addRider(const Node& figure, std::vector<Rect>& boxes) {
    // The figure holds its forms side by side as children, so the hidden ones are skipped.
    // Children that are not forms, such as effects, do not push the word away.
    for (const Ref<Node>& part : figure.getChildren())
        if (const auto* form = dynamic_cast<const HeroForm*>(part.get()); form && form->isVisible())
            addInkedBoxes(*form->body, boxes);
}

} // namespace

bool FX_Blue_HUD_Sprite::init() {
    setDisplayFrame("superchange_gauge_01.png");
    gaugeBar = addBar(this, "superchange_gauge_02.png", BarEdge::Left, getContentSize().centre() + Vec2{-2, -27});
    gaugeFrame = addPicture(this, "superchange_gauge_04.png", {});
    gaugeTop = addPicture(this, "superchange_gauge_03.png", {});
    speedNumber = addChild(HUD_BlueScoreSprite2::create());
    speedNumber->setNumber(0);
    scoreNumber = addChild(HUD_BlueScoreSprite::create());
    placeInstruments();
    // The order matters: showTextAction takes the word for rating n from index n - 1.
    ratingWords = {addHiddenPicture(this, "Ui_game_opinion_01.png", wordPosition()),
                   addHiddenPicture(this, "Ui_game_opinion_03.png", wordPosition()),
                   addHiddenPicture(this, "Ui_game_opinion_05.png", wordPosition())};
    return true;
}

// Each place builds on the one before, so the order of the lines counts. The score, for example,
// ends up at the bar's position plus {270 - 25 - 15, 50 + 150}, which is {230, 200}.
// ActionComplete relies on this to undo the sway.
void FX_Blue_HUD_Sprite::placeInstruments() {
    gaugeFrame->setPosition(gaugeBar->getPosition() + Vec2{270, 50});
    gaugeTop->setPosition(gaugeFrame->getPosition() + Vec2{-25, 150});
    speedNumber->setPosition(gaugeFrame->getPosition() + Vec2{-65, -55});
    scoreNumber->setPosition(gaugeTop->getPosition() + Vec2{-15, 0});
}

// ActionComplete belongs between two starts, or a second set of movements would run on top of the
// first.
void FX_Blue_HUD_Sprite::startHudAction() {
    setVisible(true);
    totalScore = 0;
    scoreNumber->setNumber(0);

    const Action sway = act::repeatForever(act::sequence({act::moveBy(0.1f, {3, 0}), act::moveBy(0.1f, {-3, 0})}));
    gaugeFrame->runAction(sway);
    gaugeTop->runAction(sway);

    const Action left = act::rotateBy(0.02f, -1);
    const Action right = act::rotateBy(0.02f, 1);
    // The tilt goes -1, 0, 1, 0, so a full round leaves no rotation behind.
    const Action tremble = act::repeatForever(act::sequence({left, right, right, left}));
    speedNumber->runAction(tremble);
    scoreNumber->runAction(tremble);
}

// The movements can be stopped in the middle of a step, which leaves an instrument tilted or off
// its place; hence the reset of both. The panel stays visible.
void FX_Blue_HUD_Sprite::ActionComplete() {
    for (Node* instrument : instruments()) {
        instrument->stopAllActions();
        instrument->setRotation(0);
    }
    placeInstruments();
}

void FX_Blue_HUD_Sprite::setScoreValue(int delta) {
    totalScore += delta;
    scoreNumber->setNumber(totalScore);
}

void FX_Blue_HUD_Sprite::showTextAction(int rating) {
    // An earlier word may still be floating, so its updates end and all three words go back to
    // their starting state before one is chosen. A rating outside 1 to 3 therefore just clears the
    // words.
    unschedule(&FX_Blue_HUD_Sprite::floatWord);
    for (Sprite* word : ratingWords) {
        word->stopAllActions();
        word->setVisible(false);
        word->setOpacity(engine::kOpaque);
        word->setScale(kWordStartScale);
        word->setPosition(wordPosition());
    }
    if (rating < 1 || rating > std::ssize(ratingWords))
        return;
    floatingWord = ratingWords[rating - 1];
    floatingWord->setVisible(true);
    // It holds its strength while it rises, so that it reads on any sky, and fades in the time it always had.
    floatingWord->runAction(act::spawn({act::scaleTo(kRiseTime, 1), act::easeIn(act::fadeOut(kFadeTime), 3)}));
    wordTime = 0;
    // Places the word at once, without waiting for the first scheduled call. It needs floatingWord
    // and wordTime to be set already.
    floatWord(0);
    schedule(&FX_Blue_HUD_Sprite::floatWord);
}

void FX_Blue_HUD_Sprite::floatWord(float dt) {
    wordTime += dt;
    // Starts again from the plain path, so that shifts from earlier calls do not add up. After 0.1
    // s the word has risen 20, and from 0.2 s on it stays at 40.
    floatingWord->setPosition(wordPosition() + kWordRise * std::min(wordTime / kRiseTime, 1.f));
    floatingWord->setPosition(floatingWord->getPosition() + clearance(*floatingWord));
    if (wordTime < kFadeTime)
        return;
    floatingWord->setVisible(false);
    unschedule(&FX_Blue_HUD_Sprite::floatWord);
}

Vec2 FX_Blue_HUD_Sprite::clearance(const Sprite& word) const {
    constexpr float kMargin = 8;
    const Rect box = inkedBox(word);
    std::vector<Rect> boxes;
    for (const Node* part : wordObstacles)
        addInkedBoxes(*part, boxes);
    if (const Node* figure = getParent())
        addRider(*figure, boxes);
    // Nor does it cover the panel's own bar and instruments.
    boxes.push_back(inkedBox(*this));
    for (const Node* instrument : instruments())
        addInkedBoxes(*instrument, boxes);
    const Vec2 shift = wayClear(box, boxes, kMargin, engine::winSize());
    // The boxes are measured in window space, but the word is placed in the panel's. Taking the
    // difference of two converted points leaves the scale in and the panel's position out: at a
    // scale of 0.5, a shift of 40 becomes 80.
    return convertToNodeSpace(box.origin + shift) - convertToNodeSpace(box.origin);
}

} // namespace jolvak
