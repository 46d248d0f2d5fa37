#include "art/baker/fonts.h"

#include <ft2build.h>
#include FT_FREETYPE_H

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

enum class Ink { None, Spacing, Attaching, Blank };

/// Read from the outline and the advance at the face's own units, so that no size or hinting plays a part.
Ink inkOf(FT_Face face, FT_UInt glyph) {
    if (FT_Load_Glyph(face, glyph, FT_LOAD_NO_SCALE | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0)
        fail("glyph {} does not load", glyph);
    const bool isInked = face->glyph->format == FT_GLYPH_FORMAT_OUTLINE && face->glyph->outline.n_contours > 0;
    const bool isWide = face->glyph->advance.x > 0;
    return isInked ? (isWide ? Ink::Spacing : Ink::Attaching) : isWide ? Ink::Blank : Ink::None;
}

struct InkRun {
    FT_ULong first = 0;
    FT_ULong last = 0;
    Ink ink = Ink::None;
};

std::vector<InkRun> inkRunsOf(const fs::path& collection) {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0)
        fail("FreeType does not start");
    const std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)> ownedLibrary(library, FT_Done_FreeType);
    FT_Face face = nullptr;
    if (FT_New_Face(library, collection.c_str(), kSimplifiedChineseFace, &face) != 0)
        fail("{} has no face {}", collection.string(), kSimplifiedChineseFace);
    const std::unique_ptr<FT_FaceRec_, decltype(&FT_Done_Face)> ownedFace(face, FT_Done_Face);

    std::vector<InkRun> runs;
    FT_UInt glyph = 0;
    for (FT_ULong character = FT_Get_First_Char(face, &glyph); glyph != 0;
         character = FT_Get_Next_Char(face, character, &glyph)) {
        const Ink ink = inkOf(face, glyph);
        if (ink == Ink::None)
            continue;
        if (!runs.empty() && runs.back().last + 1 == character && runs.back().ink == ink)
            runs.back().last = character;
        else
            runs.push_back({character, character, ink});
    }
    return runs;
}

} // namespace

void writeInkTable(const fs::path& collection, const fs::path& source) {
    constexpr std::string_view kInkNames[] = {"None", "Spacing", "Attaching", "Blank"};
    std::string text = fmt::format("// Made by jolvak-baker from {}; a build makes it again.\n"
                                   "#include \"state/util/text_ink.h\"\n\n"
                                   "namespace jolvak {{\n\n"
                                   "std::span<const InkRange> inkRanges() {{\n"
                                   "    static constexpr InkRange kRanges[] = {{\n",
                                   collection.filename().string());
    for (const InkRun& run : inkRunsOf(collection))
        text += fmt::format("        {{0x{:X}, 0x{:X}, Ink::{}}},\n", run.first, run.last,
                            kInkNames[static_cast<size_t>(run.ink)]);
    text += "    };\n    return kRanges;\n}\n\n} // namespace jolvak\n";
    // Left alone when it is the same, so that what includes it is not built again.
    if (!fs::exists(source) || readFile(source) != text) {
        fs::create_directories(source.parent_path());
        writeFile(source, text);
    }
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
