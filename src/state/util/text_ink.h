// What the game's font puts down for each character, read from the font file when the game is built. Every font name
// of the game is the same face, so this is what every label, name and message shows.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace jolvak {

enum class Ink : std::uint8_t {
    None,      ///< nothing: the font has no glyph for it, or one with neither an outline nor a width
    Spacing,   ///< an outline, and a width of its own
    Attaching, ///< an outline and no width: drawn over the character before it
    Blank,     ///< no outline, but a width
};

/// A run of characters with the same ink.
struct InkRange {
    char32_t first = 0;
    char32_t last = 0;
    Ink ink = Ink::None;
};

/// Every character that the font draws, in order; those left out are `Ink::None`.
std::span<const InkRange> inkRanges();

Ink inkOf(char32_t character);

/// The characters as a label draws them: a letter and its marks as the letter that has them where the font has it,
/// a letter that the font lacks as its letter and marks where it has those.
std::u32string asDrawn(std::u32string_view characters);

/// A character that the font draws with the same glyph as another, or with a glyph of the same outline and width.
struct LookAlike {
    char32_t character = 0;
    char32_t first = 0; ///< the first character, by code point, that looks the same
};

/// Every character that looks like one before it, in order.
std::span<const LookAlike> lookAlikes();

} // namespace jolvak
