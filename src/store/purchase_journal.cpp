#include "store/purchase_journal.h"

#include "engine/files.h"
#include "engine/log.h"

#include <fmt/format.h>

#include <charconv>
#include <string_view>

namespace jolvak::purchase_journal {
namespace {

/// A later format gets its own first line, and this build's stays readable.
constexpr std::string_view kFirstLine = "jolvak pending purchases 1\n";

/// Reads a decimal number and the one space after it.
bool readNumber(std::string_view& text, long long& number) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end == text.data() + text.size() || *end != ' ')
        return false;
    text.remove_prefix(static_cast<std::size_t>(end - text.data()) + 1);
    return true;
}

/// Each purchase is a line "item-code length id": the store's id may hold any byte, a line break too.
std::optional<std::vector<StorePurchase>> parse(std::string_view text) {
    if (!text.starts_with(kFirstLine))
        return std::nullopt;
    text.remove_prefix(kFirstLine.size());
    std::vector<StorePurchase> purchases;
    while (!text.empty()) {
        long long code = 0;
        long long length = 0;
        if (!readNumber(text, code) || !readNumber(text, length) || code < 0 || code > INT32_MAX || length < 0 ||
            static_cast<std::size_t>(length) >= text.size() || text[static_cast<std::size_t>(length)] != '\n')
            return std::nullopt;
        purchases.push_back({.itemCode = static_cast<int>(code),
                             .purchaseId = std::string(text.substr(0, static_cast<std::size_t>(length)))});
        text.remove_prefix(static_cast<std::size_t>(length) + 1);
    }
    return purchases;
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
    if (auto purchases = parse(*text))
        return purchases;
    const auto aside = engine::files::setAside(file());
    engine::log::error("{} is damaged; it is kept as {}", file().string(), aside ? aside->string() : "it was");
    return std::vector<StorePurchase>();
}

bool write(const std::vector<StorePurchase>& purchases) {
    if (engine::files::writableDirectory().empty())
        return false;
    std::string text(kFirstLine);
    for (const StorePurchase& purchase : purchases)
        text += fmt::format("{} {} {}\n", purchase.itemCode, purchase.purchaseId.size(), purchase.purchaseId);
    return engine::files::writeAtomically(file(), text);
}

bool remove() {
    return engine::files::writableDirectory().empty() || engine::files::removeDurably(file());
}

} // namespace jolvak::purchase_journal
