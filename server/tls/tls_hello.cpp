#include "server/tls/tls_hello.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace server {
namespace {

/// A TLS record's type, version and length come before it.
constexpr std::size_t kRecordHeaderBytes = 5;
constexpr unsigned char kHandshakeRecord = 22;
/// Every version of TLS has this first byte, in its records' headers too.
constexpr unsigned char kMajorVersion = 3;
constexpr unsigned char kClientHello = 1;

} // namespace

HelloState helloIn(std::span<const unsigned char> bytes) {
    return HelloReader().read(bytes);
}

void growHello(std::vector<unsigned char>& hello, std::size_t size, std::size_t room) {
    size = std::min(size, room);
    if (size > hello.capacity())
        hello.reserve(std::min(room, std::max(size, 2 * hello.capacity())));
    hello.resize(size);
}

HelloState HelloReader::read(std::span<const unsigned char> bytes) {
    if (settled)
        return *settled;
    if (bytes.empty())
        return HelloState::Partial;
    const auto settle = [&](HelloState state) { return *(settled = state); };
    if (bytes[0] != kHandshakeRecord)
        return settle(HelloState::Refused);
    while (at + kRecordHeaderBytes <= bytes.size()) {
        if (bytes[at] != kHandshakeRecord || bytes[at + 1] != kMajorVersion)
            return settle(HelloState::Refused);
        const auto length = static_cast<std::size_t>(bytes[at + 3] << 8 | bytes[at + 4]);
        const std::size_t end = at + kRecordHeaderBytes + length;
        if (end > kMaxHelloBytes)
            return settle(HelloState::Refused);
        if (end > bytes.size())
            return HelloState::Partial;
        for (std::size_t i = 0; i < length && carried + i < message.size(); ++i)
            message[carried + i] = bytes[at + kRecordHeaderBytes + i];
        carried += length;
        at = end;
        if (carried < message.size())
            continue;
        if (message[0] != kClientHello)
            return settle(HelloState::Refused);
        const std::size_t whole =
            kMessageHeaderBytes + static_cast<std::size_t>(message[1] << 16 | message[2] << 8 | message[3]);
        // Each record adds its header, so a message that could not fit even in one is refused at once.
        if (whole + kRecordHeaderBytes > kMaxHelloBytes)
            return settle(HelloState::Refused);
        if (carried >= whole)
            return settle(HelloState::Whole);
    }
    return bytes.size() >= kMaxHelloBytes ? settle(HelloState::Refused) : HelloState::Partial;
}

} // namespace server
