#include "art/baker/fonts.h"

namespace baker {
namespace {

constexpr size_t kSimplifiedChineseFace = 2;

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

} // namespace

Job fontJob(const fs::path& collection) {
    // The names that the game asks for are links to the first, so that the engine loads it once.
    return {{"fonts/NotoSansCJKsc-Bold.otf", "fonts/Dorun_SemiBold.ttf", "fonts/NanumBarunGothic.ttf",
             "fonts/shopNumber.ttf", "fonts/scorefont.ttf"},
            fmt::format("{} {}", collection.string(), fs::file_size(collection)),
            [collection](const std::vector<fs::path>& outputs) {
                writeFile(outputs[0], extractFace(readFile(collection), kSimplifiedChineseFace));
                for (size_t i = 1; i < outputs.size(); ++i)
                    fs::create_symlink(outputs[0].filename(), outputs[i]);
            }};
}

} // namespace baker
