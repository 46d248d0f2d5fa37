// Unicode's forms of a text: between the engine's characters and ICU's strings, and letters with their marks as a
// font with no shaping can draw them. The engine's labels, the game's rules of names and the server share it.
#pragma once

#include <unicode/unistr.h>

#include <functional>
#include <string>
#include <string_view>

namespace engine::text {

icu::UnicodeString unicodeOf(std::u32string_view characters);
std::u32string charactersOf(const icu::UnicodeString& text);

/// Unicode's composed form (NFC) of `characters`.
std::u32string composed(std::u32string_view characters);
/// The same of a UTF-8 text; one that is not well-formed is returned as it is.
std::string composedText(std::string_view text);

/// A letter and its marks as the one character that Unicode has for them where the font has that, else apart where
/// the font has those, else as they are written: with no shaping, that is the only way to draw them as the font means
/// them. `hasGlyph` says whether the font draws a character.
std::u32string drawable(std::u32string characters, const std::function<bool(char32_t)>& hasGlyph);

} // namespace engine::text
