#include "server/http_listener.h"

#include "server/connection_table.h"
#include "server/tls_hello.h"
#include "server/tls_session.h"
#include "server/turn_order.h"

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/strand.hpp>
#include <boost/asio/thread_pool.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http/parser.hpp>
#include <boost/beast/http/string_body.hpp>
#include <boost/beast/http/write.hpp>
#include <fmt/core.h>
#include <sys/resource.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <future>
#include <map>
#include <mutex>
#include <sstream>
#include <thread>
#include <unordered_map>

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
/// Taken from the socket at a time.
constexpr std::size_t kReadBytes = 4096;
/// What the process opens besides its connections: the database and its journal, the listening socket, the logs.
constexpr rlim_t kFilesKeptFree = 64;
/// After running out of files, the accept waits this long for the eviction to free one.
constexpr auto kAcceptPause = std::chrono::milliseconds(50);
/// Taken from the queue of accepts in one go, at most.
constexpr std::size_t kAcceptedAtOnce = 256;
/// Handshakes under way at once for each thread that does them, so that none waits while a turn passes on.
constexpr std::size_t kHandshakesPerThread = 8;
/// Of an IPv6 address, what one client is given: its /64.
constexpr std::size_t kPrefixBytes = 8;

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

std::string replyText(Response response) {
    http::response<http::string_body> message(static_cast<http::status>(response.status), 11);
    message.set(http::field::content_type, "text/plain");
    message.keep_alive(false);
    message.body() = std::move(response.body);
    message.prepare_payload();
    std::ostringstream text;
    text << message;
    return std::move(text).str();
}

/// What a step on a plain socket came to, in the words of a TLS one: when it would block, it waits for `wait`.
Moved movedBy(std::size_t bytes, const error_code& error, Io wait) {
    if (!error)
        return {Io::Done, bytes};
    if (error == asio::error::would_block || error == asio::error::try_again)
        return {wait};
    return {error == asio::error::eof ? Io::Ended : Io::Failed};
}

} // namespace

std::size_t handshakeThreads(std::size_t handlerThreads) {
    const std::size_t cores = std::thread::hardware_concurrency();
    // The accepting thread and the handlers keep a core each.
    return cores > handlerThreads + 2 ? cores - handlerThreads - 1 : 1;
}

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
        : handler(std::move(answer)), tlsContext(tls ? std::optional<TlsContext>(std::in_place, *tls) : std::nullopt),
          bounds(limits), bound(connectionRoom(limits.openConnections)),
          threads(limits.ioThreads > 0 ? limits.ioThreads : handshakeThreads(limits.handlerThreads)),
          table({.perHolder = static_cast<std::size_t>(std::max(limits.connectionsPerAddress, 1)), .bound = bound}),
          turnOrder(threads * kHandshakesPerThread), handlers(limits.handlerThreads) {}

    void listen(const std::string& address, int port);
    void start();
    void stop();

    int port() const { return boundPort; }
    std::size_t connectionBound() const { return bound; }

private:
    void accept();
    /// Those accepted together, which the registry hears of at once.
    void admit(std::vector<tcp::socket> sockets);
    void closeIdlest();
    void setStage(const Connection& connection, ConnectionTable::Stage stage);
    /// It has got somewhere, to `stage`: at the bound, its wait begins again.
    void advance(const Connection& connection, ConnectionTable::Stage stage);
    void leave(Connection& connection);
    /// Of one whose whole hello has come, which has now said something if it had not before: whether it has a turn
    /// at once, else it is handed one on its strand once its turn comes.
    bool awaitTurn(const std::shared_ptr<Connection>& connection, bool hasJustSpoken);
    void endTurn(const Connection& connection);
    void awaitDeadline();
    void closeLate();
    /// Each on its own strand, after the registry has let it go.
    static void closeAll(const std::vector<std::shared_ptr<Connection>>& closing);

    /// What the registry lets go of, dealt with once its lock is let go: the hold on one that waited for its turn,
    /// and the one whose turn has come.
    struct Released {
        std::shared_ptr<Connection> kept;
        std::shared_ptr<Connection> granted;
    };
    static void handOn(const Released& released);

    // Under the registry's lock.
    Released forget(ConnectionId id);
    /// One that is in the registry, unless its last owner has let it go and it is on its way out.
    std::shared_ptr<Connection> alive(ConnectionId id) const;
    /// The one whose turn comes once `leaving` has given its turn back, if any, taken from those that wait.
    std::shared_ptr<Connection> nextTurn(ConnectionId leaving);

    const Handler handler;
    const std::optional<TlsContext> tlsContext;
    const ListenerLimits bounds;
    const std::size_t bound;
    const std::size_t threads;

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
    ConnectionId lastId = 0;

    std::mutex registry;
    ConnectionTable table;
    TurnOrder turnOrder;
    /// By age: as every connection has the same time from its accept, the oldest is also the first whose time is up.
    /// A connection takes itself out under the lock before it is gone, so that under the lock its entry can be read.
    std::map<ConnectionId, Connection*> open;
    /// Those whose hello waits for a turn, which nothing else holds meanwhile.
    std::unordered_map<ConnectionId, std::shared_ptr<Connection>> awaitingTurn;

    asio::thread_pool handlers;
    std::vector<std::thread> ioThreads;
    std::thread controlThread;
    int boundPort = 0;
};

/// One request and its reply. It waits on no thread: only for the socket, for its turn of handshake, or for its turn
/// on the pool. Its socket is touched only on its strand.
class HttpListener::Server::Connection : public std::enable_shared_from_this<Connection> {
public:
    Connection(Server& owner, tcp::socket accepted, ConnectionId id, Holder holder)
        : id(id), holder(std::move(holder)), deadline(Clock::now() + owner.bounds.exchangeTime), server(owner),
          socket(std::move(accepted)) {}
    ~Connection() { leave(); }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    /// Gives its place in the registry back; from any thread.
    void leave() {
        if (registered.exchange(false))
            server.leave(*this);
    }

    /// From any thread: on its strand, at once, whatever it was doing; a handler that runs goes on, and its answer
    /// is dropped.
    void closeOnItsStrand() {
        asio::post(socket.get_executor(), [self = shared_from_this()] { self->close(); });
    }

    /// From the accepting thread, before anything else can touch it: what follows runs on its strand. A newcomer
    /// goes straight to the wait rather than through the queue of all the strands first.
    void start() { awaitWord(); }

    /// From any thread, once its turn has come.
    void handshakeOnItsStrand() {
        asio::post(socket.get_executor(), [self = shared_from_this()] { self->takeTurn(); });
    }

    const ConnectionId id;
    const Holder holder;
    const Clock::time_point deadline;

private:
    using Step = void (Connection::*)();

    /// Once the socket can be read, or written, the step is taken again on its strand.
    void await(Io wait, Step step) {
        socket.async_wait(wait == Io::WantWrite ? tcp::socket::wait_write : tcp::socket::wait_read,
                          [self = shared_from_this(), step](const error_code& error) {
                              if (!error && !self->closed)
                                  ((*self).*step)();
                          });
    }

    /// Nothing is read, nor any TLS state made, before the client says something.
    void awaitWord() { await(Io::WantRead, &Connection::hear); }

    void hear() {
        if (server.tlsContext)
            return readHello();
        // With no handshake, it asks from its first byte.
        setStage(ConnectionTable::Stage::Asking);
        readRequest();
    }

    /// Only what changes goes to the registry.
    void setStage(ConnectionTable::Stage now) {
        if (std::exchange(stage, now) != now)
            server.setStage(*this, now);
    }

    /// Into its own buffer, so that a client that stops inside its hello is waited for by the socket alone. No
    /// handshake begins before the whole hello is there, so that no client holds a turn by stopping inside it.
    void readHello() {
        for (;;) {
            const std::size_t had = hello.size();
            error_code error;
            const std::size_t ready = std::max<std::size_t>(socket.available(error), 1);
            hello.resize(std::min(kMaxHelloBytes, had + ready));
            const Moved moved = movedBy(socket.read_some(asio::buffer(hello.data() + had, hello.size() - had), error),
                                        error, Io::WantRead);
            hello.resize(had + moved.bytes);
            if (moved.io == Io::WantRead)
                return await(Io::WantRead, &Connection::readHello);
            if (moved.io != Io::Done)
                return close();
            switch (helloIn(hello)) {
            case HelloState::Partial: setStage(ConnectionTable::Stage::Spoken); continue;
            case HelloState::Refused: return close();
            case HelloState::Whole:
                // Most hellos come in one go: the registry hears of both at once.
                return askForTurn(std::exchange(stage, ConnectionTable::Stage::Spoken) !=
                                  ConnectionTable::Stage::Spoken);
            }
        }
    }

    /// On its strand: a turn that is free is taken at once, without going round the queue of all the strands.
    void askForTurn(bool hasJustSpoken) {
        if (server.awaitTurn(shared_from_this(), hasJustSpoken))
            takeTurn();
    }

    void takeTurn() {
        if (closed)
            return;
        if (!tls) {
            try {
                tls.emplace(*server.tlsContext, socket.native_handle(), std::move(hello));
            } catch (const std::runtime_error&) {
                endTurn();
                return close();
            }
        }
        hasTurn = true;
        tls->grantTurn();
        handshake();
    }

    void handshake() {
        const Io io = tls->handshake();
        if (tls->hasWrittenSinceTurn())
            endTurn();
        switch (io) {
        case Io::Done:
            endTurn();
            stage = ConnectionTable::Stage::Asking;
            server.advance(*this, stage);
            return readRequest();
        case Io::WantRead:
        case Io::WantWrite: return await(io, &Connection::handshake);
        case Io::WantTurn:
            // The hello that came again after the server asked for another key share is as costly as the first.
            endTurn();
            return askForTurn(false);
        case Io::Ended:
        case Io::Failed: endTurn(); return close();
        }
    }

    void endTurn() {
        if (hasTurn) {
            hasTurn = false;
            server.endTurn(*this);
        }
    }

    Moved receive(std::span<char> into) {
        if (tls)
            return tls->read(into);
        error_code error;
        const std::size_t got = socket.read_some(asio::buffer(into.data(), into.size()), error);
        return movedBy(got, error, Io::WantRead);
    }

    Moved send(std::span<const char> from) {
        if (tls)
            return tls->write(from);
        error_code error;
        const std::size_t put = socket.write_some(asio::buffer(from.data(), from.size()), error);
        return movedBy(put, error, Io::WantWrite);
    }

    void readRequest() {
        if (!parser) {
            parser.emplace();
            parser->header_limit(kMaxHeaderBytes);
            parser->body_limit(kMaxBodyBytes);
            parser->eager(true);
        }
        for (;;) {
            const auto space = buffer.prepare(kReadBytes);
            const Moved moved = receive({static_cast<char*>(space.data()), space.size()});
            switch (moved.io) {
            case Io::Done:
                buffer.commit(moved.bytes);
                if (parse())
                    return;
                break;
            case Io::WantRead:
            case Io::WantWrite: return await(moved.io, &Connection::readRequest);
            case Io::Ended: {
                if (!parser->got_some())
                    return close();
                error_code error;
                parser->put_eof(error);
                return take(error ? error : http::error::partial_message);
            }
            case Io::WantTurn:
            case Io::Failed: return close();
            }
        }
    }

    /// Whether the request is whole, or cannot be, and has been taken.
    bool parse() {
        for (;;) {
            error_code error;
            const std::size_t used = parser->put(buffer.data(), error);
            buffer.consume(used);
            if (error == http::error::need_more)
                return false;
            if (error || parser->is_done()) {
                take(error);
                return true;
            }
            if (used == 0)
                return false;
        }
    }

    void take(const error_code& error) {
        if (error == http::error::body_limit)
            return reply({PayloadTooLarge});
        if (error == http::error::header_limit)
            return reply({HeaderTooLarge});
        if (isMalformed(error))
            return reply({BadRequest});
        if (error)
            return close();
        http::request<http::string_body> request = parser->release();
        parser.reset();
        buffer = {};
        const std::optional<std::string> path = gamePath(request.target());
        if (request.method() != http::verb::post || !path)
            return reply({NotFound});
        setStage(ConnectionTable::Stage::Answering);
        // The sockets' threads wait for the answer, so that no handler is queued once they have stopped.
        asio::post(server.handlers, [self = shared_from_this(), path = *path, body = std::move(request.body()),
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
            asio::post(strand, [self = std::move(self), response = std::move(response)]() mutable {
                if (!self->closed)
                    self->reply(std::move(response));
            });
        });
    }

    /// Being answered until the last byte of the reply is written, so that no newcomer cuts it off halfway.
    void reply(Response response) {
        setStage(ConnectionTable::Stage::Answering);
        replied = replyText(std::move(response));
        sent = 0;
        writeReply();
    }

    void writeReply() {
        while (sent < replied.size()) {
            const Moved moved = send(std::span<const char>(replied).subspan(sent));
            if (moved.io == Io::WantRead || moved.io == Io::WantWrite)
                return await(moved.io, &Connection::writeReply);
            if (moved.io != Io::Done)
                return close();
            sent += moved.bytes;
        }
        std::string().swap(replied);
        setStage(ConnectionTable::Stage::Spoken);
        if (!tls)
            return close();
        shutDown();
    }

    /// The client's close_notify is awaited within the deadline.
    void shutDown() {
        const Io io = tls->shutdown();
        if (io == Io::WantRead || io == Io::WantWrite)
            return await(io, &Connection::shutDown);
        close();
    }

    void close() {
        if (!closed.exchange(true)) {
            error_code ignored;
            socket.shutdown(tcp::socket::shutdown_both, ignored);
            socket.close(ignored);
        }
        endTurn();
        leave();
    }

    Server& server;
    tcp::socket socket;
    std::atomic<bool> closed = false;
    std::atomic<bool> registered = true;
    // On its strand.
    ConnectionTable::Stage stage = ConnectionTable::Stage::Silent;
    std::vector<unsigned char> hello;
    std::optional<TlsSession> tls;
    bool hasTurn = false;
    beast::flat_buffer buffer;
    std::optional<http::request_parser<http::string_body>> parser;
    std::string replied;
    std::size_t sent = 0;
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
    // So that the accepts that follow one take only what has queued.
    if (!error)
        acceptor.non_blocking(true, error);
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
            for (const auto& [id, connection] : open)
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
        error_code last = error;
        std::vector<tcp::socket> accepted;
        if (!error) {
            accepted.push_back(std::move(socket));
            // Those that have queued meanwhile are taken at once, so that a busy machine's slices of this thread go to
            // accepting rather than to coming round again.
            while (accepted.size() < kAcceptedAtOnce) {
                tcp::socket next(asio::make_strand(io));
                if (acceptor.accept(next, last); last)
                    break;
                accepted.push_back(std::move(next));
            }
        }
        admit(std::move(accepted));
        if (isOutOfFiles(last)) {
            closeIdlest();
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

void HttpListener::Server::admit(std::vector<tcp::socket> sockets) {
    std::vector<std::shared_ptr<Connection>> arrived, admitted, displaced;
    for (tcp::socket& socket : sockets) {
        error_code error;
        const tcp::endpoint remote = socket.remote_endpoint(error);
        if (!error)
            socket.non_blocking(true, error);
        if (error)
            continue;
        socket.set_option(tcp::no_delay(true), error);
        arrived.push_back(
            std::make_shared<Connection>(*this, std::move(socket), ++lastId, holderOf(remote.address()).to_string()));
    }
    std::vector<Released> released;
    {
        const std::scoped_lock lock(registry);
        for (const std::shared_ptr<Connection>& connection : arrived) {
            const ConnectionTable::Admission admission = table.admit(connection->id, connection->holder);
            // A refused one is dropped once the lock is let go.
            if (!admission.admitted)
                continue;
            if (admission.displaced) {
                if (std::shared_ptr<Connection> gone = alive(*admission.displaced))
                    displaced.push_back(std::move(gone));
                released.push_back(forget(*admission.displaced));
            }
            open.emplace(connection->id, connection.get());
            admitted.push_back(connection);
        }
    }
    for (const Released& each : released)
        handOn(each);
    if (!admitted.empty() && !awaitsDeadline)
        awaitDeadline();
    // Each starts on this thread before any is closed on its strand, one let in and displaced within the batch too, so
    // that no start here meets a close there on the same socket.
    for (const std::shared_ptr<Connection>& connection : admitted)
        connection->start();
    closeAll(displaced);
}

void HttpListener::Server::closeIdlest() {
    std::shared_ptr<Connection> idlest;
    Released released;
    {
        const std::scoped_lock lock(registry);
        if (const std::optional<ConnectionId> id = table.firstToGo()) {
            idlest = alive(*id);
            released = forget(*id);
        }
    }
    handOn(released);
    if (idlest)
        closeAll({idlest});
}

void HttpListener::Server::setStage(const Connection& connection, ConnectionTable::Stage stage) {
    const std::scoped_lock lock(registry);
    table.setStage(connection.id, stage);
}

void HttpListener::Server::advance(const Connection& connection, ConnectionTable::Stage stage) {
    const std::scoped_lock lock(registry);
    table.setStage(connection.id, stage);
    table.advance(connection.id);
}

void HttpListener::Server::leave(Connection& connection) {
    Released released;
    {
        const std::scoped_lock lock(registry);
        released = forget(connection.id);
    }
    handOn(released);
}

void HttpListener::Server::handOn(const Released& released) {
    if (released.granted)
        released.granted->handshakeOnItsStrand();
}

HttpListener::Server::Released HttpListener::Server::forget(ConnectionId id) {
    if (open.erase(id) == 0)
        return {};
    table.remove(id);
    Released released;
    if (const auto waiting = awaitingTurn.find(id); waiting != awaitingTurn.end()) {
        released.kept = std::move(waiting->second);
        awaitingTurn.erase(waiting);
    }
    released.granted = nextTurn(id);
    return released;
}

std::shared_ptr<HttpListener::Server::Connection> HttpListener::Server::alive(ConnectionId id) const {
    const auto found = open.find(id);
    return found == open.end() ? nullptr : found->second->weak_from_this().lock();
}

bool HttpListener::Server::awaitTurn(const std::shared_ptr<Connection>& connection, bool hasJustSpoken) {
    const std::scoped_lock lock(registry);
    // One that has been let go is closed on its strand meanwhile.
    if (!open.contains(connection->id))
        return false;
    if (hasJustSpoken)
        table.setStage(connection->id, ConnectionTable::Stage::Spoken);
    // A whole hello has got somewhere, whether its turn comes at once or not.
    table.advance(connection->id);
    const bool granted = turnOrder.ask(connection->id, connection->holder);
    if (!granted)
        awaitingTurn.emplace(connection->id, connection);
    return granted;
}

void HttpListener::Server::endTurn(const Connection& connection) {
    std::shared_ptr<Connection> granted;
    {
        const std::scoped_lock lock(registry);
        granted = nextTurn(connection.id);
    }
    handOn({nullptr, granted});
}

std::shared_ptr<HttpListener::Server::Connection> HttpListener::Server::nextTurn(ConnectionId leaving) {
    const std::optional<ConnectionId> next = turnOrder.leave(leaving);
    if (!next)
        return nullptr;
    const auto waiting = awaitingTurn.find(*next);
    std::shared_ptr<Connection> granted = std::move(waiting->second);
    awaitingTurn.erase(waiting);
    return granted;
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
            first = open.begin()->second->deadline;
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
        for (const auto& [id, connection] : open) {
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
