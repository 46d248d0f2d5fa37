#include "state/util/text_ink.h"

#include <algorithm>

namespace jolvak {

Ink inkOf(char32_t character) {
    const std::span<const InkRange> ranges = inkRanges();
    const auto after = std::ranges::upper_bound(ranges, character, {}, &InkRange::first);
    if (after == ranges.begin())
        return Ink::None;
    const InkRange& range = *std::prev(after);
    return character <= range.last ? range.ink : Ink::None;
}

} // namespace jolvak
