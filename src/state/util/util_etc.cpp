/*
 * Helpers for URL escapes, a reversible byte scramble, printf-style formatting and text with
 * marked tokens. The `CFG_` functions share `findToken`, which locates what stands between two
 * markers, and differ in whether they copy it, cut it out or replace it. Both decoders read
 * hexadecimal through `byteOf` but treat a bad pair differently: `url_decode` keeps it as text,
 * `DecodingSimple` gives up the whole result.
 */
#include "state/util/util_etc.h"

#include "engine/base/clock.h"
#include "state/util/text.h"

#include <fmt/core.h>

#include <charconv>
#include <cstdarg>
#include <cstdio>
#include <optional>
#include <sstream>

namespace jolvak::CUtilEtc {
namespace {

constexpr auto npos = std::string_view::npos;
constexpr std::size_t kMaxLineLength = 511;

std::string hexOf(char byte) {
    // Without the cast, a byte above 0x7F would be formatted as a negative number where `char` is
    // signed.
    return fmt::format("{:02X}", static_cast<unsigned char>(byte));
}

/// The byte that the first two characters spell, if they are hexadecimal digits.
std::optional<char> byteOf(std::string_view digits) {
    unsigned char byte = 0;
    // The end pointer shows whether both characters were digits: "1G" stops after one and is
    // refused.
    if (digits.size() < 2 || std::from_chars(digits.data(), digits.data() + 2, byte, 16).ptr != digits.data() + 2)
        return std::nullopt;
    return static_cast<char>(byte);
}

/// Its own inverse.
char scramble(char byte, std::size_t position) {
    // The mask moves with the position, so equal bytes differ once scrambled: "AA" becomes 0x1B,
    // 0x20.
    return static_cast<char>(byte ^ (0x5A + 7 * position));
}

struct Token {
    std::size_t begin = 0;
    std::size_t length = 0;
};

std::optional<Token> findToken(std::string_view text, std::string_view open, std::string_view close) {
    const auto marker = text.find(open);
    if (marker == npos)
        return std::nullopt;
    const auto begin = marker + open.size();
    const auto end = text.find(close, begin);
    if (end == npos)
        return std::nullopt;
    return Token{begin, end - begin};
}

} // namespace

std::time_t GetTime() {
    return engine::clock::now();
}

CTime Get_TimeToDate(std::string_view text) {
    CTime time;
    time.Get_TimeToDate(text);
    return time;
}

std::string url_encode(std::string_view text) {
    std::string result;
    for (const char byte : text) {
        // A space becomes "%20" and a plus sign "%2B", which leaves `url_decode` free to read a
        // bare plus as a space.
        const bool isPlain = (byte >= '0' && byte <= '9') || (byte >= 'A' && byte <= 'Z') ||
                             (byte >= 'a' && byte <= 'z') || byte == '-' || byte == '.';
        result += isPlain ? std::string(1, byte) : '%' + hexOf(byte);
    }
    return result;
}

std::string url_decode(std::string_view text) {
    std::string result;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (const auto escaped = text[at] == '%' ? byteOf(text.substr(at + 1)) : std::nullopt) {
            result += *escaped;
            at += 2;
        } else {
            result += text[at] == '+' ? ' ' : text[at];
        }
    }
    return result;
}

std::string EncodingSimple(std::string_view text) {
    std::string digits;
    for (std::size_t at = 0; at < text.size(); ++at)
        digits += hexOf(scramble(text[at], at));
    return digits;
}

std::string DecodingSimple(std::string_view digits) {
    std::string text;
    for (; !digits.empty(); digits.remove_prefix(2)) {
        // An odd number of digits fails here on the single one left, before the loop could remove
        // two.
        const auto byte = byteOf(digits);
        if (!byte)
            return {};
        // The length so far is the position that `EncodingSimple` used for this byte.
        text += scramble(*byte, text.size());
    }
    return text;
}

std::string Format(const char* format, ...) {
    std::va_list arguments;
    va_start(arguments, format);
    char* text = nullptr;
    const int length = vasprintf(&text, format, arguments);
    va_end(arguments);
    if (length < 0)
        return {};
    std::string result(text, length);
    std::free(text);
    return result;
}

// `skip` is the number of matches to pass over: '/' in "a/b/c" with 1 gives 3. With too few
// matches the last one counts, and 0 is also the result when there is none.
int FindCharFromString(char wanted, std::string_view text, int skip) {
    std::size_t found = 0;
    for (auto at = text.find(wanted); at != npos && skip >= 0; at = text.find(wanted, at + 1), --skip)
        found = at;
    return static_cast<int>(found);
}

int ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    // An empty `from` matches at every position, so the loop would never end.
    if (from.empty())
        return 0;
    int count = 0;
    // The search resumes after the inserted text, so a `to` that contains `from` is not replaced
    // again.
    for (auto at = text.find(from); at != npos; at = text.find(from, at + to.size()), ++count)
        text.replace(at, from.size(), to);
    return count;
}

std::string CFG_CopyToken(std::string_view text, std::string_view open, std::string_view close) {
    const auto token = findToken(text, open, close);
    return token ? std::string(text.substr(token->begin, token->length)) : std::string();
}

std::string CFG_GetToken(std::string& text, std::string_view open, std::string_view close) {
    const auto token = findToken(text, open, close);
    if (!token)
        return {};
    std::string taken = text.substr(token->begin, token->length);
    // The markers go as well, so repeated calls take one token after another.
    text.erase(token->begin - open.size(), open.size() + token->length + close.size());
    return taken;
}

bool CFG_ReplaceToken(std::string& text, std::string_view open, std::string_view close, std::string_view token) {
    const auto old = findToken(text, open, close);
    if (old)
        text.replace(old->begin, old->length, token);
    return old.has_value();
}

bool CFG_Parsing(std::string_view line, std::string& name, CStringArray& values) {
    const std::string_view head = line.substr(0, line.find_first_of(" \t["));
    if (head.size() < 2 || !head.starts_with('/'))
        return false;
    name = head.substr(1);
    values.RemoveAll();
    while (const auto token = findToken(line, "[", "]")) {
        values.Add(std::string(line.substr(token->begin, token->length)));
        // The closing bracket stays, but the next search looks for an opening one: "/size
        // [10][20]" gives "size" with "10" and "20".
        line.remove_prefix(token->begin + token->length);
    }
    return true;
}

void DataToStringArray(const char* data, int length, CStringArray& lines) {
    if (!data || length <= 0)
        return;
    std::istringstream stream(std::string(data, length));
    for (std::string line; std::getline(stream, line);) {
        if (line.ends_with('\r'))
            line.pop_back();
        std::replace(line.begin(), line.end(), '\t', ' ');
        // A line of nothing but spaces has no such position and is erased whole; it is still
        // added, as an empty line.
        line.erase(0, line.find_first_not_of(' '));
        lines.Add(line.substr(0, kMaxLineLength));
    }
}

int GetImagePathToNum(std::string_view path) {
    return toInt(CFG_CopyToken(path, "tu000_", ".jpg"));
}

} // namespace jolvak::CUtilEtc
