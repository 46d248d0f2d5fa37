/*
 * Text passes through here in two steps that share one face. Breaking and measuring use ems taken
 * once for each character at one large size, so a width at another size is a plain multiplication.
 * Drawing rasterises each character at the pixel size it needs, keeps the result, and merges it
 * into the caller's coverage. Both steps change the size of the face, so each calls `useSize`
 * before it asks SDL_ttf for sizes or pixels. Fonts live in one library for the whole process and
 * are handed out as plain pointers.
 */
#include "engine/internal/font.h"

#include "engine/base/log.h"
#include "engine/platform/files.h"
#include "engine/text/line_breaking.h"
#include "engine/text/unicode.h"
#include "engine/text/utf8.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {
namespace {

// Metrics arrive in whole pixels at this size, so they are held in steps of 1/250 em: an advance
// of 125 becomes 0.5.
constexpr int kMeasuringSize = 250;
// In ems: what is left between a letter and a mark lifted over it.
constexpr float kMarkGap = 0.05f;
// In ems: a mark whose ink ends this near its pen was drawn to follow its letter as it stands.
constexpr float kTrailingMark = 0.05f;

struct Library {
    Library() { TTF_Init(); }
    ~Library() {
        // Members die after this body, so without the clear the faces would be closed after
        // `TTF_Quit`.
        byPath.clear();
        TTF_Quit();
    }

    // Map nodes do not move, so the pointers in `byName` and those given to callers outlast later
    // insertions.
    std::map<std::filesystem::path, Font> byPath;
    std::map<std::string, Font*, std::less<>> byName;
};

Library& library() {
    static Library instance;
    return instance;
}

} // namespace

Font* Font::named(std::string_view file) {
    Library& fonts = library();
    if (const auto known = fonts.byName.find(file); known != fonts.byName.end())
        return known->second;

    std::error_code ignored;
    // A file that is not found gives an empty path, which fails to open below. Nothing is stored
    // then, so the next call for that name tries again.
    const std::filesystem::path path = std::filesystem::canonical(files::find(file).value_or(""), ignored);
    if (!fonts.byPath.contains(path)) {
        TTF_Font* face = TTF_OpenFont(path.c_str(), kMeasuringSize);
        if (!face) {
            log::missing("font", file);
            return nullptr;
        }
        // Unhinted outlines are not fitted to the pixel grid, so the proportions measured at one
        // size hold at the others.
        TTF_SetFontHinting(face, TTF_HINTING_NONE);
        fonts.byPath.try_emplace(path, face);
    }
    return fonts.byName[std::string(file)] = &fonts.byPath.at(path);
}

// References that `glyphOf` returned die here. The metrics stay, so layouts need no new measuring.
void Font::purgeGlyphs() {
    for (auto& [path, font] : library().byPath)
        font.glyphs.clear();
}

std::size_t Font::glyphBytes() {
    std::size_t bytes = 0;
    for (const auto& [path, font] : library().byPath) {
        // Counts the records and their alpha bytes, without the map's own nodes or the spare room
        // in the vectors.
        for (const auto& [key, glyph] : font.glyphs)
            bytes += sizeof glyph + glyph.coverage.alpha.size();
    }
    return bytes;
}

void Font::useSize(int pixelSize) {
    // `currentSize` starts at 0, so the first call sets the size even though the face was opened
    // at `kMeasuringSize`.
    if (std::exchange(currentSize, pixelSize) != pixelSize)
        TTF_SetFontSize(face.get(), pixelSize);
}

const Font::Metrics& Font::metricsOf(char32_t character) {
    // The entry goes in before the checks, so a control character or a missing glyph stays known
    // as zero wide and undrawn, and is logged once only. References survive later insertions,
    // which `drawLine` needs to hold on to its last letter.
    const auto [entry, isNew] = metrics.try_emplace(character);
    Metrics& known = entry->second;
    if (!isNew || character < U' ')
        return known;
    if (!TTF_GlyphIsProvided32(face.get(), character)) {
        log::missing("glyph", fmt::format("U+{:04X}", static_cast<unsigned>(character)));
        return known;
    }
    useSize(kMeasuringSize);
    int left = 0, right = 0, bottom = 0, top = 0, advance = 0;
    TTF_GlyphMetrics32(face.get(), character, &left, &right, &bottom, &top, &advance);
    const auto ems = [](int units) { return static_cast<float>(units) / kMeasuringSize; };
    known = {ems(advance), ems(left), ems(right), ems(bottom), ems(top), true};
    return known;
}

std::u32string Font::drawable(std::u32string characters) {
    return text::drawable(std::move(characters),
                          [this](char32_t character) { return TTF_GlyphIsProvided32(face.get(), character) != 0; });
}

float Font::advanceOf(char32_t character) {
    return metricsOf(character).advance;
}

float Font::widthOf(std::u32string_view characters) {
    float width = 0;
    for (const char32_t character : characters)
        width += advanceOf(character);
    return width;
}

std::vector<TextLine> Font::breakLines(std::string_view text, float size, float maxWidth) {
    std::vector<TextLine> lines;
    const auto advance = [&](char32_t character) { return advanceOf(character) * size; };
    for (std::u32string& characters : text::breakLines(drawable(utf8::decode(text)), maxWidth, advance)) {
        // Measured first, since the move below empties `characters`.
        const float width = widthOf(characters) * size;
        lines.push_back({std::move(characters), width});
    }
    return lines;
}

const Font::Glyph& Font::glyphOf(char32_t character, int pixelSize) {
    const auto [entry, isNew] = glyphs.try_emplace({pixelSize, character});
    Glyph& glyph = entry->second;
    if (!isNew)
        return glyph;

    useSize(pixelSize);
    // An 8-bit surface whose palette index is the coverage.
    const Surface drawn(TTF_RenderGlyph32_Shaded(face.get(), character, {255, 255, 255, 255}, {0, 0, 0, 255}));
    // The empty entry stays, so a failed glyph draws nothing and is not tried again until a purge.
    if (!drawn)
        return glyph;
    int left = 0;
    int ascent = 0;
    TTF_GlyphMetrics32(face.get(), character, &left, nullptr, nullptr, &ascent, nullptr);
    // The surface starts at the pen, or left of it when the ink does: a left of -3 is kept, while
    // 2 becomes 0. Its top row is the font's ascent, or the glyph's own top when that is higher.
    glyph = {std::min(0, left), -std::max(ascent, TTF_FontAscent(face.get())), {drawn->w, drawn->h}};
    for (int y = 0; y < drawn->h; ++y) {
        // Copied row by row, because the pitch may be wider than the picture.
        const auto* row = static_cast<const std::uint8_t*>(drawn->pixels) + std::ptrdiff_t{y} * drawn->pitch;
        glyph.coverage.alpha.insert(glyph.coverage.alpha.end(), row, row + drawn->w);
    }
    return glyph;
}

Font::MarkPlace Font::placeOfMark(const Metrics& letter, const Metrics& mark) {
    if (mark.inkRight <= kTrailingMark)
        return {letter.advance, 0};
    // Centres the ink of the mark on the advance of the letter. With an advance of 0.6 and ink
    // from 0.1 to 0.3, the mark moves by 0.1 and its ink runs from 0.2 to 0.4.
    const float across = (letter.advance - mark.inkLeft - mark.inkRight) / 2;
    const bool isAbove = mark.inkBottom > (letter.inkBottom + letter.inkTop) / 2;
    // A mark is only ever lifted. Over a letter 0.7 high, a mark whose ink starts at 0.6 rises by
    // 0.15; over one 0.5 high it stays.
    return {across, isAbove ? std::max(0.f, letter.inkTop + kMarkGap - mark.inkBottom) : 0};
}

void Font::drawLine(Coverage& target, const TextLine& line, float x, float baseline, float size) {
    const auto round = [](float value) { return static_cast<int>(std::lround(value)); };
    const Metrics* letter = nullptr;
    float letterPen = x;
    for (const char32_t character : line.characters) {
        const Metrics& known = metricsOf(character);
        if (!known.isDrawn)
            continue;
        float pen = x;
        float rise = 0;
        // Only a character with an advance becomes the letter for the marks after it. A mark with
        // no letter before it is drawn at the pen.
        if (known.advance > 0) {
            letter = &known;
            letterPen = x;
        } else if (letter) {
            // A mark that does not compose with its letter, with no shaping to place it, is put on the letter.
            const MarkPlace place = placeOfMark(*letter, known);
            pen = letterPen + place.across * size;
            rise = place.rise * size;
        }
        const Glyph& glyph = glyphOf(character, std::max(1, round(size)));
        const Coverage& source = glyph.coverage;
        const int left = round(pen) + glyph.left;
        const int top = round(baseline - rise) + glyph.top;
        // Starts at the first row inside the target: with `top` at -3, rows 0 to 2 are skipped.
        // Columns are cut in the same way.
        for (int row = std::max(0, -top); row < std::min(source.height, target.height - top); ++row) {
            for (int column = std::max(0, -left); column < std::min(source.width, target.width - left); ++column) {
                std::uint8_t& pixel = target.alpha[(top + row) * target.width + left + column];
                // The larger value wins, so overlapping glyphs neither wrap past 255 nor wipe each
                // other out.
                pixel = std::max(pixel, source.alpha[row * source.width + column]);
            }
        }
        x += known.advance * size;
    }
}

} // namespace engine
