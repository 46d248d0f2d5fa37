// TrueType text.
#pragma once

#include "engine/nodes/node.h"
#include "engine/pictures/sprite_frame.h"

namespace engine {

class AtlasSlot;
class Font;
struct Coverage;
struct TextLine;

enum class HAlign { Left = 0, Centre = 1, Right = 2 };
enum class VAlign { Top = 0, Centre = 1, Bottom = 2 };

/// White and anchored at its centre. A line is 1.2 em high, also when it is empty. The text is rasterised at the
/// window's real scale, and again only when it or that scale changes.
class Label : public Creatable<Label, Node> {
public:
    Label();
    ~Label() override;

    /// A width in `box` wraps the text, and a height fixes the label's own; 0 leaves that side to the text.
    bool init(std::string_view text, std::string_view fontFile, float fontSize, Size box = {},
              HAlign horizontal = HAlign::Centre, VAlign vertical = VAlign::Top);

    const std::string& getString() const { return string; }
    void setString(std::string_view text);
    void setHorizontalAlignment(HAlign horizontal);
    void setVerticalAlignment(VAlign vertical);

    /// The text's pixels at `pixelsPerPoint`, and the box of the label's space that they fill.
    Coverage render(float pixelsPerPoint) const;
    const Rect& getTextBox() const { return textBox; }
    /// As laid out, after the breaks of `text::breakLines`.
    int getLineCount() const;

    Blend getBlend() const { return blend; }
    void setBlend(Blend mode) { blend = mode; }

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    void layOut();
    void rasterise(Renderer& renderer);

    std::string string;
    Font* font = nullptr;
    float size = 0;
    Size dimensions;
    HAlign hAlign = HAlign::Centre;
    VAlign vAlign = VAlign::Top;
    Blend blend = Blend::Normal;
    std::vector<TextLine> lines;
    Rect textBox;
    std::unique_ptr<AtlasSlot> slot;
};

} // namespace engine
