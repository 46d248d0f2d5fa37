#include "engine/text/utf8.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Utf8, AMalformedSequenceIsOneQuestionMarkToShowAndNothingToJudge) {
    struct Case {
        std::string_view text;
        std::u32string_view shown;
    };
    const Case cases[] = {
        {"小僵尸 ok", U"小僵尸 ok"},
        {"\xf0\x9f\xa7\x9b", U"\U0001f9db"},
        {"a\x80z", U"a?z"},            // a stray continuation byte
        {"\xc0\xaf", U"??"},           // an overlong slash: C0 never starts a character
        {"\xe0\x80\xaf", U"???"},      // an overlong slash in three bytes
        {"\xed\xa0\x80", U"???"},      // a surrogate
        {"\xf4\x90\x80\x80", U"????"}, // past U+10FFFF
        {"ab\xe6\x9d", U"ab?"},        // cut at the end: one mark for the cut character
        {"\xe6\x9dz", U"?z"},          // cut before the next one
        {"\xff\xfe", U"??"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(utf8::decode(c.text), c.shown) << c.text;
        EXPECT_EQ(utf8::decodeStrictly(c.text).has_value(), c.shown.find(U'?') == c.shown.npos) << c.text;
        // What the edit box keeps of a text counts its characters as the label draws them.
        for (std::size_t count = 0; count <= c.shown.size(); ++count)
            EXPECT_EQ(utf8::decode(utf8::firstCharacters(c.text, count)), c.shown.substr(0, count)) << c.text;
    }
    EXPECT_EQ(utf8::decodeStrictly("小僵尸"), U"小僵尸");
}

} // namespace
} // namespace engine
