/*
 * Checks how the server tells from the first bytes of a connection whether a TLS hello is whole,
 * still partial or to be refused. The helpers build records and hello messages byte by byte, and
 * the tests cut, split and join them. `helloIn` looks at all the bytes afresh, while a
 * `HelloReader` keeps its state from one call to the next, and both must agree. The last tests
 * hold the memory and the bytes spent on one hello to a cap.
 */
#include "server/tls/tls_hello.h"

#include <gmock/gmock.h>

#include <vector>

namespace {

using server::HelloState;
using Bytes = std::vector<unsigned char>;

/// A handshake record around `payload`.
Bytes record(const Bytes& payload) {
    // The header is five bytes: type 22 for a handshake, two of version and two of length, high
    // byte first. A payload of 504 bytes gives 0x01 0xf8.
    Bytes bytes{22, 3, 1, static_cast<unsigned char>(payload.size() >> 8),
                static_cast<unsigned char>(payload.size() & 0xff)};
    bytes.insert(bytes.end(), payload.begin(), payload.end());
    return bytes;
}

/// A hello message whose body is `size` bytes.
Bytes helloMessage(std::size_t size, unsigned char type = 1) {
    // The type is followed by the body's length in three bytes, high byte first, so 500 becomes
    // 0x00 0x01 0xf4. The length leaves out these four bytes, so the message is 504 long.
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
    // The cut ignores the message's own structure: 250 bytes go into the first record and 254 into
    // the second, and only the first starts with the message header.
    const Bytes firstHalf(message.begin(), message.begin() + 250), secondHalf(message.begin() + 250, message.end());
    const Bytes inTwo = joined({record(firstHalf), record(secondHalf)});
    // Only the header of a hello whose body is 60,000 bytes.
    const Bytes huge = record({1, 0x00, 0xea, 0x60});
    // Partial means that more bytes could still complete a hello, Refused that none could. So a
    // lone 22 is Partial, while a lone 0x17 is Refused at once.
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
        {"the first byte of a record", {22}, HelloState::Partial},
        // Whatever is no hello is refused before it can take a turn, however little of it has come.
        {"plain HTTP", {'G', 'E', 'T', ' '}, HelloState::Refused},
        {"one byte of a record that is no handshake", {0x17}, HelloState::Refused},
        {"another handshake message", record(helloMessage(8, 2)), HelloState::Refused},
        {"an alert after the first of two records", joined({record(firstHalf), {21, 3, 3, 0, 2, 2, 40}}),
         HelloState::Refused},
        {"a record of no version of TLS", {22, 2, 0, 0, 4}, HelloState::Refused},
        {"a hello of 60 KB, from its first record on", huge, HelloState::Refused},
        {"a record longer than the room", {22, 3, 1, 0x40, 0x00}, HelloState::Refused},
    };
    for (const auto& [what, bytes, state] : cases)
        EXPECT_EQ(server::helloIn(bytes), state) << what;
}

TEST(TlsHello, AReaderOfTheBytesAsTheyComeAgreesAtEveryByteWithALookAtThemAll) {
    const Bytes message = helloMessage(300);
    Bytes byteByByte, empties;
    for (const unsigned char byte : message) {
        // Even the four bytes of the message header come in four records here. The 304 bytes of
        // the message take 304 records of 6 bytes, 1824 in all.
        const Bytes one = record({byte});
        byteByByte.insert(byteByByte.end(), one.begin(), one.end());
    }
    // An empty record adds 5 bytes and no payload, so the bytes reach the cap without a hello ever
    // starting.
    while (empties.size() < server::kMaxHelloBytes) {
        const Bytes empty = record({});
        empties.insert(empties.end(), empty.begin(), empty.end());
    }
    const Bytes firstHalf(message.begin(), message.begin() + 150), secondHalf(message.begin() + 150, message.end());
    const struct {
        const char* what;
        Bytes bytes;
        HelloState last;
    } cases[] = {
        {"a byte to a record", byteByByte, HelloState::Whole},
        {"two records", joined({record(firstHalf), record(secondHalf)}), HelloState::Whole},
        {"an alert after the first record", joined({record(firstHalf), {21, 3, 3, 0, 2, 2, 40}}), HelloState::Refused},
        {"empty records up to the cap", empties, HelloState::Refused},
    };
    for (const auto& [what, bytes, last] : cases) {
        // Each case needs a new reader, for what it remembers belongs to one connection.
        server::HelloReader reader;
        HelloState read = HelloState::Partial;
        for (std::size_t size = 0; size <= bytes.size(); ++size) {
            // The reader is handed all the bytes so far, not just the new one, and the first call
            // has none.
            const std::span<const unsigned char> come(bytes.data(), size);
            read = reader.read(come);
            ASSERT_EQ(read, server::helloIn(come)) << what << ", at byte " << size;
        }
        EXPECT_EQ(read, last) << what;
    }
}

TEST(TlsHello, AHelloThatComesARecordOfOneByteAtATimeHoldsNoMoreThanItsRoom) {
    constexpr std::size_t kRecordOfOneByte = 6;
    for (const std::size_t room : {server::kMaxHelloBytes, server::kMaxHelloBytes + 6}) {
        Bytes hello;
        std::size_t most = 0;
        for (std::size_t size = kRecordOfOneByte; size <= room; size += kRecordOfOneByte) {
            server::growHello(hello, size, room);
            ASSERT_EQ(hello.size(), size);
            // The size alone would not show the memory held, since a vector may reserve more than
            // it uses when it grows.
            most = std::max(most, hello.capacity());
        }
        EXPECT_LE(most, room);
        // Asking for more than the room is no error: the size stops at the room.
        server::growHello(hello, room + 1, room);
        EXPECT_EQ(hello.size(), room) << "past the room";
    }
}

TEST(TlsHello, RecordsTooSmallToEverCarryAHelloAreRefusedAtTheCap) {
    Bytes bytes;
    while (bytes.size() < server::kMaxHelloBytes) {
        const Bytes empty = record({});
        bytes.insert(bytes.end(), empty.begin(), empty.end());
    }
    // Records of 5 bytes may overshoot the cap, so the bytes are cut to exactly its length.
    bytes.resize(server::kMaxHelloBytes);
    EXPECT_EQ(server::helloIn(bytes), HelloState::Refused);
    // Ten empty records are still Partial, so it is the cap that refuses them above and not their
    // being empty.
    EXPECT_EQ(server::helloIn(Bytes(bytes.begin(), bytes.begin() + 50)), HelloState::Partial);
}

} // namespace
