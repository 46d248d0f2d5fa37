#include "server/http_listener.h"

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/ssl/context.hpp>
#include <boost/asio/ssl/stream.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/strand.hpp>
#include <boost/asio/thread_pool.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/http/string_body.hpp>
#include <boost/beast/http/write.hpp>
#include <fmt/core.h>
#include <openssl/err.h>
#include <sys/resource.h>
#include <sys/socket.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <deque>
#include <future>
#include <list>
#include <map>
#include <mutex>
#include <set>
#include <thread>
#include <tuple>

namespace server {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;
using boost::system::error_code;
using Clock = std::chrono::steady_clock;

enum HttpStatus { BadRequest = 400, NotFound = 404, PayloadTooLarge = 413, HeaderTooLarge = 431, InternalError = 500 };

constexpr std::size_t kMaxBodyBytes = 8192;
constexpr std::uint32_t kMaxHeaderBytes = 8192;
constexpr std::size_t kMaxPathBytes = 64;
/// What the process opens besides its connections: the database and its journal, the listening socket, the logs.
constexpr rlim_t kFilesKeptFree = 64;
/// After running out of files, the accept waits this long for the eviction to free one.
constexpr auto kAcceptPause = std::chrono::milliseconds(50);
/// Handshakes under way at once for each thread that does them.
constexpr std::size_t kTurnsPerThread = 8;
/// Of an IPv6 address, what one client is given: its /64.
constexpr std::size_t kPrefixBytes = 8;
/// A TLS record's type, version and length come before it.
constexpr std::size_t kRecordHeaderBytes = 5;
constexpr unsigned char kHandshakeRecord = 22;
/// A handshake message's type and length come before it.
constexpr std::size_t kMessageHeaderBytes = 4;
constexpr unsigned char kClientHello = 1;
/// The most of a hello's records that is waited for: far more than any client sends, as much as one record may say.
constexpr std::size_t kMaxHelloBytes = kRecordHeaderBytes + 0xffff;

std::string lastTlsError() {
    std::array<char, 256> text{};
    ERR_error_string_n(ERR_get_error(), text.data(), text.size());
    return text.data();
}

asio::ssl::context makeTlsContext(const TlsFiles& files) {
    asio::ssl::context context(asio::ssl::context::tls_server);
    SSL_CTX* native = context.native_handle();
    const auto fail = [](const std::string& what) {
        throw std::runtime_error(fmt::format("{}: {}", what, lastTlsError()));
    };
    if (SSL_CTX_set_min_proto_version(native, TLS1_2_VERSION) != 1)
        fail("cannot set up TLS");
    if (SSL_CTX_use_certificate_chain_file(native, files.certificate.c_str()) != 1)
        fail(fmt::format("cannot read the certificate {}", files.certificate.string()));
    if (SSL_CTX_use_PrivateKey_file(native, files.key.c_str(), SSL_FILETYPE_PEM) != 1 ||
        SSL_CTX_check_private_key(native) != 1)
        fail(fmt::format("cannot read the certificate's key {}", files.key.string()));
    // A connection that waits gives its record buffers back.
    SSL_CTX_set_mode(native, SSL_MODE_RELEASE_BUFFERS);
    return context;
}

/// As many connections as the limit of open files leaves room for, and no more than asked.
std::size_t connectionRoom(std::size_t wanted) {
    rlimit files{};
    if (getrlimit(RLIMIT_NOFILE, &files) != 0 || files.rlim_cur == RLIM_INFINITY)
        return wanted;
    const rlim_t room = files.rlim_cur > 2 * kFilesKeptFree ? files.rlim_cur - kFilesKeptFree : files.rlim_cur / 2;
    return std::min<std::size_t>(wanted, room);
}

/// The target's path with its escapes undone and without the query, or nothing when it is not one of the game's.
std::optional<std::string> gamePath(std::string_view target) {
    target = target.substr(0, target.find('?'));
    if (!target.starts_with('/'))
        return std::nullopt;
    std::string path;
    for (std::size_t at = 1; at < target.size(); ++at) {
        const auto hex = [&](std::size_t i) { return std::isxdigit(static_cast<unsigned char>(target[i])) != 0; };
        if (target[at] == '%' && at + 2 < target.size() && hex(at + 1) && hex(at + 2)) {
            path += static_cast<char>(std::stoi(std::string(target.substr(at + 1, 2)), nullptr, 16));
            at += 2;
        } else {
            path += target[at];
        }
    }
    if (path.empty() || path.size() > kMaxPathBytes || path.find_first_of("\r\n") != std::string::npos)
        return std::nullopt;
    return path;
}

/// A request that cannot be read as HTTP, unlike one that the client has broken off.
bool isMalformed(const error_code& error) {
    return error.category() == http::make_error_code(http::error::bad_target).category() &&
           error != http::error::end_of_stream && error != http::error::partial_message;
}

bool isOutOfFiles(const error_code& error) {
    return error.category() == boost::system::system_category() &&
           (error.value() == EMFILE || error.value() == ENFILE || error.value() == ENOBUFS || error.value() == ENOMEM);
}

asio::ip::address holderOf(const asio::ip::address& address) {
    if (address.is_v4())
        return address;
    const asio::ip::address_v6 v6 = address.to_v6();
    if (v6.is_v4_mapped())
        return asio::ip::make_address_v4(asio::ip::v4_mapped, v6);
    asio::ip::address_v6::bytes_type bytes = v6.to_bytes();
    std::fill(bytes.begin() + kPrefixBytes, bytes.end(), 0);
    return asio::ip::address_v6(bytes);
}

enum class Hello { Partial, Whole, Gone };

/// Whether the client's hello has come whole: every record that carries it, up to the last byte of its message, looked
/// at without taking it. A hello taken in part would hold a turn while the client waits; what is no TLS hello goes on
/// to the handshake, which refuses it.
Hello helloOn(int socket) {
    std::array<unsigned char, kMaxHelloBytes> bytes{};
    const ssize_t got = ::recv(socket, bytes.data(), bytes.size(), MSG_PEEK | MSG_DONTWAIT);
    if (got == 0 || (got < 0 && errno != EAGAIN && errno != EWOULDBLOCK))
        return Hello::Gone;
    if (got < 0)
        return Hello::Partial;
    const auto have = static_cast<std::size_t>(got);
    if (bytes[0] != kHandshakeRecord)
        return Hello::Whole;
    std::array<unsigned char, kMessageHeaderBytes> message{};
    std::size_t carried = 0;
    for (std::size_t at = 0; at + kRecordHeaderBytes <= have;) {
        if (bytes[at] != kHandshakeRecord)
            return Hello::Whole;
        const auto length = static_cast<std::size_t>(bytes[at + 3] << 8 | bytes[at + 4]);
        const std::size_t end = at + kRecordHeaderBytes + length;
        if (end > bytes.size())
            return Hello::Gone;
        if (end > have)
            return Hello::Partial;
        for (std::size_t i = 0; i < length && carried + i < message.size(); ++i)
            message[carried + i] = bytes[at + kRecordHeaderBytes + i];
        carried += length;
        at = end;
        if (carried >= message.size()) {
            if (message[0] != kClientHello)
                return Hello::Whole;
            const std::size_t whole =
                kMessageHeaderBytes + static_cast<std::size_t>(message[1] << 16 | message[2] << 8 | message[3]);
            if (carried >= whole)
                return Hello::Whole;
        }
    }
    // A hello in records too many or too small for the room that it is given is none that a client sends.
    return have == bytes.size() ? Hello::Gone : Hello::Partial;
}

} // namespace

std::string connectionHolder(const std::string& address) {
    error_code error;
    const asio::ip::address parsed = asio::ip::make_address(address, error);
    if (error)
        throw std::invalid_argument(fmt::format("{} is no address", address));
    return holderOf(parsed).to_string();
}

class HttpListener::Server {
public:
    class Connection;

    Server(Handler answer, const std::optional<TlsFiles>& tls, const ListenerLimits& limits)
        : handler(std::move(answer)), tlsContext(tls ? std::optional(makeTlsContext(*tls)) : std::nullopt),
          bounds(limits), bound(connectionRoom(limits.openConnections)), handlers(limits.handlerThreads) {}

    void listen(const std::string& address, int port);
    void start();
    void stop();

    int port() const { return boundPort; }
    std::size_t connectionBound() const { return bound; }

private:
    using Holder = asio::ip::address;
    /// A connection takes itself out under the registry's lock before it is gone, so that under the lock its entry
    /// can be read; a strong hold on it taken there is let go only after the lock.
    using Entries = std::list<Connection*>;

    /// The connections of one holder, oldest first, and those of its hellos that wait for a handshake.
    struct Holding {
        Entries open;
        std::deque<std::shared_ptr<Connection>> waiting;
        /// Where it stands among those that wait, among those that wait as many: when it last came or was served.
        std::uint64_t turnSince = 0;
    };

    void accept();
    void admit(tcp::socket socket);
    void leave(Connection& connection);
    void awaitTurn(const std::shared_ptr<Connection>& connection);
    void endTurn(Connection& connection);
    void awaitDeadline();
    void closeLate();
    /// Each on its own strand, after the registry has let it go.
    static void closeAll(const std::vector<std::shared_ptr<Connection>>& closing);

    // Under the registry's lock.
    bool makeRoom(const Holder& holder, std::shared_ptr<Connection>& displaced);
    std::shared_ptr<Connection> firstToGoOfTheHeaviest(const Holder* newcomer, std::size_t newcomerHolds);
    /// Its oldest that has said nothing, else its oldest that is not being answered.
    static std::shared_ptr<Connection> firstToGo(const Holding& holding);
    void enter(const std::shared_ptr<Connection>& connection);
    void forget(Connection& connection);
    void resize(const Holder& holder, std::size_t from, std::size_t to);
    void grantTurn(const std::shared_ptr<Connection>& connection);
    void passTurns();
    /// After the number of its hellos that wait has changed from `waited`.
    void reorder(const Holder& holder, const Holding& holding, std::size_t waited);

    const Handler handler;
    std::optional<asio::ssl::context> tlsContext;
    const ListenerLimits bounds;
    const std::size_t bound;
    const std::size_t threads = std::max<std::size_t>(bounds.ioThreads, 1);
    /// Handshakes under way at once: a few more than threads, so that none waits while a turn passes to the next.
    const std::size_t turns = threads * kTurnsPerThread;

    asio::io_context io{static_cast<int>(threads)};
    asio::executor_work_guard<asio::io_context::executor_type> work = asio::make_work_guard(io);
    // The acceptor and the timers have a thread of their own, so that no handshake can hold up an accept.
    asio::io_context control{1};
    asio::executor_work_guard<asio::io_context::executor_type> controlWork = asio::make_work_guard(control);
    tcp::acceptor acceptor{control};
    asio::steady_timer pause{control};
    asio::steady_timer deadlines{control};
    bool awaitsDeadline = false;
    bool stopping = false;
    asio::thread_pool handlers;
    std::vector<std::thread> ioThreads;
    std::thread controlThread;
    int boundPort = 0;

    // As every connection has the same time from its accept, the oldest is also the first whose time is up.
    std::mutex registry;
    Entries open;
    std::map<Holder, Holding> holdings;
    /// The holders by how many they hold, the most first.
    std::set<std::pair<std::size_t, Holder>, std::greater<>> bySize;
    /// Whose hello is next for a handshake: of the holders that wait, the one with the fewest waiting, so that those
    /// who send the most hellos wait first; among as many, the one that has waited longest.
    std::set<std::tuple<std::size_t, std::uint64_t, Holder>> turnOrder;
    std::uint64_t turnClock = 0;
    std::size_t turnsTaken = 0;
};

/// One request and its reply. It waits on no thread: only for the socket, or for its turn on the pool. Its socket is
/// touched only on its strand.
class HttpListener::Server::Connection : public std::enable_shared_from_this<Connection> {
public:
    Connection(Server& owner, tcp::socket accepted, asio::ip::address from)
        : holder(holderOf(from)), deadline(Clock::now() + owner.bounds.exchangeTime), server(owner),
          socket(std::move(accepted)) {}
    ~Connection() { leave(); }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    /// Nothing is read, nor any TLS state made, before the client says something; no handshake begins before the
    /// client's whole hello is there.
    void start() {
        socket.async_wait(tcp::socket::wait_read, [self = shared_from_this()](const error_code& error) {
            if (error || self->closed)
                return;
            self->heard = true;
            if (!self->server.tlsContext)
                return self->read(self->socket);
            self->lookAtHello();
        });
    }

    /// On its strand, at once, whatever it was doing; a handler that runs goes on, and its answer is dropped.
    void close() {
        if (!closed.exchange(true)) {
            error_code ignored;
            socket.shutdown(tcp::socket::shutdown_both, ignored);
            socket.close(ignored);
        }
        leave();
    }

    /// Gives its place in the registry back; from any thread.
    void leave() { server.leave(*this); }

    void startOnItsStrand() {
        asio::post(socket.get_executor(), [self = shared_from_this()] { self->start(); });
    }

    /// From any thread.
    void closeOnItsStrand() {
        asio::post(socket.get_executor(), [self = shared_from_this()] { self->close(); });
    }

    /// From any thread, once its turn has come.
    void handshakeOnItsStrand() {
        asio::post(socket.get_executor(), [self = shared_from_this()] { self->handshake(); });
    }

    bool isIdle() const { return !answering; }
    /// Whether it has said anything yet; from any thread.
    bool hasSpoken() const { return heard; }

    const Holder holder;
    const Clock::time_point deadline;
    // Set and cleared under the registry's lock.
    std::optional<Entries::iterator> place;
    std::optional<Entries::iterator> placeOfItsHolder;
    bool waitsForTurn = false;
    bool hasTurn = false;

private:
    void lookAtHello() {
        Hello hello = helloOn(socket.native_handle());
        if (hello == Hello::Partial) {
            awaitRestOfHello();
            // What came before the wait began woke nothing, so it is looked for once more.
            hello = helloOn(socket.native_handle());
            if (hello == Hello::Partial)
                return;
            error_code ignored;
            socket.cancel(ignored);
        }
        if (hello == Hello::Gone)
            return close();
        hasAskedForTurn = true;
        server.awaitTurn(shared_from_this());
    }

    void awaitRestOfHello() {
        socket.async_wait(tcp::socket::wait_read, [self = shared_from_this()](const error_code& error) {
            if (!error && !self->closed && !self->hasAskedForTurn)
                self->lookAtHello();
        });
    }

    void handshake() {
        if (closed)
            return;
        secure.emplace(socket, *server.tlsContext);
        SSL* const native = secure->native_handle();
        SSL_set_ex_data(native, connectionIndex(), this);
        SSL_set_info_callback(native, &Connection::onTlsStep);
        secure->async_handshake(asio::ssl::stream_base::server, [self = shared_from_this()](const error_code& failed) {
            self->endTurn();
            if (failed)
                return self->close();
            self->read(*self->secure);
        });
    }

    /// The turn is over once the server's first flight is written: the costly part of a handshake is behind it,
    /// and the rest waits for the client.
    static void onTlsStep(const SSL* native, int where, int /*result*/) {
        if ((where & SSL_CB_EXIT) != 0 && BIO_number_written(SSL_get_wbio(native)) > 0)
            static_cast<Connection*>(SSL_get_ex_data(native, connectionIndex()))->endTurn();
    }

    /// Where a TLS connection keeps its own: the stream keeps its verification in the first place.
    static int connectionIndex() {
        static const int index = SSL_get_ex_new_index(0, nullptr, nullptr, nullptr, nullptr);
        return index;
    }

    void endTurn() {
        if (!turnIsOver) {
            turnIsOver = true;
            server.endTurn(*this);
        }
    }

    template <class Stream>
    void read(Stream& stream) {
        parser.emplace();
        parser->header_limit(kMaxHeaderBytes);
        parser->body_limit(kMaxBodyBytes);
        http::async_read(stream, buffer, *parser,
                         [self = shared_from_this(), &stream](const error_code& error, std::size_t) {
                             if (!self->closed)
                                 self->take(stream, error);
                         });
    }

    template <class Stream>
    void take(Stream& stream, const error_code& error) {
        if (error == http::error::body_limit)
            return reply(stream, {PayloadTooLarge});
        if (error == http::error::header_limit)
            return reply(stream, {HeaderTooLarge});
        if (isMalformed(error))
            return reply(stream, {BadRequest});
        if (error)
            return close();
        http::request<http::string_body> request = parser->release();
        parser.reset();
        buffer = {};
        const std::optional<std::string> path = gamePath(request.target());
        if (request.method() != http::verb::post || !path)
            return reply(stream, {NotFound});
        answering = true;
        // The sockets' threads wait for the answer, so that no handler is queued once they have stopped.
        asio::post(server.handlers, [self = shared_from_this(), &stream, path = *path, body = std::move(request.body()),
                                     waiting = asio::make_work_guard(server.io)]() mutable {
            Response response{InternalError};
            try {
                // A connection whose time is up has no use for the answer, nor should its queue grow.
                if (!self->closed)
                    response = self->server.handler(path, body);
            } catch (const std::exception& error) {
                fmt::print(stderr, "{} failed: {}\n", path, error.what());
            }
            const auto strand = self->socket.get_executor();
            asio::post(strand, [self = std::move(self), &stream, response = std::move(response)]() mutable {
                self->answering = false;
                if (!self->closed)
                    self->reply(stream, std::move(response));
            });
        });
    }

    template <class Stream>
    void reply(Stream& stream, Response response) {
        http::response<http::string_body>& message = replied.emplace(static_cast<http::status>(response.status), 11);
        message.set(http::field::content_type, "text/plain");
        message.keep_alive(false);
        message.body() = std::move(response.body);
        message.prepare_payload();
        http::async_write(stream, message, [self = shared_from_this()](const error_code& error, std::size_t) {
            if (error || !self->secure)
                return self->close();
            // The client's close_notify is awaited within the deadline.
            self->secure->async_shutdown([self](const error_code&) { self->close(); });
        });
    }

    Server& server;
    tcp::socket socket;
    std::optional<asio::ssl::stream<tcp::socket&>> secure;
    beast::flat_buffer buffer{kMaxHeaderBytes + kMaxBodyBytes};
    std::optional<http::request_parser<http::string_body>> parser;
    std::optional<http::response<http::string_body>> replied;
    std::atomic<bool> closed = false;
    std::atomic<bool> answering = false;
    std::atomic<bool> heard = false;
    // On its strand.
    bool hasAskedForTurn = false;
    bool turnIsOver = false;
};

void HttpListener::Server::listen(const std::string& address, int port) {
    const auto fail = [&] { throw std::runtime_error(fmt::format("cannot listen on {}:{}", address, port)); };
    error_code error;
    const tcp::resolver::results_type found = tcp::resolver(io).resolve(
        address, std::to_string(port), tcp::resolver::passive | tcp::resolver::numeric_service, error);
    if (error || found.empty())
        fail();
    const tcp::endpoint endpoint = *found.begin();
    // SO_REUSEADDR only, so that a second server cannot share the port unnoticed.
    acceptor.open(endpoint.protocol(), error);
    if (!error)
        acceptor.set_option(tcp::acceptor::reuse_address(true), error);
    if (!error)
        acceptor.bind(endpoint, error);
    // The system's most; the accept never waits for anything else, so the queue only takes up bursts.
    if (!error)
        acceptor.listen(asio::socket_base::max_listen_connections, error);
    if (error)
        fail();
    boundPort = acceptor.local_endpoint().port();
}

void HttpListener::Server::start() {
    asio::post(control, [this] { accept(); });
    controlThread = std::thread([this] { control.run(); });
    for (std::size_t i = 0; i < threads; ++i)
        ioThreads.emplace_back([this] { io.run(); });
}

void HttpListener::Server::stop() {
    std::promise<void> closed;
    asio::post(control, [&] {
        stopping = true;
        error_code ignored;
        acceptor.close(ignored);
        pause.cancel();
        deadlines.cancel();
        std::vector<std::shared_ptr<Connection>> closing;
        {
            const std::scoped_lock lock(registry);
            for (Connection* connection : open)
                if (std::shared_ptr<Connection> alive = connection->weak_from_this().lock())
                    closing.push_back(std::move(alive));
        }
        closeAll(closing);
        closed.set_value();
    });
    closed.get_future().wait();
    controlWork.reset();
    controlThread.join();
    // The handlers that run post their answers to closed connections, which drop them; a request read meanwhile still
    // reaches the pool before the sockets' threads are done.
    work.reset();
    for (std::thread& thread : ioThreads)
        thread.join();
    handlers.join();
}

void HttpListener::Server::accept() {
    acceptor.async_accept(asio::make_strand(io), [this](const error_code& error, tcp::socket socket) {
        if (stopping)
            return;
        if (!error)
            admit(std::move(socket));
        if (isOutOfFiles(error)) {
            std::shared_ptr<Connection> idlest;
            {
                const std::scoped_lock lock(registry);
                if ((idlest = firstToGoOfTheHeaviest(nullptr, 0)))
                    forget(*idlest);
            }
            if (idlest)
                closeAll({idlest});
            pause.expires_after(kAcceptPause);
            pause.async_wait([this](const error_code& cancelled) {
                if (!cancelled && !stopping)
                    accept();
            });
            return;
        }
        accept();
    });
}

void HttpListener::Server::admit(tcp::socket socket) {
    error_code error;
    const tcp::endpoint remote = socket.remote_endpoint(error);
    if (error)
        return;
    socket.set_option(tcp::no_delay(true), error);
    const auto connection = std::make_shared<Connection>(*this, std::move(socket), remote.address());
    std::shared_ptr<Connection> displaced;
    {
        const std::scoped_lock lock(registry);
        // A refused one is dropped once the lock is let go.
        if (!makeRoom(connection->holder, displaced))
            return;
        enter(connection);
    }
    if (displaced)
        closeAll({displaced});
    if (!awaitsDeadline)
        awaitDeadline();
    // Its strand is its socket's, and nothing else can reach it yet.
    connection->startOnItsStrand();
}

bool HttpListener::Server::makeRoom(const Holder& holder, std::shared_ptr<Connection>& displaced) {
    const auto own = holdings.find(holder);
    const std::size_t holds = own == holdings.end() ? 0 : own->second.open.size();
    if (holds >= static_cast<std::size_t>(std::max(bounds.connectionsPerAddress, 1)))
        displaced = firstToGo(own->second);
    else if (open.size() >= bound)
        displaced = firstToGoOfTheHeaviest(&holder, holds + 1);
    else
        return true;
    if (displaced)
        forget(*displaced);
    return displaced != nullptr;
}

std::shared_ptr<HttpListener::Server::Connection>
HttpListener::Server::firstToGoOfTheHeaviest(const Holder* newcomer, std::size_t newcomerHolds) {
    // Only a holder that holds as many as the newcomer's would gives way, and the newcomer's own last, so that no
    // address is cut off for another that would then hold more; when none can, the newcomer is refused.
    for (const auto& [size, holder] : bySize) {
        if (size < newcomerHolds)
            break;
        if (std::shared_ptr<Connection> idle = firstToGo(holdings.at(holder)))
            return idle;
    }
    if (const auto own = newcomer ? holdings.find(*newcomer) : holdings.end(); own != holdings.end())
        return firstToGo(own->second);
    return nullptr;
}

std::shared_ptr<HttpListener::Server::Connection> HttpListener::Server::firstToGo(const Holding& holding) {
    // One that has said nothing loses the least, and a client that keeps reopening silent ones cannot push out the
    // player behind the same address who is halfway through his request.
    for (const bool silentOnly : {true, false}) {
        for (Connection* connection : holding.open) {
            if (!connection->isIdle() || (silentOnly && connection->hasSpoken()))
                continue;
            // One whose last owner has let it go is on its way out already.
            if (std::shared_ptr<Connection> alive = connection->weak_from_this().lock())
                return alive;
        }
    }
    return nullptr;
}

void HttpListener::Server::enter(const std::shared_ptr<Connection>& connection) {
    Holding& holding = holdings[connection->holder];
    resize(connection->holder, holding.open.size(), holding.open.size() + 1);
    connection->place = open.insert(open.end(), connection.get());
    connection->placeOfItsHolder = holding.open.insert(holding.open.end(), connection.get());
}

void HttpListener::Server::forget(Connection& connection) {
    if (!connection.place)
        return;
    open.erase(*connection.place);
    connection.place.reset();
    const auto found = holdings.find(connection.holder);
    Holding& holding = found->second;
    resize(connection.holder, holding.open.size(), holding.open.size() - 1);
    holding.open.erase(*connection.placeOfItsHolder);
    connection.placeOfItsHolder.reset();
    if (connection.waitsForTurn) {
        const std::size_t waited = holding.waiting.size();
        // Whoever forgets it holds it too, so this is never its last owner.
        std::erase_if(holding.waiting, [&](const auto& waiting) { return waiting.get() == &connection; });
        connection.waitsForTurn = false;
        reorder(connection.holder, holding, waited);
    }
    if (holding.open.empty())
        holdings.erase(found);
    if (connection.hasTurn) {
        connection.hasTurn = false;
        --turnsTaken;
        passTurns();
    }
}

void HttpListener::Server::resize(const Holder& holder, std::size_t from, std::size_t to) {
    if (from > 0)
        bySize.erase({from, holder});
    if (to > 0)
        bySize.emplace(to, holder);
}

void HttpListener::Server::leave(Connection& connection) {
    const std::scoped_lock lock(registry);
    forget(connection);
}

void HttpListener::Server::awaitTurn(const std::shared_ptr<Connection>& connection) {
    const std::scoped_lock lock(registry);
    if (!connection->place)
        return;
    if (turnsTaken < turns)
        return grantTurn(connection);
    Holding& holding = holdings.at(connection->holder);
    if (holding.waiting.empty())
        holding.turnSince = ++turnClock;
    holding.waiting.push_back(connection);
    connection->waitsForTurn = true;
    reorder(connection->holder, holding, holding.waiting.size() - 1);
}

void HttpListener::Server::endTurn(Connection& connection) {
    const std::scoped_lock lock(registry);
    if (!connection.hasTurn)
        return;
    connection.hasTurn = false;
    --turnsTaken;
    passTurns();
}

void HttpListener::Server::grantTurn(const std::shared_ptr<Connection>& connection) {
    ++turnsTaken;
    connection->hasTurn = true;
    connection->handshakeOnItsStrand();
}

void HttpListener::Server::passTurns() {
    while (turnsTaken < turns && !turnOrder.empty()) {
        const Holder next = std::get<Holder>(*turnOrder.begin());
        Holding& holding = holdings.at(next);
        const std::shared_ptr<Connection> connection = std::move(holding.waiting.front());
        holding.waiting.pop_front();
        connection->waitsForTurn = false;
        turnOrder.erase(turnOrder.begin());
        // One with more to come goes behind those that wait as many.
        holding.turnSince = ++turnClock;
        if (!holding.waiting.empty())
            turnOrder.emplace(holding.waiting.size(), holding.turnSince, next);
        grantTurn(connection);
    }
}

void HttpListener::Server::reorder(const Holder& holder, const Holding& holding, std::size_t waited) {
    if (waited > 0)
        turnOrder.erase({waited, holding.turnSince, holder});
    if (!holding.waiting.empty())
        turnOrder.emplace(holding.waiting.size(), holding.turnSince, holder);
}

void HttpListener::Server::closeAll(const std::vector<std::shared_ptr<Connection>>& closing) {
    for (const std::shared_ptr<Connection>& connection : closing) {
        connection->leave();
        connection->closeOnItsStrand();
    }
}

void HttpListener::Server::awaitDeadline() {
    std::optional<Clock::time_point> first;
    {
        const std::scoped_lock lock(registry);
        if (!open.empty())
            first = open.front()->deadline;
    }
    if (!first)
        return;
    awaitsDeadline = true;
    deadlines.expires_at(*first);
    deadlines.async_wait([this](const error_code& cancelled) {
        awaitsDeadline = false;
        if (!cancelled && !stopping)
            closeLate();
    });
}

void HttpListener::Server::closeLate() {
    const Clock::time_point now = Clock::now();
    std::vector<std::shared_ptr<Connection>> closing;
    {
        const std::scoped_lock lock(registry);
        for (Connection* connection : open) {
            if (connection->deadline > now)
                break;
            if (std::shared_ptr<Connection> alive = connection->weak_from_this().lock())
                closing.push_back(std::move(alive));
        }
    }
    closeAll(closing);
    awaitDeadline();
}

HttpListener::HttpListener(const std::string& address, int port, Handler handler, const std::optional<TlsFiles>& tls,
                           const ListenerLimits& limits)
    : server(std::make_shared<Server>(std::move(handler), tls, limits)) {
    server->listen(address, port);
    server->start();
}

HttpListener::~HttpListener() {
    server->stop();
}

int HttpListener::port() const {
    return server->port();
}

std::size_t HttpListener::connectionBound() const {
    return server->connectionBound();
}

} // namespace server
