#include "engine/text/line_breaking.h"
#include "engine/text/utf8.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

struct Case {
    std::string_view text;
    float width;
    std::vector<std::string_view> lines;
};

// Every character is one unit wide, so a width is a count of characters.
TEST(LineBreaking, NoLineStartsWithClosingPunctuationWhateverBreaksIt) {
    const Case cases[] = {
        // Where the width runs out on punctuation, it stays on its line.
        {"铜币不足，请购买吧。", 4, {"铜币不足，", "请购买吧。"}},
        {"与服务器连接不畅.", 8, {"与服务器连接不畅."}},
        {"需要连接网络.\n 要马上在连接吗？", 6, {"需要连接网络.", " 要马上在连", "接吗？"}},
        // Nor does a paragraph end in a line of one character and its full stop.
        {"需要连接网络才能进行.", 9, {"需要连接网络才能", "进行."}},
        {"需要连接网络才能进行.\n好", 9, {"需要连接网络才能", "进行.", "好"}},
        // After a line feed it goes back to the line before, and takes no empty line with it.
        {"获得了金币 道具\n.", 20, {"获得了金币 道具."}},
        {"请选择朋友\n.\n确认吗?", 0, {"请选择朋友.", "确认吗?"}},
        {"\"任务\"\n任务完成.\n在任务菜单确认吗?", 0, {"\"任务\"", "任务完成.", "在任务菜单确认吗?"}},
        // Lines that start otherwise break as before: between words, around Chinese characters, and inside a
        // word only when it has no other place.
        {"one two three", 7, {"one two", "three"}},
        {"ab cd", 3, {"ab", "cd"}},
        {"abcdefgh", 3, {"abc", "def", "gh"}},
        // Opening blanks are kept with the text after them, not left as a line of their own or lost.
        {" abcdefghij", 5, {" abcd", "efghi", "j"}},
        {"     abc", 5, {"     ", "abc"}},
        {"\u3000abcdefghij", 5, {"\u3000abcd", "efghi", "j"}},
        {"角色体验时abc", 6, {"角色体验时", "abc"}},
        {"a\n\nb", 0, {"a", "", "b"}},
    };
    for (const Case& c : cases) {
        std::vector<std::u32string> expected;
        for (const std::string_view line : c.lines)
            expected.push_back(utf8::decode(line));
        EXPECT_EQ(text::breakLines(utf8::decode(c.text), c.width, [](char32_t) { return 1.f; }), expected) << c.text;
    }
}

} // namespace
} // namespace engine
