#include "server/tls/tls_hello.h"

#include <gmock/gmock.h>

#include <vector>

namespace {

using server::HelloState;
using Bytes = std::vector<unsigned char>;

/// A handshake record around `payload`.
Bytes record(const Bytes& payload) {
    Bytes bytes{22, 3, 1, static_cast<unsigned char>(payload.size() >> 8),
                static_cast<unsigned char>(payload.size() & 0xff)};
    bytes.insert(bytes.end(), payload.begin(), payload.end());
    return bytes;
}

/// A hello message whose body is `size` bytes.
Bytes helloMessage(std::size_t size, unsigned char type = 1) {
    Bytes bytes{type, static_cast<unsigned char>(size >> 16), static_cast<unsigned char>(size >> 8 & 0xff),
                static_cast<unsigned char>(size & 0xff)};
    bytes.resize(bytes.size() + size, 0x2a);
    return bytes;
}

Bytes joined(std::initializer_list<Bytes> parts) {
    Bytes bytes;
    for (const Bytes& part : parts)
        bytes.insert(bytes.end(), part.begin(), part.end());
    return bytes;
}

TEST(TlsHello, AHelloIsWholeOnceEveryRecordThatCarriesItHasCome) {
    const Bytes message = helloMessage(500);
    const Bytes whole = record(message);
    const Bytes firstHalf(message.begin(), message.begin() + 250), secondHalf(message.begin() + 250, message.end());
    const Bytes inTwo = joined({record(firstHalf), record(secondHalf)});
    // Only the header of a hello whose body is 60,000 bytes.
    const Bytes huge = record({1, 0x00, 0xea, 0x60});
    const struct {
        const char* what;
        Bytes bytes;
        HelloState state;
    } cases[] = {
        {"nothing yet", {}, HelloState::Partial},
        {"one record whole", whole, HelloState::Whole},
        {"one record in part", Bytes(whole.begin(), whole.end() - 1), HelloState::Partial},
        {"the first of two records", record(firstHalf), HelloState::Partial},
        {"two records", inTwo, HelloState::Whole},
        {"the header of the second record only", Bytes(inTwo.begin(), inTwo.begin() + 5 + 250 + 5),
         HelloState::Partial},
        {"a record that holds only the start of a hello", record(Bytes(message.begin(), message.begin() + 4)),
         HelloState::Partial},
        {"no TLS at all", {'G', 'E', 'T', ' ', '/'}, HelloState::Whole},
        {"another handshake message", record(helloMessage(8, 2)), HelloState::Whole},
        {"a hello of 60 KB, from its first record on", huge, HelloState::Refused},
        {"a record longer than the room", {22, 3, 1, 0x40, 0x00}, HelloState::Refused},
    };
    for (const auto& [what, bytes, state] : cases)
        EXPECT_EQ(server::helloIn(bytes), state) << what;
}

TEST(TlsHello, RecordsTooSmallToEverCarryAHelloAreRefusedAtTheCap) {
    Bytes bytes;
    while (bytes.size() < server::kMaxHelloBytes) {
        const Bytes empty = record({});
        bytes.insert(bytes.end(), empty.begin(), empty.end());
    }
    bytes.resize(server::kMaxHelloBytes);
    EXPECT_EQ(server::helloIn(bytes), HelloState::Refused);
    EXPECT_EQ(server::helloIn(Bytes(bytes.begin(), bytes.begin() + 50)), HelloState::Partial);
}

} // namespace
