// Labels with an outline. Every change of text draws the outline anew, so they do not suit text that changes each
// frame.
#pragma once

#include "engine/nodes/sprite.h"
#include "engine/text/label.h"
#include "state/engine_names.h"
#include "ui/text/fonts.h"

namespace jolvak {

using engine::HAlign;
using engine::VAlign;

/// The label's outline, placed where the label is. The caller adds it behind the label.
Node* createStroke(Label* label, int width, Color3 colour, std::uint8_t opacity = engine::kOpaque);

/// A label over its outline, as large as the label and anchored at its centre.
class OutlinedLabel : public Sprite {
public:
    const std::string& getString() const { return label->getString(); }
    void setStringColor(Color3 colour) { label->setColor(colour); }

protected:
    struct Outline {
        int width = 1;
        Color3 colour;
        std::uint8_t opacity = engine::kOpaque;
    };

    void setUp(Label* text, Outline first);
    /// Does nothing when the text and the outline's colour are already those.
    void show(std::string_view text, Color3 outlineColour);
    void redraw();

    Label* label = nullptr;
    Outline outline;

private:
    Node* outlinePicture = nullptr;
};

/// One line. The outline has the given colour only until the first change; then it is black.
class StrokeText : public Creatable<StrokeText, OutlinedLabel> {
public:
    bool init(std::string_view text, std::string_view fontFile, float fontSize, int outlineWidth = 1,
              Color3 outlineColour = engine::kBlack);

    void setString(std::string_view text) { show(text, engine::kBlack); }
    void setAlignment(HAlign horizontal, VAlign vertical);
};

/// A whole number with a comma every three digits.
class StrokeNumber : public Creatable<StrokeNumber, OutlinedLabel> {
public:
    bool init(int value, std::string_view fontFile, float fontSize, float outlineWidth = 1,
              Color3 outlineColour = engine::kBlack);

    void setNumber(int value);
    void setNumberColor(Color3 colour) { setStringColor(colour); }
};

/// Several lines in a box.
class StrokeString : public Creatable<StrokeString, OutlinedLabel> {
public:
    bool init(std::string_view text, std::string_view fontFile, float fontSize, Size box, HAlign horizontal,
              int outlineWidth = 1, Color3 outlineColour = engine::kBlack,
              std::uint8_t outlineOpacity = engine::kOpaque);

    void setString(std::string_view text) { show(text, outline.colour); }
};

} // namespace jolvak
