/*
 * Lays text out in points at once, and turns it into pixels only when a draw needs them. A change
 * of text or alignment goes through layOut, which recomputes the lines, the content size and the
 * text box and drops the atlas slot. The next draw that is in view finds no slot, or one that no
 * longer suits the renderer, and paints the lines into a new one through render. render itself
 * never touches the slot.
 */
#include "engine/text/label.h"

#include "engine/internal/font.h"
#include "engine/internal/renderer.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

/// How much of the spare room goes before the text: none, half or all.
float shareBefore(auto alignment) {
    return static_cast<float>(alignment) / 2;
}

} // namespace

Label::Label() {
    setAnchorPoint({0.5f, 0.5f});
}

Label::~Label() = default;

bool Label::init(std::string_view text, std::string_view fontFile, float fontSize, Size box, HAlign horizontal,
                 VAlign vertical) {
    string = text;
    font = Font::named(fontFile);
    size = fontSize;
    dimensions = box;
    hAlign = horizontal;
    vAlign = vertical;
    layOut();
    return true;
}

int Label::getLineCount() const {
    return static_cast<int>(lines.size());
}

void Label::setString(std::string_view text) {
    if (text == string)
        return;
    string = text;
    layOut();
}

void Label::setHorizontalAlignment(HAlign horizontal) {
    hAlign = horizontal;
    layOut();
}

void Label::setVerticalAlignment(VAlign vertical) {
    vAlign = vertical;
    layOut();
}

void Label::layOut() {
    slot.reset();
    // Without a font one empty line stands in, since the result of max_element below is
    // dereferenced and needs at least one line.
    lines = font ? font->breakLines(string, size, dimensions.width) : std::vector<TextLine>(1);
    const Size text{std::ceil(std::ranges::max_element(lines, {}, &TextLine::width)->width),
                    std::round(Font::kLineHeight * size * static_cast<float>(lines.size()))};
    const Size box{dimensions.width > 0 ? dimensions.width : text.width,
                   dimensions.height > 0 ? dimensions.height : text.height};
    setContentSize(box);
    // The y axis points up, so the vertical share is turned round: text 40 high in a box of 100
    // starts at 60 for Top, 30 for Centre and 0 for Bottom.
    textBox = {{(box.width - text.width) * shareBefore(hAlign), (box.height - text.height) * (1 - shareBefore(vAlign))},
               text};
}

Coverage Label::render(float pixelsPerPoint) const {
    // Of the size of the slot that the label paints into.
    Coverage coverage{Atlas::texelsFor(textBox.size.width, pixelsPerPoint),
                      Atlas::texelsFor(textBox.size.height, pixelsPerPoint)};
    coverage.alpha.resize(static_cast<std::size_t>(coverage.width) * coverage.height);
    if (!font)
        return coverage;
    float baseline = Font::kBaseline * size;
    for (const TextLine& line : lines) {
        const float indent = (textBox.size.width - line.width) * shareBefore(hAlign);
        font->drawLine(coverage, line, indent * pixelsPerPoint, baseline * pixelsPerPoint, size * pixelsPerPoint);
        baseline += Font::kLineHeight * size;
    }
    return coverage;
}

void Label::rasterise(Renderer& renderer) {
    // Dropped first, because the assignment alone would hold the old slot until the new one was
    // allocated.
    slot.reset();
    slot = renderer.atlas().allocate(renderer, textBox.size);
    slot->fill(renderer, render(renderer.pixelsPerPoint()).alpha);
}

void Label::draw(Renderer& renderer, const DrawState& state) {
    if (textBox.isEmpty() || !renderer.shows(state.transform.bounds(textBox)))
        return;
    if (!slot || !slot->suits(renderer))
        rasterise(renderer);
    slot->draw(renderer, state, blend, {textBox.minX(), textBox.maxY()});
}

} // namespace engine
