/*
 * Gives a label an outline by drawing the label itself 24 times round a small circle into a
 * texture, which then lies behind the text. Each init makes its label and hands it to setUp, which
 * draws the first outline; later changes go through show or straight to redraw. The label pointer
 * is null until setUp has run, so init has to come before the other calls.
 */
#include "ui/stroke_text.h"

#include "engine/render_texture.h"
#include "state/util/text.h"

#include <cmath>
#include <numbers>

namespace jolvak {
namespace {

constexpr int kStamps = 24;

/// Stamps the label itself round a circle, which spares rasterising a second copy of the text.
void stampOutline(engine::Canvas& canvas, Label& label, float width, Color3 colour, std::uint8_t opacity) {
    // The live label serves as the stamp, so what is altered below is saved first and put back at
    // the end. Otherwise the text itself would keep the outline's colour, blend and last position.
    const Vec2 position = label.getPosition();
    const Color3 textColour = label.getColor();
    const std::uint8_t textOpacity = label.getOpacity();
    const bool visible = label.isVisible();
    const engine::Blend blend = label.getBlend();

    label.setColor(colour);
    label.setOpacity(opacity);
    label.setVisible(true);
    label.setBlend(engine::Blend::Additive);
    const Vec2 anchor = label.getAnchorPoint();
    // Where the label's anchor sits in the texture: its offset within the label plus the margin. A
    // label of 100 by 20 anchored at its centre, with a width of 2, gives (52, 12).
    const Vec2 base = label.getContentSize().at(anchor.x, anchor.y) + Vec2(width, width);
    for (int stamp = 0; stamp < kStamps; ++stamp) {
        // The stamps stand 15 degrees apart: stamp 0 is offset by (0, width) and stamp 6 by
        // (width, 0).
        const double angle = 2 * std::numbers::pi * stamp / kStamps;
        label.setPosition(base + Vec2(std::sin(angle), std::cos(angle)) * width);
        canvas.draw(label);
    }

    label.setPosition(position);
    label.setColor(textColour);
    label.setOpacity(textOpacity);
    label.setVisible(visible);
    label.setBlend(blend);
}

} // namespace

Node* createStroke(Label* label, int width, Color3 colour, std::uint8_t opacity) {
    const auto margin = static_cast<float>(width);
    // The outline reaches past the text on all four sides, so a label of 100 by 20 with a width of
    // 2 needs 104 by 24.
    const Size size(label->getWidth() + 2 * margin, label->getHeight() + 2 * margin);
    // The drawing function holds its own reference, so the label lives at least as long as the
    // function does.
    auto* picture = engine::RenderTexture::create(size, [=, text = Ref<Label>(label)](engine::Canvas& canvas) {
        stampOutline(canvas, *text, margin, colour, opacity);
    });
    const Vec2 anchor = label->getAnchorPoint();
    // Goes from the label's anchor to its middle. With the anchor at (0, 0.5) and a label 100
    // wide, that is 50 to the right.
    picture->setPosition(label->getPosition() + label->getContentSize().at(0.5f - anchor.x, 0.5f - anchor.y));
    return picture;
}

void OutlinedLabel::setUp(Label* text, Outline first) {
    label = addChild(text, 1);
    outline = first;
    // Lets a fade of this node reach the text and its outline together.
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
    setContentSize(label->getContentSize());
    label->setPosition(getContentSize().centre());
    // Clears the member as the old picture goes, so no pointer to a removed node is left when an
    // empty text or a width of 0 means that no new one is made.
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
    // Changes the label directly and then redraws, since show would return early on an unchanged
    // text.
    label->setHorizontalAlignment(horizontal);
    label->setVerticalAlignment(vertical);
    outline.colour = engine::kBlack;
    redraw();
}

bool StrokeNumber::init(int value, std::string_view fontFile, float fontSize, float outlineWidth,
                        Color3 outlineColour) {
    setUp(Label::create(StringTools::getCommaString(value), fontFile, fontSize),
          {static_cast<int>(outlineWidth), outlineColour});
    return true;
}

void StrokeNumber::setNumber(int value) {
    show(StringTools::getCommaString(value), outline.colour);
}

bool StrokeString::init(std::string_view text, std::string_view fontFile, float fontSize, Size box, HAlign horizontal,
                        int outlineWidth, Color3 outlineColour, std::uint8_t outlineOpacity) {
    setUp(Label::create(text, fontFile, fontSize, box, horizontal), {outlineWidth, outlineColour, outlineOpacity});
    return true;
}

} // namespace jolvak
