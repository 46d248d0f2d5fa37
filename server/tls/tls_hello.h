// Whether the bytes that a client has sent so far hold its whole TLS hello, looked at before any TLS state is made.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <vector>

namespace server {

/// The most of a hello's records, headers included, that a connection may send before its handshake: several times
/// what any client sends, so that a connection that waits for its turn holds little.
constexpr std::size_t kMaxHelloBytes = 16 * 1024;

enum class HelloState {
    Partial, ///< more may come
    Whole,   ///< the hello has come whole, in records that the TLS library takes as they are
    Refused, ///< larger than `kMaxHelloBytes`, in records that no client sends, or no hello: another record or
             ///< message first, or plain HTTP
};

/// Of the bytes that a client has sent from its first on. A hello may come in as many records as it takes; only a
/// whole one is worth a turn of handshake, so that what the handshake then reads is all there.
HelloState helloIn(std::span<const unsigned char> bytes);

/// Makes room in `hello` for `size` bytes, of which it holds no more than `room`, growing it as a vector does but
/// never past the room: a hello that comes a byte at a time holds no more memory than one that comes whole.
void growHello(std::vector<unsigned char>& hello, std::size_t size, std::size_t room);

/// The same, of bytes that grow as they come: each record is looked at once, so that a hello sent a byte to a record
/// costs the server no more than one sent whole.
class HelloReader {
public:
    /// Of the bytes from the first on, of which those given before are unchanged.
    HelloState read(std::span<const unsigned char> bytes);

private:
    /// A handshake message's type and length come before it.
    static constexpr std::size_t kMessageHeaderBytes = 4;

    /// Where the first record not yet looked at begins.
    std::size_t at = 0;
    /// The handshake message's type and length, as far as they have come, and how much of it has.
    std::array<unsigned char, kMessageHeaderBytes> message{};
    std::size_t carried = 0;
    std::optional<HelloState> settled;
};

} // namespace server
