#include "state/util/text.h"

#include "engine/text/utf8.h"
#include "state/util/text_ink.h"

#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <charconv>
#include <vector>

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

bool isDirectionControl(char32_t character) {
    return u_hasBinaryProperty(static_cast<UChar32>(character), UCHAR_BIDI_CONTROL);
}

std::u32string asDrawn(std::u32string_view characters) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* decomposing = icu::Normalizer2::getNFDInstance(status);
    std::u32string drawn;
    for (const char32_t character : characters) {
        icu::UnicodeString parts;
        if (U_SUCCESS(status) && inkOf(character) == Ink::None &&
            decomposing->getDecomposition(static_cast<UChar32>(character), parts)) {
            std::u32string partCharacters(static_cast<std::size_t>(parts.countChar32()), U'\0');
            UErrorCode converted = U_ZERO_ERROR;
            parts.toUTF32(reinterpret_cast<UChar32*>(partCharacters.data()),
                          static_cast<int32_t>(partCharacters.size()), converted);
            if (U_SUCCESS(converted) &&
                std::ranges::none_of(partCharacters, [](char32_t part) { return inkOf(part) == Ink::None; })) {
                drawn += partCharacters;
                continue;
            }
        }
        drawn += character;
    }
    return drawn;
}

NameCharacter nameCharacterOf(char32_t character) {
    const Ink ink = inkOf(character);
    const auto point = static_cast<UChar32>(character);
    // A blank is a gap only where the font gives it a width and Unicode calls it a space; any other glyph that the
    // font draws empty, or a blank that it draws with ink, would look like something else.
    if (isBlankCharacter(character))
        return ink == Ink::Blank && u_charType(point) == U_SPACE_SEPARATOR ? NameCharacter::Blank
                                                                           : NameCharacter::Hidden;
    const bool isMark = (U_GET_GC_MASK(point) & U_GC_M_MASK) != 0;
    switch (ink) {
    case Ink::Spacing: return isMark ? NameCharacter::Mark : NameCharacter::Shown;
    case Ink::Attaching: return NameCharacter::Mark;
    case Ink::None:
    case Ink::Blank: return NameCharacter::Hidden;
    }
    return NameCharacter::Hidden;
}

NameFault faultOfName(std::string_view name) {
    const std::optional<std::u32string> written = engine::utf8::decodeStrictly(name);
    if (!written)
        return NameFault::Malformed;
    const std::u32string characters = asDrawn(*written);
    std::vector<NameCharacter> kinds(characters.size());
    std::ranges::transform(characters, kinds.begin(), nameCharacterOf);
    if (std::ranges::find(kinds, NameCharacter::Shown) == kinds.end())
        return NameFault::Blank;
    if (std::ranges::any_of(characters, isDirectionControl))
        return NameFault::TurnsDirection;
    // One mark on each character that shows: a second one would be drawn over the first.
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        if (kinds[i] == NameCharacter::Hidden ||
            (kinds[i] == NameCharacter::Mark && (i == 0 || kinds[i - 1] != NameCharacter::Shown)))
            return NameFault::NotDrawn;
    }
    return NameFault::None;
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
