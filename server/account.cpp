/*
 * Builds a new player's record, keeps its counts within an int, grants charms as time passes, and
 * tests whether a name may be used. The balance methods share one map from item code to count, in
 * which an absent code reads as 0. The name test decodes the UTF-8 strictly first and then judges
 * the code points.
 */
#include "server/account.h"

#include "server/cipher.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <vector>

namespace server {
namespace {

/// Nothing when the text is not well-formed UTF-8.
std::optional<std::vector<char32_t>> codePoints(std::string_view text) {
    std::vector<char32_t> points;
    for (std::size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at]);
        const int length = lead < 0x80           ? 1
                           : (lead >> 5) == 0x6  ? 2
                           : (lead >> 4) == 0xE  ? 3
                           : (lead >> 3) == 0x1E ? 4
                                                 : 0;
        if (length == 0 || at + length > text.size())
            return std::nullopt;
        // A lead byte of a longer form keeps its low bits by mask: for length 3 that is 0x7F >> 3
        // = 0x0F. The bytes E2 82 AC give 0x2, then 0x82, then 0x20AC.
        char32_t point = length == 1 ? lead : lead & (0x7F >> length);
        for (int i = 1; i < length; ++i) {
            const auto next = static_cast<unsigned char>(text[at + i]);
            if ((next >> 6) != 0x2)
                return std::nullopt;
            point = point << 6 | (next & 0x3F);
        }
        // The smallest point that needs each length, so an overlong form is refused: C0 80 decodes
        // to 0, which is below 0x80.
        constexpr char32_t kShortest[] = {0, 0, 0x80, 0x800, 0x10000};
        if (point < kShortest[length] || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF))
            return std::nullopt;
        points.push_back(point);
        at += length;
    }
    return points;
}

/// The spaces of every width, and the marks that take up none.
bool isBlank(char32_t point) {
    constexpr char32_t kBlanks[] = {U' ', 0x85, 0xA0, 0x1680, 0x2028, 0x2029, 0x202F, 0x205F, 0x2060, 0x3000, 0xFEFF};
    return (point >= 0x2000 && point <= 0x200D) || std::ranges::find(kBlanks, point) != std::end(kBlanks);
}

} // namespace

Account Account::open(std::string name, std::time_t now) {
    return {
        .userId = randomToken(),
        .accountKey = randomToken(),
        .name = std::move(name),
        .items = {{item::Coins, 500}, {item::Gold, 10}, {item::SingleCharms, 4}, {item::FirstHero, 1}},
        .posts = {{1, gold(10)}},
        .nextCharmTime = now + kCharmSeconds,
    };
}

int Account::count(int code) const {
    const auto found = items.find(code);
    return found == items.end() ? 0 : found->second;
}

bool Account::add(Amount amount) {
    // Summed in 64 bits, so that the range check sees the true result before it is narrowed.
    const std::int64_t sum = std::int64_t{count(amount.item)} + amount.count;
    if (sum > std::numeric_limits<int>::max() || sum < 0)
        return false;
    items[amount.item] = static_cast<int>(sum);
    return true;
}

void Account::regenerateCharms(std::time_t now) {
    int& charms = items[item::SingleCharms];
    // The due time moves on by whole periods, so time already waited counts towards the next
    // charm.
    for (; charms < kFullCharms && nextCharmTime <= now; nextCharmTime += kCharmSeconds)
        ++charms;
    // A clock that was put back must not make the wait longer either.
    if (charms >= kFullCharms || nextCharmTime > now + kCharmSeconds)
        nextCharmTime = now + kCharmSeconds;
}

bool isUsableName(std::string_view name) {
    constexpr std::size_t kMaxBytes = 32;
    const std::optional<std::vector<char32_t>> points = codePoints(name);
    // The limit counts bytes, not characters: eleven characters of three bytes each make 33 and
    // are too long.
    return points && !points->empty() && name.size() <= kMaxBytes &&
           std::ranges::none_of(*points, [](char32_t point) { return point < U' '; }) &&
           !std::ranges::all_of(*points, isBlank);
}

} // namespace server
