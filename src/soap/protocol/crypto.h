// The codings and digests of the SOAP client.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace jolvak::Brisk::CCCrypto {

/// In lines of 72 characters, each ended by a line feed.
std::string encodeBase64(std::string_view bytes);
/// Skips whatever is not a base64 digit.
std::string decodeBase64(std::string_view text);

/// The protocol has no use for it.
inline void MD5(std::string_view /*data*/) {}

using Sha1Digest = std::array<unsigned char, 20>;
/// Of `first` followed by `second`.
Sha1Digest sha1(std::string_view first, std::string_view second);

} // namespace jolvak::Brisk::CCCrypto
