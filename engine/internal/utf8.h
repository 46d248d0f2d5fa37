// Between UTF-8 and characters.
#pragma once

#include <string>
#include <string_view>

namespace engine::utf8 {

/// A malformed sequence becomes a question mark.
std::u32string decode(std::string_view text);
/// The longest start of `text` that has at most so many characters.
std::string_view firstCharacters(std::string_view text, std::size_t count);

} // namespace engine::utf8
