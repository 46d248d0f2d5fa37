#include "state/util/names.h"

#include "engine/text/unicode.h"
#include "engine/text/utf8.h"
#include "state/util/text.h"
#include "state/util/text_ink.h"

#include <unicode/uchar.h>

#include <algorithm>
#include <optional>
#include <vector>

namespace jolvak {
namespace {

bool isMark(char32_t character) {
    return (U_GET_GC_MASK(static_cast<UChar32>(character)) & U_GC_M_MASK) != 0;
}

} // namespace

bool isDirectionControl(char32_t character) {
    return u_hasBinaryProperty(static_cast<UChar32>(character), UCHAR_BIDI_CONTROL);
}

NameCharacter nameCharacterOf(char32_t character) {
    const Ink ink = inkOf(character);
    // A blank is a gap only where the font gives it a width and Unicode calls it a space; any other glyph that the
    // font draws empty, or a blank that it draws with ink, would look like something else.
    if (isBlankCharacter(character))
        return ink == Ink::Blank && u_charType(static_cast<UChar32>(character)) == U_SPACE_SEPARATOR
                   ? NameCharacter::Blank
                   : NameCharacter::Hidden;
    switch (ink) {
    case Ink::Spacing: return isMark(character) ? NameCharacter::Mark : NameCharacter::Shown;
    case Ink::Attaching: return NameCharacter::Mark;
    case Ink::None:
    case Ink::Blank: return NameCharacter::Hidden;
    }
    return NameCharacter::Hidden;
}

std::string composedName(std::string_view name) {
    return engine::text::composedText(name);
}

NameFault faultOfName(std::string_view name) {
    const std::optional<std::u32string> written = engine::utf8::decodeStrictly(name);
    if (!written)
        return NameFault::Malformed;
    const std::u32string composed = engine::text::composed(*written);
    const std::u32string characters = asDrawn(composed);
    std::vector<NameCharacter> kinds(characters.size());
    std::ranges::transform(characters, kinds.begin(), nameCharacterOf);
    if (std::ranges::find(kinds, NameCharacter::Shown) == kinds.end())
        return NameFault::Blank;
    if (std::ranges::any_of(characters, isDirectionControl))
        return NameFault::TurnsDirection;
    // A mark that is left once the name is composed would be drawn over a letter that shows one already, or over one
    // that Unicode has no letter for with it: either way the name reads as the letter without it.
    if (std::ranges::any_of(composed, isMark))
        return NameFault::NotDrawn;
    // The marks that remain are those of letters that the font draws as their parts: one on each letter that shows.
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        if (kinds[i] == NameCharacter::Hidden ||
            (kinds[i] == NameCharacter::Mark && (i == 0 || kinds[i - 1] != NameCharacter::Shown)))
            return NameFault::NotDrawn;
    }
    return NameFault::None;
}

} // namespace jolvak
