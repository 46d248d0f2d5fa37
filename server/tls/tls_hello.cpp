#include "server/tls/tls_hello.h"

#include <array>
#include <cstdint>

namespace server {
namespace {

/// A TLS record's type, version and length come before it.
constexpr std::size_t kRecordHeaderBytes = 5;
constexpr unsigned char kHandshakeRecord = 22;
/// A handshake message's type and length come before it.
constexpr std::size_t kMessageHeaderBytes = 4;
constexpr unsigned char kClientHello = 1;

} // namespace

HelloState helloIn(std::span<const unsigned char> bytes) {
    if (bytes.empty())
        return HelloState::Partial;
    if (bytes[0] != kHandshakeRecord)
        return HelloState::Whole;
    std::array<unsigned char, kMessageHeaderBytes> message{};
    std::size_t carried = 0;
    for (std::size_t at = 0; at + kRecordHeaderBytes <= bytes.size();) {
        if (bytes[at] != kHandshakeRecord)
            return HelloState::Whole;
        const auto length = static_cast<std::size_t>(bytes[at + 3] << 8 | bytes[at + 4]);
        const std::size_t end = at + kRecordHeaderBytes + length;
        if (end > kMaxHelloBytes)
            return HelloState::Refused;
        if (end > bytes.size())
            return HelloState::Partial;
        for (std::size_t i = 0; i < length && carried + i < message.size(); ++i)
            message[carried + i] = bytes[at + kRecordHeaderBytes + i];
        carried += length;
        at = end;
        if (carried < message.size())
            continue;
        if (message[0] != kClientHello)
            return HelloState::Whole;
        const std::size_t whole =
            kMessageHeaderBytes + static_cast<std::size_t>(message[1] << 16 | message[2] << 8 | message[3]);
        // Each record adds its header, so a message that could not fit even in one is refused at once.
        if (whole + kRecordHeaderBytes > kMaxHelloBytes)
            return HelloState::Refused;
        if (carried >= whole)
            return HelloState::Whole;
    }
    return bytes.size() >= kMaxHelloBytes ? HelloState::Refused : HelloState::Partial;
}

} // namespace server
