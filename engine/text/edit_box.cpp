/*
 * Shows an editable text with a hint and a blinking caret. A touch on the box takes the input
 * focus, and from then on Input sends it typed text, unfinished compositions and backspace.
 * Committed text goes through setText, which applies the length limit; refresh then brings the
 * labels and the caret into line.
 */
#include "engine/text/edit_box.h"

#include "engine/platform/input.h"
#include "engine/text/unicode.h"
#include "engine/text/utf8.h"

#include <algorithm>

namespace engine {
namespace {

constexpr float kMargin = 16;
constexpr float kFontShare = 0.56f;
constexpr float kCaretWidth = 2;
constexpr float kCaretPeriod = 1;
constexpr std::uint8_t kHintOpacity = 140;
constexpr int kTouchPriority = -128;

} // namespace

class EditBox::TouchCatcher : public Creatable<TouchCatcher, Layer> {
public:
    bool init(EditBox& owner) {
        box = &owner;
        setTargetedTouchPriority(kTouchPriority);
        return true;
    }

    // A touch elsewhere ends editing but is not swallowed, so the button or list under it still
    // gets it. The low priority lets the box see the touch before layers with higher numbers.
    bool ccTouchBegan(const Touch& touch) override {
        const bool hit = box->isShown() && box->worldBoundingBox().contains(touch.location);
        if (hit)
            box->beginEditing();
        else
            box->endEditing();
        return hit;
    }

private:
    EditBox* box = nullptr;
};

bool EditBox::init(Size size, Scale9Sprite* background, std::string_view fontFile) {
    setContentSize(size);
    setAnchorPoint({0.5f, 0.5f});
    background->setPreferredSize(size);
    addChildAt(background, size.centre());
    addChild(TouchCatcher::create(*this));

    // A box 50 high gets a font size of 28, and a caret 28 high that starts 11 above the bottom
    // edge.
    const float fontSize = size.height * kFontShare;
    for (Label** label : {&placeHolder, &textLabel}) {
        *label = addChildAt(Label::create("", fontFile, fontSize), {kMargin, size.height / 2});
        (*label)->setAnchorPoint({0, 0.5f});
    }
    placeHolder->setOpacity(kHintOpacity);
    caret = addChildAt(LayerColor::create(Color4{255, 255, 255, 255}, Size{kCaretWidth, fontSize}),
                       {kMargin, (size.height - fontSize) / 2});
    caret->setVisible(false);
    return true;
}

void EditBox::setText(std::string_view newText) {
    // Composed, so that a letter typed as its parts counts as the one letter that it shows.
    const std::string whole = text::composedText(newText);
    // The limit counts characters, not bytes; zero or less means no limit.
    text = maxLength > 0 ? utf8::firstCharacters(whole, maxLength) : whole;
    composition.clear();
    refresh();
}

void EditBox::setPlaceHolder(std::string_view hint) {
    placeHolder->setString(hint);
}

void EditBox::setFontColor(Color3 textColor) {
    textLabel->setColor(textColor);
    placeHolder->setColor(textColor);
    caret->setColor(textColor);
}

void EditBox::beginEditing() {
    // This may be the box itself: ending first stops the old blinking, so that two caret actions
    // never run together.
    if (EditBox* other = input().getFocus())
        other->endEditing();
    input().setFocus(this);
    caret->runAction(act::repeatForever(
        act::sequence({act::show(), act::delay(kCaretPeriod / 2), act::hide(), act::delay(kCaretPeriod / 2)})));
    // The update watches for the box or a parent being hidden, which ends editing.
    scheduleUpdate();
}

void EditBox::endEditing() {
    // Each box's catcher calls this for touches outside it, so a box without the focus must not
    // take it from another.
    if (input().getFocus() != this)
        return;
    input().setFocus(nullptr);
    caret->stopAllActions();
    caret->setVisible(false);
    unscheduleUpdate();
    setComposition("");
}

void EditBox::insertText(std::string_view typed) {
    setText(text + std::string(typed));
}

void EditBox::setComposition(std::string_view unfinished) {
    composition = unfinished;
    refresh();
}

// Of three characters it keeps the first two. The check for empty text also keeps `size() - 1`
// from wrapping round.
void EditBox::deleteBackward() {
    // While a word is being composed the key belongs to the input method.
    if (composition.empty() && !text.empty())
        setText(std::string(utf8::firstCharacters(text, utf8::decode(text).size() - 1)));
}

void EditBox::onExit() {
    // Input holds the focus as a plain pointer, which must not outlast the box's stay in the
    // scene.
    endEditing();
    Node::onExit();
}

void EditBox::update(float) {
    if (!isShown())
        endEditing();
}

// Climbs through the parents and gets past the topmost only if every node on the way is visible.
bool EditBox::isShown() const {
    const Node* node = this;
    while (node && node->isVisible())
        node = node->getParent();
    return node == nullptr;
}

void EditBox::refresh() {
    // The composition is shown after the text but stays out of it, and out of the length limit,
    // until it is inserted.
    textLabel->setString(text + composition);
    placeHolder->setVisible(textLabel->getString().empty());
    caret->setPositionX(kMargin + textLabel->getWidth());
}

} // namespace engine
