#include "engine/text/line_breaking.h"

#include <algorithm>
#include <utility>

namespace engine::text {
namespace {

constexpr char32_t kFirstIdeograph = 0x2e80;
/// What a line may open with and still show nothing: the blanks of Latin text and of Chinese.
constexpr std::u32string_view kBlanks = U" \u3000";
constexpr std::u32string_view kClosers = U",.!?:;)%，。！？、：；）」』”’》〉～~…";

/// Stays on its line past the edge rather than start the next one.
bool hangs(char32_t character) {
    return character == U' ' || closesAPhrase(character);
}

bool mayBreakBetween(char32_t before, char32_t after) {
    if (hangs(after))
        return false;
    return before == U' ' || before >= kFirstIdeograph || after >= kFirstIdeograph;
}

/// Where an overflowing line is cut: at its last place to break after some of its text, or before its last character
/// if it has none. A cut after its opening blanks alone would leave them a line that shows nothing.
std::size_t cutOf(std::u32string_view line) {
    const std::size_t text = line.find_first_not_of(kBlanks);
    for (std::size_t at = line.size() - 1; at > text; --at) {
        if (mayBreakBetween(line[at - 1], line[at]))
            return at;
    }
    return line.size() - 1;
}

/// Lays out one text, a character at a time.
class Breaker {
public:
    Breaker(float maxWidth, const std::function<float(char32_t)>& advance) : maxWidth(maxWidth), advance(advance) {}

    void add(char32_t character) {
        if (character == U'\n')
            feedLine();
        else if (lines.size() > 1 && lines.back().empty() && closesAPhrase(character))
            giveBack(character);
        else
            append(character);
    }

    std::vector<std::u32string> finish() {
        endParagraph();
        if (gaveBack && lines.back().empty())
            lines.pop_back();
        return std::move(lines);
    }

private:
    void feedLine() {
        endParagraph();
        if (!(gaveBack && lines.back().empty()))
            lines.emplace_back();
        gaveBack = false;
        width = 0;
    }

    // The line that a line feed has just started may not open with it.
    void giveBack(char32_t character) {
        lines[lines.size() - 2] += character;
        gaveBack = true;
    }

    void append(char32_t character) {
        std::u32string& line = lines.back();
        line += character;
        width += advance(character);
        if (maxWidth > 0 && width > maxWidth && line.size() > 1 && !hangs(character))
            wrap();
    }

    void wrap() {
        std::u32string& line = lines.back();
        const std::size_t cut = cutOf(line);
        std::u32string carried = line.substr(cut);
        // Blanks before the cut hang past the edge unseen, unless the line has nothing else.
        const std::size_t lastInk = line.find_last_not_of(U' ', cut - 1);
        line.erase(lastInk == std::u32string::npos ? cut : lastInk + 1);
        width = widthOf(carried);
        lines.push_back(std::move(carried));
        wrapped = true;
    }

    // A paragraph that wrapped does not end in one character and its punctuation: the line above lends it one more.
    void endParagraph() {
        if (!std::exchange(wrapped, false) || lines.size() < 2)
            return;
        std::u32string& last = lines.back();
        std::u32string& above = lines[lines.size() - 2];
        const auto letters = std::ranges::count_if(last, [](char32_t c) { return !hangs(c); });
        if (letters != 1 || above.size() < 3 || !mayBreakBetween(above[above.size() - 2], above.back()))
            return;
        last.insert(last.begin(), above.back());
        above.pop_back();
        width = widthOf(last);
    }

    float widthOf(std::u32string_view characters) const {
        float sum = 0;
        for (const char32_t character : characters)
            sum += advance(character);
        return sum;
    }

    const float maxWidth;
    const std::function<float(char32_t)>& advance;
    std::vector<std::u32string> lines = std::vector<std::u32string>(1);
    float width = 0;
    bool wrapped = false;  ///< the paragraph under way broke at its width
    bool gaveBack = false; ///< the last line gave its opening punctuation back, and is empty unless more follows
};

} // namespace

bool closesAPhrase(char32_t character) {
    return kClosers.find(character) != std::u32string_view::npos;
}

std::vector<std::u32string> breakLines(std::u32string_view text, float maxWidth,
                                       const std::function<float(char32_t)>& advance) {
    Breaker breaker(maxWidth, advance);
    for (const char32_t character : text)
        breaker.add(character);
    return breaker.finish();
}

} // namespace engine::text
