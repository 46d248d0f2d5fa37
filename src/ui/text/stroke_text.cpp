/*
 * Keeps a label and its outline together in one node, with the outline made by
 * engine::LabelOutline. Each init builds its label and passes it to setUp, which draws for the
 * first time. After that, show redraws when the text or the outline's colour differs, while
 * setAlignment redraws in any case.
 */
#include "ui/text/stroke_text.h"

#include "engine/text/label_outline.h"
#include "state/util/text.h"

namespace jolvak {

Node* createStroke(Label* label, int width, Color3 colour, std::uint8_t opacity) {
    auto* picture = engine::LabelOutline::create(label, static_cast<float>(width), colour, opacity);
    const Vec2 anchor = label->getAnchorPoint();
    // The picture goes to the label's middle, wherever the anchor is: for an anchor of (1, 0.5)
    // and a label 80 wide, 40 to the left of its position.
    picture->setPosition(label->getPosition() + label->getContentSize().at(0.5f - anchor.x, 0.5f - anchor.y));
    return picture;
}

void OutlinedLabel::setUp(Label* text, Outline first) {
    label = addChild(text, 1);
    outline = first;
    setCascadeOpacityEnabled(true);
    redraw();
}

void OutlinedLabel::show(std::string_view text, Color3 outlineColour) {
    if (text == label->getString() && outlineColour == outline.colour)
        return;
    label->setString(text);
    outline.colour = outlineColour;
    redraw();
}

void OutlinedLabel::redraw() {
    // The size comes first, because the centre on the next line is worked out from it.
    setContentSize(label->getContentSize());
    label->setPosition(getContentSize().centre());
    removeChild(std::exchange(outlinePicture, nullptr));
    if (outline.width > 0 && !label->getString().empty())
        outlinePicture = addChild(createStroke(label, outline.width, outline.colour, outline.opacity), 0);
}

bool StrokeText::init(std::string_view text, std::string_view fontFile, float fontSize, int outlineWidth,
                      Color3 outlineColour) {
    setUp(Label::create(text, fontFile, fontSize, Size(), HAlign::Left, VAlign::Centre), {outlineWidth, outlineColour});
    return true;
}

void StrokeText::setAlignment(HAlign horizontal, VAlign vertical) {
    label->setHorizontalAlignment(horizontal);
    label->setVerticalAlignment(vertical);
    outline.colour = engine::kBlack;
    redraw();
}

bool StrokeNumber::init(int value, std::string_view fontFile, float fontSize, float outlineWidth,
                        Color3 outlineColour) {
    // The cast drops the fraction: a width of 1.9 gives 1, and 0.5 gives 0, which means no
    // outline.
    setUp(Label::create(StringTools::getCommaString(value), fontFile, fontSize),
          {static_cast<int>(outlineWidth), outlineColour});
    return true;
}

void StrokeNumber::setNumber(int value) {
    // Passes the present outline colour, so setting the same number again costs no redraw.
    show(StringTools::getCommaString(value), outline.colour);
}

bool StrokeString::init(std::string_view text, std::string_view fontFile, float fontSize, Size box, HAlign horizontal,
                        int outlineWidth, Color3 outlineColour, std::uint8_t outlineOpacity) {
    setUp(Label::create(text, fontFile, fontSize, box, horizontal), {outlineWidth, outlineColour, outlineOpacity});
    return true;
}

} // namespace jolvak
