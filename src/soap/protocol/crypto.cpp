#include "soap/protocol/crypto.h"

#include <openssl/sha.h>

extern "C" {
#include <b64/cdecode.h>
#include <b64/cencode.h>
}

namespace jolvak::Brisk::CCCrypto {

std::string encodeBase64(std::string_view bytes) {
    // Ample for four digits to three bytes, the line feeds and the padding.
    std::string text(2 * bytes.size() + 8, '\0');
    base64_encodestate state;
    base64_init_encodestate(&state);
    int length = base64_encode_block(bytes.data(), static_cast<int>(bytes.size()), text.data(), &state);
    length += base64_encode_blockend(text.data() + length, &state);
    text.resize(length);
    return text;
}

std::string decodeBase64(std::string_view text) {
    // The decoder touches the byte after the last one that it gives.
    std::string bytes(text.size() + 1, '\0');
    base64_decodestate state;
    base64_init_decodestate(&state);
    bytes.resize(base64_decode_block(text.data(), static_cast<int>(text.size()), bytes.data(), &state));
    return bytes;
}

Sha1Digest sha1(std::string_view first, std::string_view second) {
    const std::string data = std::string(first).append(second);
    Sha1Digest digest{};
    SHA1(reinterpret_cast<const unsigned char*>(data.data()), data.size(), digest.data());
    return digest;
}

} // namespace jolvak::Brisk::CCCrypto
