/*
 * Creates sprites, panels and texts and places each on a parent in a single call. The three text
 * helpers differ in the node they make and how it is coloured, then share one step for anchor,
 * place and depth.
 */
#include "ui/layout.h"

namespace jolvak {
namespace {

// Keeps the concrete type, so that callers get back a StrokeText or a Label and not a bare node.
template <class T>
T* addStyled(Node* parent, T* text, Vec2 place, const TextStyle& style) {
    text->setAnchorPoint(style.anchor);
    return parent->addChildAt(text, place, style.z);
}

} // namespace

Sprite* addPicture(Node* parent, std::string_view frameName, Vec2 place, int z) {
    return parent->addChildAt(Sprite::createWithSpriteFrameName(frameName), place, z);
}

Scale9Sprite* addPanel(Node* parent, std::string_view frameName, Size size, float inset, Vec2 place, int z) {
    return parent->addChildAt(Scale9Sprite::createWithSpriteFrameName(frameName, size, {inset, inset, inset, inset}),
                              place, z);
}

StrokeText* addText(Node* parent, std::string_view text, float fontSize, Vec2 place, const TextStyle& style) {
    StrokeText* label = StrokeText::create(text, style.font, fontSize);
    label->setStringColor(style.colour);
    return addStyled(parent, label, place, style);
}

StrokeNumber* addNumber(Node* parent, int value, float fontSize, Vec2 place, const TextStyle& style) {
    StrokeNumber* number = StrokeNumber::create(value, style.font, fontSize);
    number->setNumberColor(style.colour);
    return addStyled(parent, number, place, style);
}

Label* addLabel(Node* parent, std::string_view text, float fontSize, Vec2 place, const TextStyle& style) {
    Label* label = Label::create(text, style.font, fontSize);
    label->setColor(style.colour);
    return addStyled(parent, label, place, style);
}

// Never enlarges: 250 wide in a space of 200 gives a scale of 0.8, while 150 gives 1. Setting 1
// explicitly undoes an earlier shrink when the text has become shorter.
void shrinkToWidth(Node* text, float width) {
    text->setScale(text->getWidth() > width ? width / text->getWidth() : 1);
}

} // namespace jolvak
