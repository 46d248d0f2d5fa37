// Whether the bytes that a client has sent so far hold its whole TLS hello, looked at before any TLS state is made.
#pragma once

#include <cstddef>
#include <span>

namespace server {

/// The most of a hello's records, headers included, that a connection may send before its handshake: several times
/// what any client sends, so that a connection that waits for its turn holds little.
constexpr std::size_t kMaxHelloBytes = 16 * 1024;

enum class HelloState {
    Partial, ///< more may come
    Whole,   ///< the hello has come whole, or something that is no hello, which the handshake then refuses
    Refused, ///< larger than `kMaxHelloBytes`, or in records that no client sends
};

/// Of the bytes that a client has sent from its first on. A hello may come in as many records as it takes.
HelloState helloIn(std::span<const unsigned char> bytes);

} // namespace server
