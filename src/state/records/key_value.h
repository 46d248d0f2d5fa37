// The body texts of messages and content definitions: "{key=value, key=value}".
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace jolvak {

class KeyValueBody {
public:
    /// No more of a body is read.
    static constexpr std::size_t kMaxLength = 1024;

    enum class OpeningBrace { Skipped, DropsPendingPair };

    /// Blanks are dropped wherever they stand. A pair counts once a comma or the closing brace ends it.
    explicit KeyValueBody(std::string_view body, OpeningBrace brace = OpeningBrace::Skipped);

    /// Empty for a missing key.
    std::string text(std::string_view key) const;
    /// 0 for a missing key.
    int number(std::string_view key) const;

    const auto& pairs() const { return values; }

private:
    std::map<std::string, std::string, std::less<>> values;
};

} // namespace jolvak
