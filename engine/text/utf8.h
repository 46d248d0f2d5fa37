// Between UTF-8 and characters: the one decoder of the engine, the game and the server.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine::utf8 {

/// For showing a text: each malformed sequence (a stray byte, an overlong form, a surrogate, a cut end) becomes one
/// question mark, so that a label shows where the text went wrong rather than nothing.
std::u32string decode(std::string_view text);
/// For judging a text: nothing when any of it is malformed.
std::optional<std::u32string> decodeStrictly(std::string_view text);
/// The longest start of `text` that has at most so many characters, as `decode` counts them.
std::string_view firstCharacters(std::string_view text, std::size_t count);

} // namespace engine::utf8
