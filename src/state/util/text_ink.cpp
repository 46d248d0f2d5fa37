/*
 * Looks up a character's ink by binary search, and uses that lookup as the test of what the font
 * can draw.
 */
#include "state/util/text_ink.h"

#include "engine/text/unicode.h"

#include <algorithm>

namespace jolvak {

Ink inkOf(char32_t character) {
    const std::span<const InkRange> ranges = inkRanges();
    // Only the last range that starts at or before the character can hold it, and that one may end
    // too early.
    const auto after = std::ranges::upper_bound(ranges, character, {}, &InkRange::first);
    if (after == ranges.begin())
        return Ink::None;
    const InkRange& range = *std::prev(after);
    return character <= range.last ? range.ink : Ink::None;
}

std::u32string asDrawn(std::u32string_view characters) {
    return engine::text::drawable(std::u32string(characters),
                                  [](char32_t character) { return inkOf(character) != Ink::None; });
}

} // namespace jolvak
