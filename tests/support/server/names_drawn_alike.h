// Names that the game's font draws exactly as others: what a second player must not take beside the first.
#pragma once

#include <string_view>
#include <utility>

namespace rig {

using NamePair = std::pair<std::string_view, std::string_view>;

/// Each stored name with one that the font draws with the same glyphs: a radical for a character, a dingbat digit for
/// a circled one, the wave dash for a full-width tilde, the midline ellipsis for the ellipsis.
inline constexpr NamePair kNamesDrawnAlike[] = {
    {"\u674e\u89d2", "\u674e\u2ec6"}, {"\u9e1f\u4eba", "\u2ee6\u4eba"}, {"\u6237\u53e3", "\u2f3e\u53e3"},
    {"\u9aa8\u5934", "\u2ee3\u5934"}, {"\u2460\u53f7", "\u2780\u53f7"}, {"\u5c0f\u660e\uff5e", "\u5c0f\u660e\u301c"},
    {"a\u2026b", "a\u22efb"}};

/// Each stored name with one that holds a mark that no letter takes: it draws over the dot of the i or the accent of
/// the e, or reads as the letter alone.
inline constexpr NamePair kNamesMarkedAgain[] = {{"alice", "ali\u0307ce"}, {"K\u00e9yer", "K\u00e9\u0301yer"}};

} // namespace rig
