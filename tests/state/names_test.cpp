#include "state/util/text.h"
#include "state/util/text_ink.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace jolvak {
namespace {

TEST(TextInk, TheTableIsWhatTheShippedFontDraws) {
    const std::span<const InkRange> ranges = inkRanges();
    ASSERT_FALSE(ranges.empty());
    // Looked up by halving, so it must be in order, with no run inside another.
    EXPECT_TRUE(std::ranges::all_of(ranges, [](const InkRange& range) { return range.first <= range.last; }));
    EXPECT_TRUE(std::ranges::adjacent_find(ranges, [](const InkRange& before, const InkRange& after) {
                    return before.last >= after.first;
                }) == ranges.end());

    const std::pair<char32_t, Ink> samples[] = {{U'a', Ink::Spacing},
                                                {U'\u00e9', Ink::Spacing},
                                                {U'\u674e', Ink::Spacing},
                                                {U'\ud64d', Ink::Spacing},
                                                {U'\u0301', Ink::Attaching},
                                                {U' ', Ink::Blank},
                                                {U'\u3000', Ink::Blank},
                                                {U'\u3164', Ink::Blank},
                                                {U'\u0e01', Ink::None},
                                                {U'\u0628', Ink::None},
                                                {U'\U00013000', Ink::None},
                                                {U'\ue000', Ink::None},
                                                {U'\u0333', Ink::None},
                                                {U'\U0001d159', Ink::None},
                                                {U'\ufffc', Ink::None},
                                                {U'\U0010ffff', Ink::None},
                                                {0, Ink::None}};
    for (const auto& [character, ink] : samples)
        EXPECT_EQ(inkOf(character), ink) << static_cast<std::uint32_t>(character);
}

TEST(NameRules, ANameHoldsOnlyWhatTheFontDrawsAndAMarkOnlyOnALetter) {
    const std::pair<std::string_view, NameFault> cases[] = {
        {"alice", NameFault::None},
        {"\u674e\u660e", NameFault::None},
        {"\ud64d\uae38\ub3d9", NameFault::None},
        {"k\u00e9yer", NameFault::None},
        {"ke\u0301yer", NameFault::None},
        // Letters that the font has only apart from their marks, composed or not.
        {"Dvo\u0159\u00e1k", NameFault::None},
        {"Dvor\u030c\u00e1k", NameFault::None},
        {"\u010capek", NameFault::None},
        {" k e\u3000y\u00a0 ", NameFault::None},
        // What the font has no glyph for, beside what shows.
        {"alice\u0e01", NameFault::NotDrawn},
        {"alice\u0915", NameFault::NotDrawn},
        {"alice\U00013000", NameFault::NotDrawn},
        {"alice\ue000", NameFault::NotDrawn},
        {"alice\u0333", NameFault::NotDrawn},
        // A letter whose mark the font has not: a ring below.
        {"alice\u1e01", NameFault::NotDrawn},
        {"alice\u1ab0", NameFault::NotDrawn},
        {"alice\U0001d159", NameFault::NotDrawn},
        {"alice\ufffc", NameFault::NotDrawn},
        {"ali\u0628ce", NameFault::NotDrawn},
        {"\u674e\u660e\u0e01", NameFault::NotDrawn},
        // What the font draws empty or as something that Unicode says is not there; a space the font lacks.
        {"a\u3164b", NameFault::NotDrawn},
        {"ke\u00adyer", NameFault::NotDrawn},
        {"a\u2007b", NameFault::NotDrawn},
        {"two\nlines", NameFault::NotDrawn},
        // A mark on no letter, or on another mark, which would be drawn over it.
        {"\u0301keyer", NameFault::NotDrawn},
        {"ke\u0301\u0301yer", NameFault::NotDrawn},
        {"k \u0301", NameFault::NotDrawn},
        // Nothing that shows on its own.
        {"", NameFault::Blank},
        {"\U00013000\U00013001", NameFault::Blank},
        {"\u0e01\u0e02", NameFault::Blank},
        {"\ue000", NameFault::Blank},
        {"\u0301\u0301\u0301", NameFault::Blank},
        {"\u3000 \u00a0", NameFault::Blank},
        {"\u3164\u3164", NameFault::Blank},
        {"\u202ereyek", NameFault::TurnsDirection},
        {"bad\xff", NameFault::Malformed},
    };
    for (const auto& [name, fault] : cases)
        EXPECT_EQ(faultOfName(name), fault) << name;
}

} // namespace
} // namespace jolvak
