// Where text breaks into lines: at line feeds and, where a width runs out, between words and around Chinese
// characters. A rule of plain characters and widths, so that it needs no font.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::text {

/// Punctuation that closes a phrase, and the full stop. A line never starts with one: where the width runs out it
/// stays on its line past the edge, and after a line feed it goes back to the end of the line before.
bool closesAPhrase(char32_t character);

/// `advance` gives a character's width in the unit of `maxWidth`. With a `maxWidth` of 0 or less, only line feeds
/// break.
std::vector<std::u32string> breakLines(std::u32string_view text, float maxWidth,
                                       const std::function<float(char32_t)>& advance);

} // namespace engine::text
