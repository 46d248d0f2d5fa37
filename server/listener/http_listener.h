// Takes HTTP or HTTPS posts for as long as it lives: the sockets on a few threads, the answers on a small pool.
#pragma once

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace server {

struct Response {
    int status = 200;
    std::string body;
};

/// The PEM files of an HTTPS server: its certificate chain, and the private key.
struct TlsFiles {
    std::filesystem::path certificate;
    std::filesystem::path key;
};

/// How much clients may hold. A connection waits on no thread, so one that stalls costs a socket and a little memory;
/// these bound how many there are and for how long.
struct ListenerLimits {
    /// That many threads wait on the sockets and do the TLS handshakes, which take the most processor time; 0 makes
    /// as many as `handshakeThreads` says. Eight handshakes for each run at once, taken in rotation from the addresses
    /// whose hellos wait for one. Another thread only accepts, taking all that has queued at once, so that the
    /// listener has this many, the handlers and one more: the test rig's, with one, has six.
    std::size_t ioThreads = 0;
    /// That many handlers run at once; the database takes one transaction at a time anyway. Whole requests take them
    /// in rotation among their addresses, as the hellos take the handshakes.
    std::size_t handlerThreads = 4;
    /// Counted for an IPv4 address, or an IPv6 /64. A new connection past it takes the place of the one of its
    /// address's whose handshake is not done that has waited longest without getting anywhere, else of its one not
    /// being answered that has; so a player behind an address that opens more connections than this over and over is
    /// not promised a way in.
    int connectionsPerAddress = 32;
    /// Past this many, a new connection closes one of the addresses that hold the most, each chosen as at its cap: of
    /// those that hold as many, the one that has waited longest without getting anywhere, whether it has said
    /// something or not. One whose handshake has its turn, or that is being answered, its reply included, never gives
    /// way. Never more than the process's limit
    /// of open files leaves room for.
    std::size_t openConnections = 4096;
    /// From the accept to the reply's last byte: the TLS handshake, the whole request, its answer and the reply.
    std::chrono::milliseconds exchangeTime{10000};
};

/// The machine's cores that the accepting thread and the handlers leave, and at least one.
std::size_t handshakeThreads(std::size_t handlerThreads);

/// What the limits count a client's connections under: an IPv4 address as it is (also when mapped into IPv6), and
/// an IPv6 address's /64, which one client often holds whole. Throws `std::invalid_argument` on what is no address.
std::string connectionHolder(const std::string& address);

class HttpListener {
public:
    /// The path comes without its leading slash. It is called on the pool's threads.
    using Handler = std::function<Response(std::string_view path, std::string_view body)>;

    /// Port 0 takes any free one. With `tls`, it speaks HTTPS only. Throws `std::runtime_error` when it cannot listen
    /// or the files do not make a certificate and its key.
    HttpListener(const std::string& address, int port, Handler handler, const std::optional<TlsFiles>& tls = {},
                 const ListenerLimits& limits = {});
    ~HttpListener();
    HttpListener(const HttpListener&) = delete;
    HttpListener& operator=(const HttpListener&) = delete;

    int port() const;
    /// The bound on open connections that is in force: `ListenerLimits::openConnections`, or less where the limit of
    /// open files is lower.
    std::size_t connectionBound() const;

private:
    class Server;
    std::shared_ptr<Server> server;
};

} // namespace server
