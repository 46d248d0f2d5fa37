// Whole texts through zlib. A failure is logged and gives nothing.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace jolvak::compression {

/// A few kilobytes from outside can inflate to gigabytes, so anything longer than this is refused.
constexpr std::size_t kMaxUnpackedSize = 16 << 20;

std::optional<std::string> pack(std::string_view text, int level);
std::optional<std::string> unpack(std::string_view data);

} // namespace jolvak::compression
