#include "state/util/text.h"

#include <unicode/uchar.h>

#include <algorithm>
#include <charconv>

namespace jolvak {

std::string _IntToString(int value) {
    return std::to_string(value);
}

int toInt(std::string_view text) {
    text.remove_prefix(std::min(text.find_first_not_of(" \t\r\n"), text.size()));
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    int value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

std::string fillNumber(std::string_view text, int value) {
    constexpr std::string_view kMark = "%d";
    std::string result(text);
    if (const auto mark = result.find(kMark); mark != std::string::npos)
        result.replace(mark, kMark.size(), _IntToString(value));
    return result;
}

bool isBlankCharacter(char32_t character) {
    // Symbols by their category that put no ink down: the Braille cell with no dot raised.
    constexpr char32_t kBlankSymbols[] = {0x2800};
    const auto point = static_cast<UChar32>(character);
    // A code point with no character assigned, or one that never will have, has no glyph to draw.
    return u_hasBinaryProperty(point, UCHAR_DEFAULT_IGNORABLE_CODE_POINT) ||
           u_hasBinaryProperty(point, UCHAR_WHITE_SPACE) ||
           (U_GET_GC_MASK(point) & (U_GC_CC_MASK | U_GC_CF_MASK | U_GC_Z_MASK | U_GC_CN_MASK)) != 0 ||
           std::ranges::find(kBlankSymbols, character) != std::end(kBlankSymbols);
}

std::string StringTools::getCommaString(int value) {
    const std::string digits = std::to_string(std::abs(std::int64_t{value}));
    return (value < 0 ? "-" : "") + insert_separator(digits, ',', 3);
}

std::string StringTools::insert_separator(std::string text, char separator, int every) {
    if (every <= 0)
        return text;
    for (auto position = std::ssize(text) - every; position > 0; position -= every)
        text.insert(position, 1, separator);
    return text;
}

} // namespace jolvak
