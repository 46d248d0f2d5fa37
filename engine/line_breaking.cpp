#include "engine/line_breaking.h"

namespace engine::text {
namespace {

constexpr char32_t kFirstIdeograph = 0x2e80;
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

/// Where the overflowing `line` is cut: at its last place to break, or before its last character if it has none.
std::size_t cutOf(std::u32string_view line) {
    for (std::size_t at = line.size() - 1; at > 0; --at) {
        if (mayBreakBetween(line[at - 1], line[at]))
            return at;
    }
    return line.size() - 1;
}

} // namespace

bool closesAPhrase(char32_t character) {
    return kClosers.find(character) != std::u32string_view::npos;
}

std::vector<std::u32string> breakLines(std::u32string_view text, float maxWidth,
                                       const std::function<float(char32_t)>& advance) {
    const auto widthOf = [&](std::u32string_view characters) {
        float width = 0;
        for (const char32_t character : characters)
            width += advance(character);
        return width;
    };

    std::vector<std::u32string> lines(1);
    // The last line has given its opening punctuation back to the line before, and is empty unless more follows.
    bool gaveBack = false;
    float width = 0;
    for (const char32_t character : text) {
        if (character == U'\n') {
            if (!(gaveBack && lines.back().empty()))
                lines.emplace_back();
            gaveBack = false;
            width = 0;
            continue;
        }
        if (lines.size() > 1 && lines.back().empty() && closesAPhrase(character)) {
            lines[lines.size() - 2] += character;
            gaveBack = true;
            continue;
        }

        std::u32string& line = lines.back();
        line += character;
        width += advance(character);
        if (maxWidth <= 0 || width <= maxWidth || line.size() == 1 || hangs(character))
            continue;

        const std::size_t cut = cutOf(line);
        std::u32string carried = line.substr(cut);
        line.erase(line.find_last_not_of(U' ', cut - 1) + 1);
        width = widthOf(carried);
        lines.push_back(std::move(carried));
    }
    if (gaveBack && lines.back().empty())
        lines.pop_back();
    return lines;
}

} // namespace engine::text
