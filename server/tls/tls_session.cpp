#include "server/tls/tls_session.h"

#include <fmt/core.h>
#include <openssl/err.h>
#include <openssl/ssl.h>
#include <sys/ioctl.h>
#include <sys/socket.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <climits>
#include <cstring>
#include <stdexcept>

namespace server {
namespace {

std::string lastTlsError() {
    std::array<char, 256> text{};
    ERR_error_string_n(ERR_get_error(), text.data(), text.size());
    return text.data();
}

constexpr const char* kKeyExchanges = "X25519:P-256";

int clampedSize(std::size_t size) {
    return static_cast<int>(std::min<std::size_t>(size, INT_MAX));
}

} // namespace

TlsContext::TlsContext(const TlsFiles& files) : context(SSL_CTX_new(TLS_server_method()), SSL_CTX_free) {
    const auto fail = [](const std::string& what) {
        throw std::runtime_error(fmt::format("{}: {}", what, lastTlsError()));
    };
    SSL_CTX* const native = context.get();
    if (!native || SSL_CTX_set_min_proto_version(native, TLS1_2_VERSION) != 1)
        fail("cannot set up TLS");
    if (SSL_CTX_use_certificate_chain_file(native, files.certificate.c_str()) != 1)
        fail(fmt::format("cannot read the certificate {}", files.certificate.string()));
    if (SSL_CTX_use_PrivateKey_file(native, files.key.c_str(), SSL_FILETYPE_PEM) != 1 ||
        SSL_CTX_check_private_key(native) != 1)
        fail(fmt::format("cannot read the certificate's key {}", files.key.string()));
    // A session that waits gives its record buffers back.
    SSL_CTX_set_mode(native, SSL_MODE_RELEASE_BUFFERS);
    // Each record that is no data ends a read, so that what a client asks besides its request is counted as it comes.
    SSL_CTX_clear_mode(native, SSL_MODE_AUTO_RETRY);
    // Key exchanges of the cheap kinds that every client of TLS 1.2 or later has: one on a costlier curve, which a
    // client may offer first, costs the server many times the processor. A client that offers only those is asked
    // for one of these, and its second hello waits for a turn like the first.
    if (SSL_CTX_set1_groups_list(native, kKeyExchanges) != 1)
        fail("cannot set up TLS");
    // One request needs one handshake.
    SSL_CTX_set_options(native, SSL_OP_NO_RENEGOTIATION);
    SSL_CTX_set_client_hello_cb(native, &TlsSession::onHello, nullptr);
}

TlsSession::TlsSession(const TlsContext& context, int socket, std::vector<unsigned char> hello)
    : socket(socket), hello(std::move(hello)), native(SSL_new(context.native())), bio(BIO_new(bioMethod())) {
    if (!native || !bio) {
        BIO_free(bio);
        SSL_free(native);
        throw std::runtime_error("cannot make a TLS session: " + lastTlsError());
    }
    BIO_set_data(bio, this);
    BIO_set_init(bio, 1);
    // Both ways go through the one, which the session then owns.
    SSL_set_bio(native, bio, bio);
    SSL_set_ex_data(native, sessionIndex(), this);
    SSL_set_msg_callback(native, &TlsSession::onMessage);
    SSL_set_accept_state(native);
}

TlsSession::~TlsSession() {
    SSL_free(native);
}

void TlsSession::grantTurn() {
    helloHasTurn = true;
}

Io TlsSession::handshake() {
    ERR_clear_error();
    const int result = SSL_do_handshake(native);
    // A step that stopped before the hello, to wait for the rest of it, gives the turn back with the step.
    helloHasTurn = false;
    if (result == 1) {
        handshaken = true;
        return Io::Done;
    }
    if (SSL_get_error(native, result) == SSL_ERROR_WANT_CLIENT_HELLO_CB)
        return Io::WantTurn;
    return outcome(result);
}

Moved TlsSession::read(std::span<char> into) {
    // A record that is no data ends OpenSSL's read. It takes one record at a time from the socket, so the reading goes
    // on until the socket has nothing more: what follows such a record may already be there, and the owner's wait
    // only wakes for what comes after.
    for (;;) {
        ERR_clear_error();
        socketDrained = false;
        const int got = SSL_read(native, into.data(), clampedSize(into.size()));
        if (handshakesAfterward > kMostHandshakesAfterward)
            return {Io::Failed};
        if (got > 0)
            return {Io::Done, static_cast<std::size_t>(got)};
        const Io io = outcome(got);
        if (io != Io::WantRead || socketDrained)
            return {io};
    }
}

Moved TlsSession::write(std::span<const char> from) {
    ERR_clear_error();
    const int put = SSL_write(native, from.data(), clampedSize(from.size()));
    if (put > 0)
        return {Io::Done, static_cast<std::size_t>(put)};
    return {outcome(put)};
}

Io TlsSession::shutdown() {
    ERR_clear_error();
    int result = SSL_shutdown(native);
    // The first call says close_notify; the next looks for the client's.
    if (result == 0) {
        ERR_clear_error();
        result = SSL_shutdown(native);
    }
    return result == 1 ? Io::Done : outcome(result);
}

Io TlsSession::outcome(int result) const {
    switch (SSL_get_error(native, result)) {
    case SSL_ERROR_WANT_READ: return Io::WantRead;
    case SSL_ERROR_WANT_WRITE: return Io::WantWrite;
    case SSL_ERROR_ZERO_RETURN: return Io::Ended;
    default: return Io::Failed;
    }
}

bio_method_st* TlsSession::bioMethod() {
    static BIO_METHOD* const method = [] {
        BIO_METHOD* const made = BIO_meth_new(BIO_get_new_index() | BIO_TYPE_SOURCE_SINK, "connection");
        BIO_meth_set_read(made, &TlsSession::readBio);
        BIO_meth_set_write(made, &TlsSession::writeBio);
        BIO_meth_set_ctrl(made, &TlsSession::controlBio);
        return made;
    }();
    return method;
}

int TlsSession::readBio(bio_st* bio, char* into, int size) {
    auto& session = *static_cast<TlsSession*>(BIO_get_data(bio));
    BIO_clear_retry_flags(bio);
    if (size <= 0)
        return 0;
    if (session.awaitsRetriedHello && !session.readRetriedHello()) {
        // Until it is whole, the handshake waits for the socket; one that is refused fails it.
        if (session.awaitsRetriedHello)
            BIO_set_retry_read(bio);
        return -1;
    }
    if (session.helloTaken < session.hello.size()) {
        const std::size_t taken = std::min(static_cast<std::size_t>(size), session.hello.size() - session.helloTaken);
        std::memcpy(into, session.hello.data() + session.helloTaken, taken);
        session.helloTaken += taken;
        // Nothing of the hello is kept once it is taken.
        if (session.helloTaken == session.hello.size()) {
            std::vector<unsigned char>().swap(session.hello);
            session.helloTaken = 0;
        }
        return static_cast<int>(taken);
    }
    const ssize_t got = ::recv(session.socket, into, static_cast<std::size_t>(size), 0);
    if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) {
        session.socketDrained = errno != EINTR;
        BIO_set_retry_read(bio);
    }
    return static_cast<int>(got);
}

bool TlsSession::readRetriedHello() {
    // Nothing may be thrown through the library's own steps: memory that runs out fails the handshake instead.
    try {
        return readMoreOfRetriedHello();
    } catch (const std::exception&) {
        awaitsRetriedHello = false;
        return false;
    }
}

bool TlsSession::readMoreOfRetriedHello() {
    // A client that keeps its handshake readable by middleboxes sends a change of cipher spec first, which is no part
    // of the hello.
    constexpr std::array<unsigned char, 6> kChangeCipherSpec{20, 3, 3, 0, 1, 1};
    constexpr std::size_t kMostBytes = kChangeCipherSpec.size() + kMaxHelloBytes;
    // What came after the first hello is the start of the second.
    hello.erase(hello.begin(), hello.begin() + static_cast<std::ptrdiff_t>(helloTaken));
    helloTaken = 0;
    for (;;) {
        const std::size_t lead = std::min(hello.size(), kChangeCipherSpec.size());
        const bool changesCipher =
            lead > 0 &&
            std::equal(hello.begin(), hello.begin() + static_cast<std::ptrdiff_t>(lead), kChangeCipherSpec.begin());
        // Once the change of cipher spec is whole, or is not there, the hello begins at a place that stays.
        const HelloState state =
            changesCipher && lead < kChangeCipherSpec.size()
                ? HelloState::Partial
                : retriedHello.read(std::span<const unsigned char>(hello).subspan(changesCipher ? lead : 0));
        if (state == HelloState::Whole) {
            awaitsRetriedHello = false;
            return true;
        }
        if (state == HelloState::Refused || hello.size() >= kMostBytes)
            break;
        int ready = 0;
        ioctl(socket, FIONREAD, &ready);
        const std::size_t had = hello.size();
        growHello(hello, had + static_cast<std::size_t>(std::max(ready, 1)), kMostBytes);
        const ssize_t got = ::recv(socket, hello.data() + had, hello.size() - had, 0);
        hello.resize(had + static_cast<std::size_t>(std::max<ssize_t>(got, 0)));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            socketDrained = true;
            return false;
        }
        if (got <= 0)
            break;
    }
    awaitsRetriedHello = false;
    std::vector<unsigned char>().swap(hello);
    return false;
}

int TlsSession::writeBio(bio_st* bio, const char* from, int size) {
    const auto& session = *static_cast<const TlsSession*>(BIO_get_data(bio));
    BIO_clear_retry_flags(bio);
    const ssize_t put = ::send(session.socket, from, static_cast<std::size_t>(std::max(size, 0)), MSG_NOSIGNAL);
    if (put < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR))
        BIO_set_retry_write(bio);
    return static_cast<int>(put);
}

long TlsSession::controlBio(bio_st* /*bio*/, int command, long /*number*/, void* /*pointer*/) {
    // Nothing is buffered, so a flush is done at once.
    return command == BIO_CTRL_FLUSH ? 1 : 0;
}

int TlsSession::onHello(ssl_st* native, int* /*alert*/, void* /*unused*/) {
    auto* const session = static_cast<TlsSession*>(SSL_get_ex_data(native, sessionIndex()));
    if (!session || session->helloHasTurn) {
        if (session)
            session->helloHasTurn = false;
        return SSL_CLIENT_HELLO_SUCCESS;
    }
    // The handshake pauses here until the owner grants a turn and takes the step again.
    return SSL_CLIENT_HELLO_RETRY;
}

void TlsSession::onMessage(int writing, int /*version*/, int contentType, const void* bytes, std::size_t size,
                           ssl_st* native, void* /*unused*/) {
    // A request for another key share is a server hello whose random is this one.
    constexpr std::array<unsigned char, 32> kRetryRandom{
        0xcf, 0x21, 0xad, 0x74, 0xe5, 0x9a, 0x61, 0x11, 0xbe, 0x1d, 0x8c, 0x02, 0x1e, 0x65, 0xb8, 0x91,
        0xc2, 0xa2, 0x11, 0x16, 0x7a, 0xbb, 0x8c, 0x5e, 0x07, 0x9e, 0x09, 0xe2, 0xc8, 0xa8, 0x33, 0x9c};
    // The message's type and length, then the version, come before the random.
    constexpr std::size_t kRandomAt = 6;
    auto* const session = static_cast<TlsSession*>(SSL_get_ex_data(native, sessionIndex()));
    if (!session || contentType != SSL3_RT_HANDSHAKE)
        return;
    if (writing == 0 && session->handshaken)
        ++session->handshakesAfterward;
    const auto* const message = static_cast<const unsigned char*>(bytes);
    if (writing != 0 && size >= kRandomAt + kRetryRandom.size() && message[0] == SSL3_MT_SERVER_HELLO &&
        std::equal(kRetryRandom.begin(), kRetryRandom.end(), message + kRandomAt))
        session->awaitsRetriedHello = true;
}

int TlsSession::sessionIndex() {
    static const int index = SSL_get_ex_new_index(0, nullptr, nullptr, nullptr, nullptr);
    return index;
}

} // namespace server
