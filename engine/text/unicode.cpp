/*
 * Converts between UTF-32 and ICU's UTF-16 strings, and on top of that brings letters and their
 * marks into a composed or drawable form. When ICU reports a failure the functions fall back on
 * the text as it was given, so a caller gets no error to handle. drawable first looks for a reason
 * to change anything, and only then works through the text piece by piece.
 */
#include "engine/text/unicode.h"

#include "engine/text/utf8.h"

#include <unicode/normalizer2.h>
#include <unicode/uchar.h>

#include <algorithm>

namespace engine::text {
namespace {

std::u32string normalized(const icu::Normalizer2& form, std::u32string_view characters, UErrorCode& status) {
    return charactersOf(form.normalize(unicodeOf(characters), status));
}

} // namespace

icu::UnicodeString unicodeOf(std::u32string_view characters) {
    return icu::UnicodeString::fromUTF32(reinterpret_cast<const UChar32*>(characters.data()),
                                         static_cast<int32_t>(characters.size()));
}

std::u32string charactersOf(const icu::UnicodeString& text) {
    // Counts characters, not UTF-16 units, so a surrogate pair takes one place. That leaves no
    // room for a closing zero, which ICU answers with a mere warning in the status.
    std::u32string characters(static_cast<std::size_t>(text.countChar32()), U'\0');
    UErrorCode status = U_ZERO_ERROR;
    text.toUTF32(reinterpret_cast<UChar32*>(characters.data()), static_cast<int32_t>(characters.size()), status);
    return characters;
}

std::u32string composed(std::u32string_view characters) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* composing = icu::Normalizer2::getNFCInstance(status);
    std::u32string result = U_SUCCESS(status) ? normalized(*composing, characters, status) : std::u32string();
    return U_SUCCESS(status) ? result : std::u32string(characters);
}

std::string composedText(std::string_view text) {
    const std::optional<std::u32string> characters = utf8::decodeStrictly(text);
    std::string result;
    return characters ? unicodeOf(composed(*characters)).toUTF8String(result) : std::string(text);
}

std::u32string drawable(std::u32string characters, const std::function<bool(char32_t)>& hasGlyph) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* composing = icu::Normalizer2::getNFCInstance(status);
    const icu::Normalizer2* decomposing = icu::Normalizer2::getNFDInstance(status);
    const auto isDrawn = [&](std::u32string_view drawn) { return std::ranges::all_of(drawn, hasGlyph); };
    // Only a letter that has parts can be drawn otherwise than it is written.
    const auto isDrawnAsWritten = [&](char32_t character) {
        // A character that does not decompose passes even if the font lacks it, since it has no
        // other form to try.
        return u_getIntPropertyValue(static_cast<UChar32>(character), UCHAR_NFD_QUICK_CHECK) == UNORM_YES ||
               hasGlyph(character);
    };
    if (U_FAILURE(status) ||
        (composing->isNormalized(unicodeOf(characters), status) && std::ranges::all_of(characters, isDrawnAsWritten)))
        return characters;
    status = U_ZERO_ERROR;
    std::u32string result;
    result.reserve(characters.size());
    // Piece by piece, each a letter and what composes with it.
    for (std::size_t start = 0; start < characters.size();) {
        // The first character is taken whatever it is, so the loop always advances, even where the
        // text opens with a mark. An e, U+0301 and an x make two pieces: the e with its mark, and
        // the x.
        std::size_t end = start + 1;
        while (end < characters.size() && !composing->hasBoundaryBefore(static_cast<UChar32>(characters[end])))
            ++end;
        const std::u32string_view piece = std::u32string_view(characters).substr(start, end - start);
        start = end;
        if (piece.size() == 1 && isDrawnAsWritten(piece[0]) &&
            u_getIntPropertyValue(static_cast<UChar32>(piece[0]), UCHAR_NFC_QUICK_CHECK) == UNORM_YES) {
            result += piece;
            continue;
        }
        std::u32string drawn(piece);
        // Composed goes first. For U+00E9 in a font that has only e and U+0301, the composed form
        // fails and the decomposed one is taken; if both fail, the piece stays as written.
        for (const icu::Normalizer2* form : {composing, decomposing}) {
            if (std::u32string normal = normalized(*form, piece, status); U_SUCCESS(status) && isDrawn(normal)) {
                drawn = std::move(normal);
                break;
            }
            // ICU functions return at once when handed a failed status, so an error in one form
            // would spoil the next.
            status = U_ZERO_ERROR;
        }
        result += drawn;
    }
    return result;
}

} // namespace engine::text
