// The cipher of the traffic between game and server, and the other secrets that the server makes.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace server {

/// AES-256-GCM. A message is nonce, cipher text and tag in unpadded URL-safe base64, so a form needs no escaping.
class Cipher {
public:
    /// The file holds the key in hexadecimal. A missing one is made, readable by its owner only.
    /// Throws `std::runtime_error` when there is no usable key.
    static Cipher fromKeyFile(const std::filesystem::path& file);
    static Cipher withRandomKey();

    std::string encrypt(std::string_view text) const;

    /// Empty unless the message was made with this key and is unchanged.
    std::optional<std::string> decrypt(std::string_view message) const;

private:
    explicit Cipher(std::string keyBytes) : key(std::move(keyBytes)) {}

    std::string key;
};

/// 128 random bits in hexadecimal.
std::string randomToken();

/// SHA-256 in hexadecimal.
std::string digest(std::string_view text);

} // namespace server
