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

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <future>
#include <list>
#include <map>
#include <mutex>
#include <thread>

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

} // namespace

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
    using Strand = asio::strand<asio::io_context::executor_type>;

    void accept();
    void admit(tcp::socket socket);
    bool closeOldestIdle();
    void leave(Connection& connection);
    void awaitDeadline();
    void closeLate();
    /// Each on its own strand, after the registry has let it go.
    static void closeAll(const std::vector<std::shared_ptr<Connection>>& closing);

    const Handler handler;
    std::optional<asio::ssl::context> tlsContext;
    const ListenerLimits bounds;
    const std::size_t bound;

    asio::io_context io{static_cast<int>(std::max<std::size_t>(bounds.ioThreads, 1))};
    asio::executor_work_guard<asio::io_context::executor_type> work = asio::make_work_guard(io);
    // The acceptor and the timers take turns on one strand; each connection has one of its own.
    Strand control = asio::make_strand(io);
    tcp::acceptor acceptor{control};
    asio::steady_timer pause{control};
    asio::steady_timer deadlines{control};
    bool awaitsDeadline = false;
    bool stopping = false;
    asio::thread_pool handlers;
    std::vector<std::thread> ioThreads;
    int boundPort = 0;

    // As every connection has the same time from its accept, the oldest is also the first whose time is up.
    std::mutex registry;
    std::list<std::weak_ptr<Connection>> open;
    std::map<asio::ip::address, int> openFrom;
};

/// One request and its reply. It waits on no thread: only for the socket, or for its turn on the pool. Its socket is
/// touched only on its strand.
class HttpListener::Server::Connection : public std::enable_shared_from_this<Connection> {
public:
    Connection(Server& owner, tcp::socket accepted, asio::ip::address from)
        : address(from), deadline(Clock::now() + owner.bounds.exchangeTime), server(owner),
          socket(std::move(accepted)) {}
    ~Connection() { leave(); }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    /// Nothing is read, nor any TLS state made, before the client says something.
    void start() {
        socket.async_wait(tcp::socket::wait_read, [self = shared_from_this()](const error_code& error) {
            if (error || self->closed)
                return;
            if (!self->server.tlsContext)
                return self->read(self->socket);
            self->secure.emplace(self->socket, *self->server.tlsContext);
            self->secure->async_handshake(asio::ssl::stream_base::server, [self](const error_code& failed) {
                if (failed)
                    return self->close();
                self->read(*self->secure);
            });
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

    bool isIdle() const { return !answering; }

    const asio::ip::address address;
    const Clock::time_point deadline;
    /// Set and cleared under the registry's lock.
    std::optional<std::list<std::weak_ptr<Connection>>::iterator> place;

private:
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
    if (!error)
        acceptor.listen(asio::socket_base::max_listen_connections, error);
    if (error)
        fail();
    boundPort = acceptor.local_endpoint().port();
}

void HttpListener::Server::start() {
    asio::post(control, [this] { accept(); });
    for (std::size_t i = 0; i < std::max<std::size_t>(bounds.ioThreads, 1); ++i)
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
            for (const std::weak_ptr<Connection>& connection : open)
                if (std::shared_ptr<Connection> alive = connection.lock())
                    closing.push_back(std::move(alive));
        }
        closeAll(closing);
        closed.set_value();
    });
    closed.get_future().wait();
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
            closeOldestIdle();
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
    bool isFull = false;
    {
        const std::scoped_lock lock(registry);
        const auto sameAddress = openFrom.find(remote.address());
        if (sameAddress != openFrom.end() && sameAddress->second >= bounds.connectionsPerAddress)
            return;
        isFull = open.size() >= bound;
    }
    if (isFull && !closeOldestIdle())
        return;
    socket.set_option(tcp::no_delay(true), error);
    const auto connection = std::make_shared<Connection>(*this, std::move(socket), remote.address());
    {
        const std::scoped_lock lock(registry);
        ++openFrom[remote.address()];
        connection->place = open.insert(open.end(), connection);
    }
    if (!awaitsDeadline)
        awaitDeadline();
    // Its strand is its socket's, and nothing else can reach it yet.
    connection->startOnItsStrand();
}

bool HttpListener::Server::closeOldestIdle() {
    std::vector<std::shared_ptr<Connection>> closing;
    {
        const std::scoped_lock lock(registry);
        for (const std::weak_ptr<Connection>& connection : open) {
            std::shared_ptr<Connection> alive = connection.lock();
            if (alive && alive->isIdle()) {
                closing.push_back(std::move(alive));
                break;
            }
        }
    }
    closeAll(closing);
    return !closing.empty();
}

void HttpListener::Server::closeAll(const std::vector<std::shared_ptr<Connection>>& closing) {
    for (const std::shared_ptr<Connection>& connection : closing) {
        connection->leave();
        connection->closeOnItsStrand();
    }
}

void HttpListener::Server::leave(Connection& connection) {
    const std::scoped_lock lock(registry);
    if (!connection.place)
        return;
    open.erase(*connection.place);
    connection.place.reset();
    const auto from = openFrom.find(connection.address);
    if (--from->second == 0)
        openFrom.erase(from);
}

void HttpListener::Server::awaitDeadline() {
    std::optional<Clock::time_point> first;
    {
        const std::scoped_lock lock(registry);
        for (const std::weak_ptr<Connection>& connection : open) {
            if (const std::shared_ptr<Connection> alive = connection.lock()) {
                first = alive->deadline;
                break;
            }
        }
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
        for (const std::weak_ptr<Connection>& connection : open) {
            std::shared_ptr<Connection> alive = connection.lock();
            if (alive && alive->deadline > now)
                break;
            if (alive)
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
