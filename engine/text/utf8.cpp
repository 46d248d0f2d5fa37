/*
 * Steps through UTF-8 with one shared routine, so that the lenient decoder, the strict one and the
 * cut by characters agree on where a character or a malformed sequence ends.
 */
#include "engine/text/utf8.h"

#include <unicode/utf8.h>

namespace engine::utf8 {
namespace {

/// The character at `at`, which moves past it; negative for a malformed sequence.
UChar32 next(std::string_view text, std::size_t& at) {
    auto index = static_cast<int32_t>(at);
    UChar32 character = 0;
    // Moves on by at least one byte even over a malformed sequence, which lets the callers' loops
    // end. The index must lie before the end of the text.
    U8_NEXT(text.data(), index, static_cast<int32_t>(text.size()), character);
    at = static_cast<std::size_t>(index);
    return character;
}

} // namespace

std::u32string decode(std::string_view text) {
    std::u32string characters;
    for (std::size_t at = 0; at < text.size();) {
        const UChar32 character = next(text, at);
        characters += character < 0 ? U'?' : static_cast<char32_t>(character);
    }
    return characters;
}

std::optional<std::u32string> decodeStrictly(std::string_view text) {
    std::u32string characters;
    for (std::size_t at = 0; at < text.size();) {
        const UChar32 character = next(text, at);
        if (character < 0)
            return std::nullopt;
        characters += static_cast<char32_t>(character);
    }
    return characters;
}

std::string_view firstCharacters(std::string_view text, std::size_t count) {
    std::size_t end = 0;
    // With a count of 2, "aéb" is cut after 3 bytes: one for a, two for é.
    for (; count > 0 && end < text.size(); --count)
        next(text, end);
    return text.substr(0, end);
}

} // namespace engine::utf8
