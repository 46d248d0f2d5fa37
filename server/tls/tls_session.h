// The server's side of TLS over a non-blocking socket that its owner waits on, with no buffers of its own: OpenSSL's
// are given back whenever the session waits.
#pragma once

#include "server/listener/http_listener.h"
#include "server/tls/tls_hello.h"

#include <cstddef>
#include <memory>
#include <span>
#include <vector>

struct ssl_st;
struct ssl_ctx_st;
struct bio_st;
struct bio_method_st;

namespace server {

/// The certificate and its key, and what every session of the server follows.
class TlsContext {
public:
    /// Throws `std::runtime_error` when the files do not make a certificate and its key.
    explicit TlsContext(const TlsFiles& files);

    ssl_ctx_st* native() const { return context.get(); }

private:
    std::unique_ptr<ssl_ctx_st, void (*)(ssl_ctx_st*)> context;
};

/// What a step of the session came to.
enum class Io {
    Done,
    WantRead,  ///< once the socket can be read, the step is taken again
    WantWrite, ///< once it can be written
    WantTurn,  ///< a hello that came again after the server asked for another key share waits for a turn
    Ended,     ///< the client has closed
    Failed,
};

struct Moved {
    Io io = Io::Failed;
    std::size_t bytes = 0;
};

/// Once its handshake is done, a client may ask the server for no more than this many handshake messages, such as key
/// updates: what a client sends to carry one request never needs any.
constexpr int kMostHandshakesAfterward = 4;

/// Its steps are taken on one thread at a time. The handshake of each hello that the client sends runs once the owner
/// has given it a turn, which lasts one step: a step that waits for the client has given it back.
class TlsSession {
public:
    /// `hello` is what has been read from the socket already, which the session takes before the socket's own.
    TlsSession(const TlsContext& context, int socket, std::vector<unsigned char> hello);
    ~TlsSession();
    TlsSession(const TlsSession&) = delete;
    TlsSession& operator=(const TlsSession&) = delete;

    /// The next step of the handshake has a turn, which a hello that it reaches takes.
    void grantTurn();

    Io handshake();
    Moved read(std::span<char> into);
    Moved write(std::span<const char> from);
    /// Says close_notify, and waits for the client's.
    Io shutdown();

private:
    friend class TlsContext;

    /// Reads the hello first, then the socket; a write to a client that has gone raises no signal.
    static bio_method_st* bioMethod();
    static int readBio(bio_st* bio, char* into, int size);
    /// Reads what the socket has into the hello, as the owner read the first; false until the second is whole.
    bool readRetriedHello();
    bool readMoreOfRetriedHello();
    static int writeBio(bio_st* bio, const char* from, int size);
    static long controlBio(bio_st* bio, int command, long number, void* pointer);
    static int onHello(ssl_st* native, int* alert, void* unused);
    static void onMessage(int writing, int version, int contentType, const void* bytes, std::size_t size,
                          ssl_st* native, void* unused);
    static int sessionIndex();
    Io outcome(int result) const;

    int socket;
    std::vector<unsigned char> hello;
    std::size_t helloTaken = 0;
    ssl_st* native = nullptr;
    bio_st* bio = nullptr;
    bool helloHasTurn = false;
    /// The server has asked for another key share: the second hello is read whole, and no larger than the first
    /// may be, before the handshake sees it.
    bool awaitsRetriedHello = false;
    HelloReader retriedHello;
    bool handshaken = false;
    int handshakesAfterward = 0;
    /// Whether the last read of the socket found nothing there.
    bool socketDrained = false;
};

} // namespace server
