/*
 * Cuts text into runs of one byte plus the continuation bytes that follow it. Decoding turns each
 * run into one character and the prefix function counts the same runs, so the two agree on length.
 */
#include "engine/internal/utf8.h"

#include <bit>

namespace engine::utf8 {
namespace {

std::size_t firstCharacterBytes(std::string_view text) {
    std::size_t length = 1;
    while (length < text.size() && std::countl_one(static_cast<unsigned char>(text[length])) == 1)
        ++length;
    return length;
}

char32_t decodeOne(std::string_view bytes) {
    const auto lead = static_cast<unsigned char>(bytes[0]);
    const auto announced = static_cast<std::size_t>(std::countl_one(lead));
    if (announced == 0)
        return lead;
    // A stray continuation byte, a lead that announces more than four bytes, or a run shorter or
    // longer than announced.
    if (announced == 1 || announced > 4 || announced != bytes.size())
        return U'?';
    // Keeps the lead's payload bits: E2 82 AC announces 3, so 0xE2 & 0x0F = 2, and six bits from
    // each further byte make U+20AC.
    char32_t character = lead & (0x7fU >> announced);
    for (const char byte : bytes.substr(1))
        character = character << 6 | (byte & 0x3fU);
    return character;
}

} // namespace

std::u32string decode(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) {
        const std::size_t length = firstCharacterBytes(text);
        characters += decodeOne(text.substr(0, length));
        text.remove_prefix(length);
    }
    return characters;
}

std::string_view firstCharacters(std::string_view text, std::size_t count) {
    std::size_t end = 0;
    for (; count > 0 && end < text.size(); --count)
        end += firstCharacterBytes(text.substr(end));
    return text.substr(0, end);
}

} // namespace engine::utf8
