#include "store/purchase_journal.h"

#include "engine/base/log.h"
#include "engine/platform/files.h"

#include <fmt/format.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstring>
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
    if (checksumOf(body) != sum)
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
        const std::string body = bodyOf(purchase);
        text += fmt::format("{} {:08x} {}\n", body.size(), checksumOf(body), body);
    }
    return text;
}

namespace fs = std::filesystem;

constexpr std::string_view kSetAsidePrefix = ".damaged-";

bool isKeptAsDamaged(const fs::directory_entry& entry) {
    std::error_code ignored;
    return entry.is_regular_file(ignored) &&
           entry.path().filename().string().starts_with(std::string(kFileName) + std::string(kSetAsidePrefix));
}

/// Whether a name that the folder gives to a journal kept as damaged is another name of the journal itself.
bool isKeptAlready(const fs::path& journal) {
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(journal.parent_path(), error)) {
        std::error_code ignored;
        if (isKeptAsDamaged(entry) && fs::equivalent(entry.path(), journal, ignored))
            return true;
    }
    return false;
}

/// One that is there but cannot be opened (another user's, a failing disk) may hold entries that no other file does.
bool isUnreadable(const fs::path& journal, const std::optional<std::string>& text) {
    std::error_code ignored;
    return !text && fs::symlink_status(journal, ignored).type() != fs::file_type::not_found;
}

/// Before a damaged journal is replaced, a whole one holds every entry that it gave; its bytes stay under a name that
/// no start reads, for whoever looks into the damage. One that cannot be read is not replaced: false.
bool keepIfDamaged() {
    const fs::path journal = file();
    const std::optional<std::string> text = engine::files::read(journal);
    if (isUnreadable(journal, text)) {
        engine::log::error("{} cannot be read, and is left as it is", journal.string());
        return false;
    }
    if (!text || text->empty() || parse(*text).isWhole || isKeptAlready(journal))
        return true;
    if (const auto kept = engine::files::keepAside(journal, kReadSuffix))
        engine::log::error("{} is damaged; it is kept as {}, and a whole one replaces it", journal.string(),
                           kept->string());
    else
        engine::log::error("{} is damaged, and cannot be kept beside the whole one that replaces it", journal.string());
    return true;
}

} // namespace

std::filesystem::path file() {
    return engine::files::writableDirectory() / kFileName;
}

std::optional<Contents> readContents() {
    if (engine::files::writableDirectory().empty())
        return std::nullopt;
    const std::optional<std::string> text = engine::files::read(file());
    if (isUnreadable(file(), text)) {
        engine::log::error("{} cannot be read; it stays, and the next start reads it again", file().string());
        return Contents{.isWhole = false};
    }
    if (!text)
        return std::nullopt;
    Parsed parsed = parse(*text);
    if (!parsed.isWhole)
        engine::log::error("{} is damaged; it stays until a whole one holds its {} whole entries", file().string(),
                           parsed.purchases.size());
    return Contents{.purchases = std::move(parsed.purchases), .isWhole = parsed.isWhole};
}

std::optional<std::vector<StorePurchase>> read() {
    std::optional<Contents> contents = readContents();
    if (!contents)
        return std::nullopt;
    return std::move(contents->purchases);
}

bool write(const std::vector<StorePurchase>& purchases) {
    if (engine::files::writableDirectory().empty())
        return false;
    return keepIfDamaged() && engine::files::writeAtomically(file(), format(purchases));
}

bool remove() {
    if (engine::files::writableDirectory().empty())
        return true;
    return keepIfDamaged() && engine::files::removeDurably(file());
}

SetAside readSetAside() {
    SetAside found;
    if (engine::files::writableDirectory().empty())
        return found;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(engine::files::writableDirectory(), error)) {
        if (isKeptAsDamaged(entry) && !entry.path().filename().string().ends_with(kReadSuffix))
            found.files.push_back(entry.path());
    }
    // Oldest first, as their dates run.
    std::ranges::sort(found.files);
    // One that cannot be read now stays for a start that can: it is not retired.
    std::erase_if(found.files, [&](const fs::path& aside) {
        const std::optional<std::string> text = engine::files::read(aside);
        for (StorePurchase& purchase : text ? parse(*text).purchases : std::vector<StorePurchase>()) {
            if (std::ranges::find(found.purchases, purchase.purchaseId, &StorePurchase::purchaseId) ==
                found.purchases.end())
                found.purchases.push_back(std::move(purchase));
        }
        if (!text)
            engine::log::error("{} cannot be read; it stays, and the next start reads it again", aside.string());
        return !text;
    });
    if (!found.files.empty())
        engine::log::error("{} journals set aside as damaged give {} entries; they are read until another file holds "
                           "them",
                           found.files.size(), found.purchases.size());
    return found;
}

void retire(const std::vector<std::filesystem::path>& files) {
    for (const fs::path& aside : files) {
        // Never in place of the bytes of another journal kept under that name.
        fs::path retired = aside.string() + kReadSuffix;
        std::error_code ignored;
        for (int copy = 2; fs::exists(retired, ignored) && !fs::equivalent(aside, retired, ignored) && copy < 100;
             ++copy)
            retired = fmt::format("{}-{}{}", aside.string(), copy, kReadSuffix);
        // One that stays is read again at the next start, and costs nothing more.
        if (!engine::files::renameDurably(aside, retired))
            engine::log::error("{} cannot be renamed yet: {}", aside.string(), std::strerror(errno));
    }
}

} // namespace jolvak::purchase_journal
