/*
 * Carries bytes over one accepted socket, plain or with TLS, without letting a wait pass its
 * deadline. The socket does not block: retry makes an attempt and, when it would block, lets await
 * poll until the socket is ready, time is up or the server stops. Reads and the handshake share
 * one deadline set at construction, while each write gets a fresh one. With TLS, open must succeed
 * before anything is read or written.
 */
#include "server/http_connection.h"

#include <fcntl.h>
#include <netdb.h>
#include <openssl/err.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>

namespace server {
namespace {

// The longest single poll, and so about the longest that a waiting connection takes to notice the
// stop flag.
constexpr auto kStopCheck = std::chrono::milliseconds(100);

} // namespace

// Takes over the socket, which the destructor closes. A null context means a plain connection.
HttpConnection::HttpConnection(socket_t socket, SSL_CTX* tlsContext, Clock::time_point readBy, Clock::duration patience,
                               const std::atomic<bool>& stop)
    : fd(socket), tls(tlsContext ? SSL_new(tlsContext) : nullptr, SSL_free), readDeadline(readBy),
      writePatience(patience), stopping(stop) {
    // Every wait is a poll of our own, so that no single call can outlast a deadline.
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
}

HttpConnection::~HttpConnection() {
    // A closing message can be sent only once the handshake is complete.
    if (tls && SSL_is_init_finished(tls.get()))
        SSL_shutdown(tls.get()); // one attempt; the peer's answer is not awaited
    // Freed while the descriptor that it uses is still open.
    tls.reset();
    ::shutdown(fd, SHUT_RDWR);
    ::close(fd);
}

bool HttpConnection::open() {
    if (!tls)
        return true;
    if (SSL_set_fd(tls.get(), fd) != 1)
        return false;
    SSL_set_accept_state(tls.get());
    return retry(Want::Read, readDeadline, [&] { return SSL_do_handshake(tls.get()); }) > 0;
}

bool HttpConnection::is_readable() const {
    // Bytes already received come first: poll sees neither those in the buffer nor those that TLS
    // has decrypted, and would wait for more.
    return start < end || (tls && SSL_pending(tls.get()) > 0) || await(Want::Read, readDeadline);
}

bool HttpConnection::is_writable() const {
    return await(Want::Write, Clock::now() + writePatience);
}

ssize_t HttpConnection::read(char* bytes, std::size_t size) {
    // The socket is read again only when the buffer is used up. If 500 bytes arrive and 200 are
    // asked for, the next call gets its bytes from the other 300.
    if (start == end) {
        const ssize_t received = retry(Want::Read, readDeadline, [&]() -> ssize_t {
            if (tls)
                return SSL_read(tls.get(), buffer.data(), static_cast<int>(buffer.size()));
            return ::recv(fd, buffer.data(), buffer.size(), 0);
        });
        // 0 is the peer's end and -1 an error, a timeout or a stop; the buffer stays empty.
        if (received <= 0)
            return received;
        start = 0;
        end = static_cast<std::size_t>(received);
    }
    const std::size_t count = std::min(size, end - start);
    std::memcpy(bytes, buffer.data() + start, count);
    start += count;
    return static_cast<ssize_t>(count);
}

ssize_t HttpConnection::write(const char* bytes, std::size_t size) {
    // May send fewer bytes than asked, and the count returned tells how many. A retry repeats the
    // same bytes and size, as SSL_write requires.
    return retry(Want::Write, Clock::now() + writePatience, [&]() -> ssize_t {
        if (tls)
            return SSL_write(tls.get(), bytes, static_cast<int>(size));
        // Without the flag, writing to a connection that the peer has closed would raise SIGPIPE
        // and by default end the process.
        return ::send(fd, bytes, size, MSG_NOSIGNAL);
    });
}

void HttpConnection::get_remote_ip_and_port(std::string& ip, int& port) const {
    std::tie(ip, port) = addressOf(fd, true);
}

void HttpConnection::get_local_ip_and_port(std::string& ip, int& port) const {
    std::tie(ip, port) = addressOf(fd, false);
}

bool HttpConnection::await(Want want, Clock::time_point deadline) const {
    pollfd watched{.fd = fd, .events = static_cast<short>(want == Want::Read ? POLLIN : POLLOUT), .revents = 0};
    while (!stopping) {
        // Rounded up, so that a last 0.4 ms becomes a poll of 1 ms instead of an early timeout.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0)
            return false;
        // With 250 ms left, the polls last up to 100, 100 and 50 ms, with the stop flag read
        // before each.
        const int ready = ::poll(&watched, 1, static_cast<int>(std::min(left, kStopCheck).count()));
        if (ready > 0)
            return true; // an error or a hang-up too: the next call reports it
        if (ready < 0 && errno != EINTR)
            return false;
    }
    return false;
}

ssize_t HttpConnection::retry(Want direction, Clock::time_point deadline, const std::function<ssize_t()>& attempt) {
    for (;;) {
        // SSL_get_error also looks at the thread's error queue, where an older error would be
        // taken for this attempt's.
        ERR_clear_error();
        const ssize_t result = attempt();
        if (result > 0)
            return result;
        std::optional<Want> blocked;
        if (!tls && result < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR))
            blocked = direction;
        if (tls) {
            const int error = SSL_get_error(tls.get(), static_cast<int>(result));
            // TLS may need to read in order to write, or the reverse, so the wait follows what it
            // asks for, not the caller's direction.
            if (error == SSL_ERROR_WANT_READ || error == SSL_ERROR_WANT_WRITE)
                blocked = error == SSL_ERROR_WANT_READ ? Want::Read : Want::Write;
        }
        if (!blocked)
            return result == 0 ? 0 : -1;
        if (!await(*blocked, deadline))
            return -1;
    }
}

std::pair<std::string, int> addressOf(socket_t socket, bool remote) {
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    const int found = remote ? getpeername(socket, generic, &length) : getsockname(socket, generic, &length);
    std::array<char, NI_MAXHOST> host{};
    std::array<char, NI_MAXSERV> service{};
    // Numeric forms avoid a name lookup, which could block. On failure the result is an empty
    // address and port 0.
    if (found != 0 || getnameinfo(generic, length, host.data(), host.size(), service.data(), service.size(),
                                  NI_NUMERICHOST | NI_NUMERICSERV) != 0)
        return {};
    return {host.data(), std::atoi(service.data())};
}

} // namespace server
