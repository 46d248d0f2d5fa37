/*
 * Encrypts and decrypts messages with AES-256-GCM, and makes the random tokens and digests that
 * the server stores. A message is built as nonce, body and tag, then put into URL-safe base64;
 * decryption takes it apart in the same order. The key comes from a file, which is created first
 * if it is missing, or from the random generator.
 */
#include "server/game/cipher.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <openssl/sha.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <stdexcept>

namespace server {
namespace {

constexpr std::size_t kKeySize = 32;
constexpr std::size_t kNonceSize = 12;
constexpr std::size_t kTagSize = 16;

using Context = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

unsigned char* bytes(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

const unsigned char* bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

std::string randomBytes(std::size_t count) {
    std::string result(count, '\0');
    // Any result but 1 means that the buffer may not be random, so it must not become a key, nonce
    // or token.
    if (RAND_bytes(bytes(result), static_cast<int>(count)) != 1)
        throw std::runtime_error("the system gives no random numbers");
    return result;
}

std::string toHex(std::string_view data) {
    return fmt::format("{:02x}", fmt::join(bytes(data), bytes(data) + data.size(), ""));
}

std::string toBase64(std::string_view data) {
    // Base64 writes four characters for every three bytes begun, and EVP_EncodeBlock adds a zero
    // byte: 16 bytes need 24 + 1, and 16 / 3 * 4 + 5 is 25.
    std::string text(data.size() / 3 * 4 + 5, '\0');
    text.resize(EVP_EncodeBlock(bytes(text), bytes(data), static_cast<int>(data.size())));
    std::erase(text, '=');
    std::ranges::replace(text, '+', '-');
    std::ranges::replace(text, '/', '_');
    return text;
}

std::optional<std::string> fromBase64(std::string text) {
    // Taken before the padding is added, because EVP_DecodeBlock counts padding as data: 22
    // characters hold 16 bytes, but decode as 24 characters into 18.
    const std::size_t size = text.size() * 3 / 4;
    std::ranges::replace(text, '-', '+');
    std::ranges::replace(text, '_', '/');
    text.append((4 - text.size() % 4) % 4, '=');
    std::string data(text.size(), '\0');
    if (EVP_DecodeBlock(bytes(data), bytes(text), static_cast<int>(text.size())) < 0)
        return std::nullopt;
    data.resize(size);
    return data;
}

/// Runs the cipher over `text` in place. Encrypting fills `tag`; decrypting checks it.
bool transform(bool encrypting, std::string_view key, std::string_view nonce, std::string& text, std::string& tag) {
    const Context context(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    EVP_CIPHER_CTX* cipher = context.get();
    int size = 0;
    // The order of the steps matters. When decrypting, the tag must be set before the final step,
    // which fails if it does not match; when encrypting, it can be read after that step. GCM keeps
    // the length of the text, so one buffer serves for input and output.
    return cipher && EVP_CipherInit_ex(cipher, EVP_aes_256_gcm(), nullptr, bytes(key), bytes(nonce), encrypting) == 1 &&
           EVP_CipherUpdate(cipher, bytes(text), &size, bytes(text), static_cast<int>(text.size())) == 1 &&
           (encrypting || EVP_CIPHER_CTX_ctrl(cipher, EVP_CTRL_GCM_SET_TAG, kTagSize, tag.data()) == 1) &&
           EVP_CipherFinal_ex(cipher, bytes(text) + size, &size) == 1 &&
           (!encrypting || EVP_CIPHER_CTX_ctrl(cipher, EVP_CTRL_GCM_GET_TAG, kTagSize, tag.data()) == 1);
}

void createKeyFileIfMissing(const std::filesystem::path& file) {
    const std::string line = toHex(randomBytes(kKeySize)) + '\n';
    // O_EXCL makes this fail when the file exists, so a key in use is not overwritten. Other
    // failures also return quietly, and show when the caller reads the file.
    const int descriptor = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (descriptor < 0)
        return;
    // A key that was not wholly written and synced is removed, so that a later start does not find
    // part of one.
    if (::write(descriptor, line.data(), line.size()) != std::ssize(line) || ::fsync(descriptor) != 0)
        ::unlink(file.c_str());
    ::close(descriptor);
}

} // namespace

Cipher Cipher::fromKeyFile(const std::filesystem::path& file) {
    createKeyFileIfMissing(file);
    std::string hex;
    std::ifstream(file) >> hex;
    std::string key(kKeySize, '\0');
    // The length is checked first, so the decoded digits fill the 32 bytes exactly.
    if (hex.size() != 2 * kKeySize || OPENSSL_hexstr2buf_ex(bytes(key), key.size(), nullptr, hex.c_str(), '\0') != 1)
        throw std::runtime_error(fmt::format("cannot read a key of 64 hexadecimal digits from {}", file.string()));
    return Cipher(key);
}

Cipher Cipher::withRandomKey() {
    return Cipher(randomBytes(kKeySize));
}

std::string Cipher::encrypt(std::string_view text) const {
    // GCM needs a different nonce for every message under the same key, so each call draws a new
    // one.
    const std::string nonce = randomBytes(kNonceSize);
    std::string body(text);
    std::string tag(kTagSize, '\0');
    if (!transform(true, key, nonce, body, tag))
        throw std::runtime_error("the cipher failed");
    return toBase64(nonce + body + tag);
}

std::optional<std::string> Cipher::decrypt(std::string_view message) const {
    const std::optional<std::string> data = fromBase64(std::string(message));
    // Without this check the length of the body below would wrap around. Exactly 28 bytes is
    // allowed and means an empty body.
    if (!data || data->size() < kNonceSize + kTagSize)
        return std::nullopt;
    std::string body = data->substr(kNonceSize, data->size() - kNonceSize - kTagSize);
    std::string tag = data->substr(data->size() - kTagSize);
    // The body has been overwritten even when the tag does not match, so it is returned only after
    // success.
    if (!transform(false, key, data->substr(0, kNonceSize), body, tag))
        return std::nullopt;
    return body;
}

std::string randomToken() {
    return toHex(randomBytes(16));
}

std::string digest(std::string_view text) {
    std::string hash(SHA256_DIGEST_LENGTH, '\0');
    SHA256(bytes(text), text.size(), bytes(hash));
    return toHex(hash);
}

} // namespace server
