#include "store/purchase_journal.h"

#include "engine/base/log.h"
#include "engine/platform/files.h"

#include <fmt/format.h>
#include <zlib.h>

#include <charconv>
#include <cstdint>
#include <string_view>

namespace jolvak::purchase_journal {
namespace {

/// Entries that check themselves. The earlier format stays readable.
constexpr std::string_view kFirstLine = "jolvak pending purchases 2\n";
constexpr std::string_view kEarlierFirstLine = "jolvak pending purchases 1\n";

struct Parsed {
    std::vector<StorePurchase> purchases;
    bool isWhole = true; ///< every byte belonged to an entry that checked out
};

/// A decimal number that fits `Number`, then one space.
template <typename Number>
bool readNumber(std::string_view& text, Number& number, int base = 10) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number, base);
    if (error != std::errc() || end == text.data() + text.size() || *end != ' ')
        return false;
    text.remove_prefix(static_cast<std::size_t>(end - text.data()) + 1);
    return true;
}

std::uint32_t checksum(std::string_view text) {
    return static_cast<std::uint32_t>(
        crc32(0, reinterpret_cast<const Bytef*>(text.data()), static_cast<uInt>(text.size())));
}

/// "item-code id": the store's id may hold any byte, a line break too.
std::optional<StorePurchase> parseBody(std::string_view body) {
    int code = 0;
    if (!readNumber(body, code) || code < 0)
        return std::nullopt;
    return StorePurchase{.itemCode = code, .purchaseId = std::string(body)};
}

/// An entry is "length checksum body" and a line break, the length and the CRC-32 those of the body. A missing or
/// damaged break costs the entry nothing, since its body checks itself; `text` is then left at the byte after the body,
/// and `isWhole` false.
std::optional<StorePurchase> parseEntry(std::string_view& text, bool& isWhole) {
    std::string_view rest = text;
    std::size_t length = 0;
    std::uint32_t sum = 0;
    if (!readNumber(rest, length) || !readNumber(rest, sum, 16) || length > rest.size())
        return std::nullopt;
    const std::string_view body = rest.substr(0, length);
    if (checksum(body) != sum)
        return std::nullopt;
    auto purchase = parseBody(body);
    if (!purchase)
        return std::nullopt;
    rest.remove_prefix(length);
    const bool endsWithBreak = rest.starts_with('\n');
    isWhole = isWhole && (endsWithBreak || rest.empty());
    text = endsWithBreak ? rest.substr(1) : rest;
    return purchase;
}

/// A damaged stretch costs only the entries that it touches: the next entry that checks out is looked for at every
/// offset after it, not only after a line break.
Parsed parseEntries(std::string_view text) {
    Parsed parsed;
    while (!text.empty()) {
        if (auto purchase = parseEntry(text, parsed.isWhole)) {
            parsed.purchases.push_back(std::move(*purchase));
            continue;
        }
        parsed.isWhole = false;
        text.remove_prefix(1);
    }
    return parsed;
}

/// The earlier format, "item-code length id" a line, checks nothing. After a fault it is read again from the next line
/// that reads as an entry, so a damage costs the entries that it touches, and may give one with a wrong code or id.
Parsed parseEarlier(std::string_view text) {
    Parsed parsed;
    while (!text.empty()) {
        std::string_view rest = text;
        int code = 0;
        std::size_t length = 0;
        if (!readNumber(rest, code) || code < 0 || !readNumber(rest, length) || length > rest.size() ||
            (length < rest.size() && rest[length] != '\n')) {
            parsed.isWhole = false;
            const std::size_t lineBreak = text.find('\n');
            text.remove_prefix(lineBreak == std::string_view::npos ? text.size() : lineBreak + 1);
            continue;
        }
        parsed.purchases.push_back({.itemCode = code, .purchaseId = std::string(rest.substr(0, length))});
        rest.remove_prefix(std::min(length + 1, rest.size()));
        text = rest;
    }
    return parsed;
}

Parsed parse(std::string_view text) {
    const bool hasFirstLine = text.starts_with(kFirstLine);
    // Whatever befalls the first line, the entries after it still check themselves.
    Parsed parsed = parseEntries(hasFirstLine ? text.substr(kFirstLine.size()) : text);
    parsed.isWhole = parsed.isWhole && hasFirstLine;
    // Entries of the earlier format never check out as entries of this one. One whose first line is damaged is still
    // read from its second.
    if (!parsed.purchases.empty() || hasFirstLine)
        return parsed;
    if (text.starts_with(kEarlierFirstLine))
        return parseEarlier(text.substr(kEarlierFirstLine.size()));
    const std::size_t lineBreak = text.find('\n');
    Parsed earlier =
        parseEarlier(lineBreak == std::string_view::npos ? std::string_view() : text.substr(lineBreak + 1));
    earlier.isWhole = false;
    return earlier;
}

std::string format(const std::vector<StorePurchase>& purchases) {
    std::string text(kFirstLine);
    for (const StorePurchase& purchase : purchases) {
        const std::string body = fmt::format("{} {}", purchase.itemCode, purchase.purchaseId);
        text += fmt::format("{} {:08x} {}\n", body.size(), checksum(body), body);
    }
    return text;
}

} // namespace

std::filesystem::path file() {
    return engine::files::writableDirectory() / kFileName;
}

std::optional<std::vector<StorePurchase>> read() {
    if (engine::files::writableDirectory().empty())
        return std::nullopt;
    const std::optional<std::string> text = engine::files::read(file());
    if (!text)
        return std::nullopt;
    Parsed parsed = parse(*text);
    if (parsed.isWhole)
        return std::move(parsed.purchases);
    const auto aside = engine::files::setAside(file());
    engine::log::error("{} is damaged; it is kept as {}, and its {} whole entries are read", file().string(),
                       aside ? aside->string() : "it was", parsed.purchases.size());
    return std::move(parsed.purchases);
}

bool write(const std::vector<StorePurchase>& purchases) {
    return !engine::files::writableDirectory().empty() && engine::files::writeAtomically(file(), format(purchases));
}

bool remove() {
    return engine::files::writableDirectory().empty() || engine::files::removeDurably(file());
}

} // namespace jolvak::purchase_journal
