// A font file: measures, breaks and rasterises text.
#pragma once

#include "engine/internal/sdl.h"

#include <SDL_ttf.h>

#include <map>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

struct TextLine {
    std::u32string characters;
    float width = 0;
};

/// One byte of alpha for each pixel, top row first.
struct Coverage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> alpha;
};

class Font {
public:
    // In ems. The baseline puts Chinese characters in the middle of their line.
    static constexpr float kLineHeight = 1.2f;
    static constexpr float kBaseline = 0.98f;

    /// Null, and logged, when the file is missing. Names of the same file share one font.
    static Font* named(std::string_view file);
    /// Forgets the rasterised glyphs of every font.
    static void purgeGlyphs();
    /// What the rasterised glyphs of every font take.
    static std::size_t glyphBytes();

    explicit Font(TTF_Font* opened) : face(opened) {}

    /// As `text::breakLines` does, with the widths in points.
    std::vector<TextLine> breakLines(std::string_view text, float size, float maxWidth);
    /// `x`, `baseline` and `size` are in the target's pixels.
    void drawLine(Coverage& target, const TextLine& line, float x, float baseline, float size);

private:
    struct Glyph {
        int left = 0; ///< from the pen
        int top = 0;  ///< from the baseline, downwards
        Coverage coverage;
    };

    /// In ems, so that a layout is the same in every window.
    struct Metrics {
        float advance = 0;
        // The box of the ink, from the pen and the baseline, upwards.
        float inkLeft = 0;
        float inkRight = 0;
        float inkBottom = 0;
        float inkTop = 0;
        bool isDrawn = false;
    };
    /// In ems, from the letter's pen and baseline.
    struct MarkPlace {
        float across = 0;
        float rise = 0;
    };

    /// As `text::drawable`, by the glyphs of this font.
    std::u32string drawable(std::u32string characters);
    const Metrics& metricsOf(char32_t character);
    static MarkPlace placeOfMark(const Metrics& letter, const Metrics& mark);
    float advanceOf(char32_t character);
    float widthOf(std::u32string_view characters);
    const Glyph& glyphOf(char32_t character, int pixelSize);
    void useSize(int pixelSize);

    Owned<TTF_Font, TTF_CloseFont> face;
    int currentSize = 0;
    std::unordered_map<char32_t, Metrics> metrics;
    std::map<std::pair<int, char32_t>, Glyph> glyphs;
};

} // namespace engine
