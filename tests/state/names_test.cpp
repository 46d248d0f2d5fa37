#include "engine/internal/font.h"
#include "engine/text/unicode.h"
#include "state/util/names.h"
#include "state/util/text_ink.h"
#include "tests/support/stages/stage.h"

#include <gtest/gtest.h>
#include <unicode/normalizer2.h>

#include <algorithm>

namespace jolvak {
namespace {

std::string utf8Of(const std::u32string& characters) {
    std::string text;
    return engine::text::unicodeOf(characters).toUTF8String(text);
}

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

TEST(TextInk, TheLookAlikesAreWhatTheShippedFontDrawsWithOneShape) {
    const std::span<const LookAlike> alike = lookAlikes();
    const auto firstLike = [&](char32_t character) {
        const auto found = std::ranges::find(alike, character, &LookAlike::character);
        return found != alike.end() ? found->first : character;
    };
    // In order, each with the first of its shape.
    EXPECT_TRUE(std::ranges::is_sorted(alike, {}, &LookAlike::character));
    EXPECT_TRUE(std::ranges::all_of(
        alike, [&](const LookAlike& row) { return row.first < row.character && firstLike(row.first) == row.first; }));
    const std::pair<char32_t, char32_t> samples[] = {{U'\u89d2', U'\u2ec6'},
                                                     {U'\u9e1f', U'\u2ee6'},
                                                     {U'\u6237', U'\u2f3e'},
                                                     {U'\u9aa8', U'\u2ee3'},
                                                     {U'\u2780', U'\u2460'},
                                                     {U'\uff5e', U'\u301c'},
                                                     {U'\u22ef', U'\u2026'},
                                                     {U'\u0410', U'A'},
                                                     // Alone in their look, and a blank, which has no outline.
                                                     {U'a', U'a'},
                                                     {U'\u674e', U'\u674e'},
                                                     {U'\u3000', U'\u3000'},
                                                     {U'\u0e01', U'\u0e01'}};
    for (const auto& [character, first] : samples)
        EXPECT_EQ(firstLike(character), first) << static_cast<std::uint32_t>(character);
}

TEST(TextInk, ALabelDrawsWhatTheTableSaysThatItDraws) {
    rig::Stage stage;
    engine::Font& font = *engine::Font::named("fonts/Dorun_SemiBold.ttf");
    const auto drawnByTheLabel = [&](const std::u32string& characters) {
        std::u32string drawn;
        for (const engine::TextLine& line : font.breakLines(utf8Of(characters), 24, 0))
            drawn += line.characters;
        return drawn;
    };
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2& decomposing = *icu::Normalizer2::getNFDInstance(status);
    // Every letter that has parts, written whole and in parts, and marks that compose with no letter.
    std::vector<std::u32string> texts = {U"x\u0301", U"e\u0301\u0301", U"\u0301",
                                         U"c\u030c", U"a\u0328",       U"\u0159\u0301"};
    for (char32_t character = 0; character <= 0x10ffff; ++character) {
        icu::UnicodeString parts;
        if (!u_isblank(static_cast<UChar32>(character)) &&
            decomposing.getDecomposition(static_cast<UChar32>(character), parts)) {
            texts.push_back({character});
            texts.push_back(engine::text::charactersOf(decomposing.normalize(parts, status)));
        }
    }
    for (const std::u32string& text : texts)
        EXPECT_EQ(asDrawn(text), drawnByTheLabel(text)) << utf8Of(text);
    stage.takeMissing();
}

TEST(NameRules, ANameHoldsOnlyWhatTheFontDrawsAndAMarkOnlyOnALetter) {
    const std::pair<std::string_view, NameFault> cases[] = {
        {"alice", NameFault::None},
        {"\u674e\u660e", NameFault::None},
        {"\ud64d\uae38\ub3d9", NameFault::None},
        {"k\u00e9yer", NameFault::None},
        {"ke\u0301yer", NameFault::None},
        // Typed as letters and marks that compose to letters that the font has.
        {"Pen\u0303a", NameFault::None},
        {"Nguye\u0302\u0303n", NameFault::None},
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
        // A mark that composes with no letter, though the font draws it: over the dot of an i, over a letter that
        // shows one already, or over a blank.
        {"ali\u0307ce", NameFault::NotDrawn},
        {"K\u00e9\u0301yer", NameFault::NotDrawn},
        {"x\u0301", NameFault::NotDrawn},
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

TEST(NameRules, ANameIsKeptComposed) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"Pen\u0303a", "Pe\u00f1a"},
        {"Nguye\u0302\u0303n", "Nguy\u1ec5n"},
        {"\u1100\u1161", "\uac00"},
        {"alice", "alice"},
        // What is not well-formed is left as it is, to be refused.
        {"bad\xff", "bad\xff"}};
    for (const auto& [typed, kept] : cases)
        EXPECT_EQ(composedName(typed), kept) << typed;
}

TEST(NameRules, TheLettersThatTheFontLacksAreRefusedAndTheVietnameseTaken) {
    // Every letter of Latin-1 is drawn; of Latin Extended-A, these are not, neither composed nor as letter and mark.
    constexpr std::u32string_view kLacking =
        U"\u0104\u0105\u0108\u0109\u0114\u0115\u0118\u0119\u011c\u011d\u011e\u011f\u0122\u0123\u0124\u0125\u0126\u0127"
        U"\u012c\u012d\u012e\u012f\u0131\u0132\u0133\u0134\u0135\u0136\u0137\u0138\u013b\u013c\u013f\u0140\u0141\u0142"
        U"\u0145\u0146\u0149\u014a\u014b\u0150\u0151\u0156\u0157\u015c\u015d\u015e\u015f\u0162\u0163\u0166\u0167\u016e"
        U"\u016f\u0170\u0171\u0172\u0173\u0174\u0175\u0176\u0177\u0178\u017f";
    const auto isTaken = [](char32_t letter) { return faultOfName(utf8Of({U'a', letter})) == NameFault::None; };
    std::u32string refused;
    for (char32_t letter = 0xc0; letter < 0x180; ++letter) {
        if (letter != 0xd7 && letter != 0xf7 && !isTaken(letter))
            refused += letter;
    }
    EXPECT_EQ(refused, kLacking);
    // The Romanian letters with a comma below are lacking too; the Vietnamese ones are drawn.
    EXPECT_TRUE(std::ranges::none_of(std::u32string_view(U"\u0218\u0219\u021a\u021b"), isTaken));
    EXPECT_TRUE(std::ranges::all_of(std::u32string_view(U"\u0102\u00c2\u0110\u01a0\u01af\u01b0"), isTaken));
    for (char32_t letter = 0x1ea0; letter <= 0x1ef9; ++letter)
        EXPECT_TRUE(isTaken(letter)) << static_cast<std::uint32_t>(letter);
}

} // namespace
} // namespace jolvak
