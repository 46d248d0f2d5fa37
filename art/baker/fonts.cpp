#include "art/baker/fonts.h"

#include "src/state/util/text_ink.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <map>
#include <memory>

namespace baker {
namespace {

constexpr FT_Long kSimplifiedChineseFace = 2;

size_t readBigEndian(std::string_view data, size_t at, size_t bytes) {
    size_t value = 0;
    for (size_t i = 0; i < bytes; ++i)
        value = value << 8 | static_cast<unsigned char>(data.at(at + i));
    return value;
}

/// A face of a collection is a table directory like that of a single font; only its tables lie elsewhere.
std::string extractFace(std::string_view collection, size_t face) {
    constexpr size_t kHeaderSize = 12, kRecordSize = 16, kOffsetField = 8, kLengthField = 12;
    if (!collection.starts_with("ttcf") || face >= readBigEndian(collection, 8, 4))
        fail("not a font collection with a face {}", face);
    const size_t directory = readBigEndian(collection, kHeaderSize + 4 * face, 4);
    const size_t directorySize = kHeaderSize + kRecordSize * readBigEndian(collection, directory + 4, 2);

    std::string font(collection.substr(directory, directorySize));
    for (size_t record = kHeaderSize; record < directorySize; record += kRecordSize) {
        const std::string_view table = collection.substr(readBigEndian(font, record + kOffsetField, 4),
                                                         readBigEndian(font, record + kLengthField, 4));
        for (size_t i = 0; i < 4; ++i)
            font[record + kOffsetField + i] = static_cast<char>(font.size() >> (24 - 8 * i));
        font += table;
        font.resize((font.size() + 3) / 4 * 4);
    }
    return font;
}

using jolvak::Ink;

/// The shipped face of a collection, open for as long as it lives.
class OpenFace {
public:
    explicit OpenFace(const fs::path& collection) {
        FT_Library opened = nullptr;
        if (FT_Init_FreeType(&opened) != 0)
            fail("FreeType does not start");
        library.reset(opened);
        if (FT_New_Face(opened, collection.c_str(), kSimplifiedChineseFace, &face) != 0)
            fail("{} has no face {}", collection.string(), kSimplifiedChineseFace);
        ownedFace.reset(face);
    }

    /// Loads the glyph at the face's own units, so that no size or hinting plays a part.
    const FT_GlyphSlotRec& load(FT_UInt glyph) const {
        if (FT_Load_Glyph(face, glyph, FT_LOAD_NO_SCALE | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0)
            fail("glyph {} does not load", glyph);
        return *face->glyph;
    }

    /// Calls `visit(character, glyph)` for every character that the face maps, in order.
    template <class Visit>
    void forEachCharacter(Visit visit) const {
        FT_UInt glyph = 0;
        for (FT_ULong character = FT_Get_First_Char(face, &glyph); glyph != 0;
             character = FT_Get_Next_Char(face, character, &glyph))
            visit(static_cast<char32_t>(character), glyph);
    }

private:
    std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)> library{nullptr, FT_Done_FreeType};
    FT_Face face = nullptr;
    std::unique_ptr<FT_FaceRec_, decltype(&FT_Done_Face)> ownedFace{nullptr, FT_Done_Face};
};

Ink inkOf(const FT_GlyphSlotRec& glyph) {
    const bool isInked = glyph.format == FT_GLYPH_FORMAT_OUTLINE && glyph.outline.n_contours > 0;
    const bool isWide = glyph.advance.x > 0;
    return isInked ? (isWide ? Ink::Spacing : Ink::Attaching) : isWide ? Ink::Blank : Ink::None;
}

std::vector<jolvak::InkRange> inkRunsOf(const OpenFace& face) {
    std::vector<jolvak::InkRange> runs;
    face.forEachCharacter([&](char32_t character, FT_UInt glyph) {
        const Ink ink = inkOf(face.load(glyph));
        if (ink == Ink::None)
            return;
        if (!runs.empty() && runs.back().last + 1 == character && runs.back().ink == ink)
            runs.back().last = character;
        else
            runs.push_back({character, character, ink});
    });
    return runs;
}

/// Everything that decides what a glyph puts down: its width, and its outline point by point. Two glyphs with the
/// same shape draw the same pixels at every size.
std::string shapeOf(const FT_GlyphSlotRec& glyph) {
    const FT_Outline& outline = glyph.outline;
    const auto bytes = [](const auto* data, size_t count) {
        return std::string_view(reinterpret_cast<const char*>(data), sizeof *data * count);
    };
    std::string shape(bytes(&glyph.advance.x, 1));
    shape += bytes(&outline.n_contours, 1);
    shape += bytes(outline.contours, static_cast<size_t>(outline.n_contours));
    shape += bytes(outline.points, static_cast<size_t>(outline.n_points));
    shape += bytes(outline.tags, static_cast<size_t>(outline.n_points));
    return shape;
}

/// Each character that is drawn with the same glyph as an earlier one, or with one of the same shape, with the first
/// of them. What has no outline is a blank, which the rules of names judge by its width.
std::vector<jolvak::LookAlike> lookAlikesOf(const OpenFace& face) {
    std::map<FT_UInt, char32_t> firstOfGlyph;
    std::map<std::string, char32_t> firstOfShape;
    std::vector<jolvak::LookAlike> alike;
    face.forEachCharacter([&](char32_t character, FT_UInt glyph) {
        const FT_GlyphSlotRec& loaded = face.load(glyph);
        if (loaded.format != FT_GLYPH_FORMAT_OUTLINE || loaded.outline.n_contours == 0)
            return;
        const auto [sameGlyph, isNewGlyph] = firstOfGlyph.try_emplace(glyph, character);
        const auto [sameShape, isNewShape] = firstOfShape.try_emplace(shapeOf(loaded), sameGlyph->second);
        if (sameShape->second != character)
            alike.push_back({character, sameShape->second});
    });
    return alike;
}

/// Left alone when it is the same, so that what includes it is not built again.
void writeSource(const fs::path& source, const std::string& text) {
    if (!fs::exists(source) || readFile(source) != text) {
        fs::create_directories(source.parent_path());
        writeFile(source, text);
    }
}

std::string tableSource(const fs::path& collection, std::string_view function, std::string_view type,
                        const std::string& rows) {
    return fmt::format("// Made by jolvak-baker from {}; a build makes it again.\n"
                       "#include \"state/util/text_ink.h\"\n\n"
                       "namespace jolvak {{\n\n"
                       "std::span<const {}> {}() {{\n"
                       "    static constexpr {} kRows[] = {{\n{}"
                       "    }};\n    return kRows;\n}}\n\n}} // namespace jolvak\n",
                       collection.filename().string(), type, function, type, rows);
}

} // namespace

void writeInkTable(const fs::path& collection, const fs::path& source) {
    constexpr std::string_view kInkNames[] = {"None", "Spacing", "Attaching", "Blank"};
    std::string rows;
    for (const jolvak::InkRange& run : inkRunsOf(OpenFace(collection)))
        rows += fmt::format("        {{0x{:X}, 0x{:X}, Ink::{}}},\n", static_cast<std::uint32_t>(run.first),
                            static_cast<std::uint32_t>(run.last), kInkNames[static_cast<size_t>(run.ink)]);
    writeSource(source, tableSource(collection, "inkRanges", "InkRange", rows));
}

void writeLookAlikeTable(const fs::path& collection, const fs::path& source) {
    std::string rows;
    for (const jolvak::LookAlike& alike : lookAlikesOf(OpenFace(collection)))
        rows += fmt::format("        {{0x{:X}, 0x{:X}}},\n", static_cast<std::uint32_t>(alike.character),
                            static_cast<std::uint32_t>(alike.first));
    writeSource(source, tableSource(collection, "lookAlikes", "LookAlike", rows));
}

Job fontJob(const fs::path& collection) {
    // The names that the game asks for are links to the first, so that the engine loads it once.
    return {{"fonts/NotoSansCJKsc-Bold.otf", "fonts/Dorun_SemiBold.ttf", "fonts/NanumBarunGothic.ttf",
             "fonts/shopNumber.ttf", "fonts/scorefont.ttf"},
            fmt::format("{} {}", collection.string(), fs::file_size(collection)),
            [collection](const std::vector<fs::path>& outputs) {
                writeFile(outputs[0], extractFace(readFile(collection), static_cast<size_t>(kSimplifiedChineseFace)));
                for (size_t i = 1; i < outputs.size(); ++i)
                    fs::create_symlink(outputs[0].filename(), outputs[i]);
            }};
}

} // namespace baker
