#include "server/listener/http_listener.h"

#include "server/listener/connection.h"
#include "server/listener/connection_table.h"
#include "server/listener/turn_order.h"
#include "server/tls/tls_session.h"

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/strand.hpp>
#include <boost/asio/thread_pool.hpp>
#include <fmt/core.h>
#include <sys/resource.h>

#include <algorithm>
#include <cerrno>
#include <future>
#include <map>
#include <mutex>
#include <thread>
#include <unordered_map>

namespace server {
namespace {

namespace asio = boost::asio;
using tcp = asio::ip::tcp;
using boost::system::error_code;
using Clock = std::chrono::steady_clock;

enum HttpStatus { InternalError = 500 };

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

/// A step that throws past its own guard ends that step, not the thread nor the process. What it would have set
/// going again, `resume` sets going before the thread goes on, a little later, so that memory that has run out can
/// come back meanwhile.
void runGuarded(asio::io_context& context, const std::function<void()>& resume = {}) {
    for (bool failed = false;;) {
        try {
            if (std::exchange(failed, false) && resume) {
                std::this_thread::sleep_for(kAcceptPause);
                resume();
            }
            context.run();
            return;
        } catch (const std::exception& error) {
            fmt::print(stderr, "a step of the listener failed: {}\n", error.what());
            failed = true;
        } catch (...) {
            fmt::print(stderr, "a step of the listener failed\n");
            failed = true;
        }
    }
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

class HttpListener::Server final : public ConnectionHost {
public:
    Server(Handler answer, const std::optional<TlsFiles>& files, const ListenerLimits& limits)
        : handler(std::move(answer)), tls(files ? std::optional<TlsContext>(std::in_place, *files) : std::nullopt),
          bounds(limits), bound(connectionRoom(limits.openConnections)),
          threads(limits.ioThreads > 0 ? limits.ioThreads : handshakeThreads(limits.handlerThreads)),
          // A client that the server has answered has a round of turns to reply before it may give way: as many as
          // may be ahead of its reply on the sockets' threads, and as many again for the client itself.
          table({.perHolder = static_cast<std::size_t>(std::max(limits.connectionsPerAddress, 1)),
                 .bound = bound,
                 .round = 2 * threads * kHandshakesPerThread}),
          turnOrder(threads * kHandshakesPerThread), handlerTurns(std::max<std::size_t>(limits.handlerThreads, 1)),
          handlers(limits.handlerThreads) {}

    void listen(const std::string& address, int port);
    void start();
    void stop();

    int port() const { return boundPort; }
    std::size_t connectionBound() const { return bound; }

private:
    /// As many as the bound has room for, taken from the system's queue of accepts in one go.
    void accept();
    /// After a step of the accepting thread has thrown: the accepts and the deadlines go on.
    void resumeControl();
    void takeAccepts(const error_code& error);
    /// Under the registry's lock, after a change: accepts that wait for room go on once there is some.
    void noticeRoom();
    /// Those accepted together, which the registry hears of at once.
    void admit(std::vector<tcp::socket> sockets);
    void closeIdlest();
    const TlsContext* tlsContext() const override { return tls ? &*tls : nullptr; }
    void setStage(const Connection& connection, ConnectionTable::Stage stage) override;
    void advance(const Connection& connection, ConnectionTable::Stage stage) override;
    void leave(Connection& connection) override;
    bool awaitTurn(const std::shared_ptr<Connection>& connection, bool hasJustSpoken) override;
    void endTurn(const Connection& connection) override;
    void answer(std::shared_ptr<Connection> connection, std::string path, std::string body) override;
    void awaitDeadline();
    void closeLate();
    /// Each on its own strand, after the registry has let it go.
    static void closeAll(const std::vector<std::shared_ptr<Connection>>& closing);

    /// A whole request, which waits for its turn of a handler.
    struct Asked {
        std::shared_ptr<Connection> connection;
        std::string path;
        std::string body;
    };
    /// What the registry lets go of, dealt with once its lock is let go: the hold on one that waited for its turn,
    /// the one whose turn of handshake has come, and the one whose turn of a handler has.
    struct Released {
        std::shared_ptr<Connection> kept;
        std::shared_ptr<Connection> granted;
        std::optional<Asked> answered;
    };
    void handOn(Released released);
    /// On the pool, in its turn; the turn goes on to the next once the handler is done.
    void handle(Asked asked);

    // Under the registry's lock.
    Released forget(ConnectionId id);
    /// One that is in the registry, unless its last owner has let it go and it is on its way out.
    std::shared_ptr<Connection> alive(ConnectionId id) const;
    /// The one whose turn comes once `leaving` has given its turn back, if any, taken from those that wait.
    std::shared_ptr<Connection> nextTurn(ConnectionId leaving);
    /// The same for the handlers, once `leaving` has been answered.
    std::optional<Asked> nextAnswer(ConnectionId leaving);

    const Handler handler;
    const std::optional<TlsContext> tls;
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
    /// Under the registry's lock: no accept is under way until the bound has room.
    bool awaitsRoom = false;
    /// On the accepting thread: taken from the system's queue when there was room, which had gone by their admission;
    /// with whether their first bytes had come.
    std::vector<std::pair<std::shared_ptr<Connection>, bool>> waitingForRoom;
    ConnectionId lastId = 0;

    std::mutex registry;
    ConnectionTable table;
    TurnOrder turnOrder;
    /// By age: as every connection has the same time from its accept, the oldest is also the first whose time is up.
    /// A connection takes itself out under the lock before it is gone, so that under the lock its entry can be read.
    std::map<ConnectionId, Connection*> open;
    /// Those whose hello waits for a turn, which nothing else holds meanwhile.
    std::unordered_map<ConnectionId, std::shared_ptr<Connection>> awaitingTurn;
    /// Whole requests take turns of the handlers, and so of the database, in rotation among the holders as the hellos
    /// do, so that a flood of requests from other addresses holds a player's up for a round of them at most.
    TurnOrder handlerTurns;
    std::unordered_map<ConnectionId, Asked> awaitingAnswer;

    asio::thread_pool handlers;
    std::vector<std::thread> ioThreads;
    std::thread controlThread;
    int boundPort = 0;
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
    controlThread = std::thread([this] { runGuarded(control, [this] { resumeControl(); }); });
    for (std::size_t i = 0; i < threads; ++i)
        ioThreads.emplace_back([this] { runGuarded(io); });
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
    // Those taken already that found no room go first, in the order they came; through the loop, so that a batch
    // that leaves some waiting does not call itself ever deeper.
    if (!waitingForRoom.empty()) {
        asio::post(control, [this] { takeAccepts({}); });
        return;
    }
    acceptor.async_wait(tcp::acceptor::wait_read, [this](const error_code& error) { takeAccepts(error); });
}

void HttpListener::Server::takeAccepts(const error_code& error) {
    // One cancelled has made way for another.
    if (stopping || error == asio::error::operation_aborted)
        return;
    std::size_t room = 0;
    bool waits = false;
    if (!error) {
        const std::scoped_lock lock(registry);
        room = table.room(kAcceptedAtOnce);
        // While the server owes work to those that have waited longest, the newcomers wait in the system's queue
        // of accepts, in the order they came, rather than each being refused in turn: the server frees a place of
        // its own accord, and `noticeRoom` takes the accepts up again.
        waits = awaitsRoom = room == 0;
    }
    if (waits)
        return;
    // All that has queued is taken at once, as far as there is room, so that a busy machine's slices of this
    // thread go to accepting rather than to coming round again.
    error_code last = error;
    std::vector<tcp::socket> accepted;
    while (!last && accepted.size() + waitingForRoom.size() < room) {
        tcp::socket next(asio::make_strand(io));
        if (acceptor.accept(next, last); last)
            break;
        accepted.push_back(std::move(next));
    }
    // Those that cannot be admitted, as when memory has run out, are closed, and the accepts go on.
    try {
        admit(std::move(accepted));
    } catch (const std::exception& failure) {
        fmt::print(stderr, "connections are refused: {}\n", failure.what());
    }
    // Those that found the room gone by their turn wait for a change, unless there is room again already.
    if (!waitingForRoom.empty()) {
        const std::scoped_lock lock(registry);
        if (table.room(1) == 0) {
            awaitsRoom = true;
            return;
        }
    }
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
}

void HttpListener::Server::noticeRoom() {
    if (awaitsRoom && table.room(1) > 0) {
        // Cleared once the accepts are on their way: a post that fails leaves them waiting for the next change.
        asio::post(control, [this] { accept(); });
        awaitsRoom = false;
    }
}

void HttpListener::Server::resumeControl() {
    if (stopping)
        return;
    // What was under way may have gone with the step that threw, inside the library's own part of it too: it is set
    // going afresh, and what still waited is cancelled.
    error_code ignored;
    acceptor.cancel(ignored);
    pause.cancel();
    {
        // The accepts are set going here, whether or not they waited for room.
        const std::scoped_lock lock(registry);
        awaitsRoom = false;
    }
    accept();
    awaitDeadline();
}

void HttpListener::Server::admit(std::vector<tcp::socket> sockets) {
    std::vector<std::shared_ptr<Connection>> arrived, admitted, displaced;
    std::vector<bool> unread;
    for (auto& [connection, hasBytes] : waitingForRoom) {
        arrived.push_back(std::move(connection));
        unread.push_back(hasBytes);
    }
    waitingForRoom.clear();
    for (tcp::socket& socket : sockets) {
        error_code error;
        const tcp::endpoint remote = socket.remote_endpoint(error);
        if (!error)
            socket.non_blocking(true, error);
        if (error)
            continue;
        socket.set_option(tcp::no_delay(true), error);
        // One whose first bytes are there already is owed a read by the server, not waiting on its client.
        unread.push_back(socket.available(error) > 0 && !error);
        arrived.push_back(std::make_shared<Connection>(*this, std::move(socket), ++lastId,
                                                       holderOf(remote.address()).to_string(),
                                                       Clock::now() + bounds.exchangeTime));
    }
    std::vector<Released> released;
    {
        const std::scoped_lock lock(registry);
        for (std::size_t i = 0; i < arrived.size(); ++i) {
            const std::shared_ptr<Connection>& connection = arrived[i];
            const ConnectionTable::Admission admission = table.admit(connection->id, connection->holder);
            // A refused one is dropped once the lock is let go.
            if (!admission.admitted) {
                // Room that was there a moment ago has gone: it waits for the next, ahead of those still queued.
                if (admission.full)
                    waitingForRoom.emplace_back(connection, unread[i]);
                continue;
            }
            if (unread[i])
                table.setStage(connection->id, ConnectionTable::Stage::Unread);
            // One that is displaced keeps its deadline until it is closed; one on its way out goes at once.
            if (admission.displaced) {
                if (std::shared_ptr<Connection> gone = alive(*admission.displaced))
                    displaced.push_back(std::move(gone));
                else
                    released.push_back(forget(*admission.displaced));
            }
            open.emplace(connection->id, connection.get());
            admitted.push_back(connection);
        }
    }
    for (Released& each : released)
        handOn(std::move(each));
    if (!admitted.empty() && !awaitsDeadline)
        awaitDeadline();
    // Each starts on this thread before any is closed on its strand, one let in and displaced within the batch too, so
    // that no start here meets a close there on the same socket. One that cannot start goes with the batch, and gives
    // its place back as it goes; those displaced are closed all the same.
    for (const std::shared_ptr<Connection>& connection : admitted) {
        try {
            connection->start();
        } catch (const std::exception& error) {
            fmt::print(stderr, "a connection is refused: {}\n", error.what());
        }
    }
    closeAll(displaced);
}

void HttpListener::Server::closeIdlest() {
    std::shared_ptr<Connection> idlest;
    Released released;
    {
        const std::scoped_lock lock(registry);
        if (const std::optional<ConnectionId> id = table.firstToGo()) {
            idlest = alive(*id);
            if (!idlest)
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
    noticeRoom();
}

void HttpListener::Server::advance(const Connection& connection, ConnectionTable::Stage stage) {
    const std::scoped_lock lock(registry);
    table.setStage(connection.id, stage);
    table.advance(connection.id);
    noticeRoom();
}

void HttpListener::Server::leave(Connection& connection) {
    Released released;
    {
        const std::scoped_lock lock(registry);
        released = forget(connection.id);
    }
    handOn(released);
}

void HttpListener::Server::answer(std::shared_ptr<Connection> connection, std::string path, std::string body) {
    Asked asked{.connection = std::move(connection), .path = std::move(path), .body = std::move(body)};
    {
        const std::scoped_lock lock(registry);
        // One that has been let go is closed on its strand meanwhile.
        if (!open.contains(asked.connection->id))
            return;
        if (!handlerTurns.ask(asked.connection->id, asked.connection->holder)) {
            awaitingAnswer.emplace(asked.connection->id, std::move(asked));
            return;
        }
    }
    handle(std::move(asked));
}

void HttpListener::Server::handle(Asked asked) {
    // The sockets' threads wait for the answer, so that no handler is queued once they have stopped.
    asio::post(handlers, [this, asked = std::move(asked), waiting = asio::make_work_guard(io)] {
        Response response{InternalError};
        try {
            // A connection whose time is up has no use for the answer, nor should its queue grow.
            if (!asked.connection->isClosed())
                response = handler(asked.path, asked.body);
        } catch (const std::exception& error) {
            fmt::print(stderr, "{} failed: {}\n", asked.path, error.what());
        } catch (...) {
            fmt::print(stderr, "{} failed\n", asked.path);
        }
        // The turn is the handler's, not the reply's: the reply waits for the client's socket.
        Released released;
        {
            const std::scoped_lock lock(registry);
            released.answered = nextAnswer(asked.connection->id);
        }
        handOn(std::move(released));
        // What escaped onto the pool's thread would end the process: an answer that cannot be handed on leaves the
        // connection to its deadline.
        try {
            asked.connection->replyOnItsStrand(std::move(response));
        } catch (const std::exception& error) {
            fmt::print(stderr, "{} is not answered: {}\n", asked.path, error.what());
        }
    });
}

void HttpListener::Server::handOn(Released released) {
    if (released.granted)
        released.granted->handshakeOnItsStrand();
    if (released.answered)
        handle(std::move(*released.answered));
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
    // One whose handler runs gives its turn back once the handler is done.
    if (const auto waiting = awaitingAnswer.find(id); waiting != awaitingAnswer.end()) {
        released.kept = std::move(waiting->second.connection);
        awaitingAnswer.erase(waiting);
        handlerTurns.leave(id);
    }
    noticeRoom();
    return released;
}

std::shared_ptr<Connection> HttpListener::Server::alive(ConnectionId id) const {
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
    // A whole hello has got somewhere, whether its turn comes at once or not; from now on the server owes it work.
    table.advance(connection->id);
    const bool granted = turnOrder.ask(connection->id, connection->holder);
    table.setStage(connection->id, granted ? ConnectionTable::Stage::Handshaking : ConnectionTable::Stage::Queued);
    if (!granted)
        awaitingTurn.emplace(connection->id, connection);
    noticeRoom();
    return granted;
}

void HttpListener::Server::endTurn(const Connection& connection) {
    std::shared_ptr<Connection> granted;
    {
        const std::scoped_lock lock(registry);
        // Its first flight written, it waits for the client's again, afresh and for a round of turns at least, so that
        // a player's reply is not cut off on its way by those that the server is behind with or has answered since.
        table.answered(connection.id);
        granted = nextTurn(connection.id);
        noticeRoom();
    }
    handOn({nullptr, granted});
}

std::optional<HttpListener::Server::Asked> HttpListener::Server::nextAnswer(ConnectionId leaving) {
    const std::optional<ConnectionId> next = handlerTurns.leave(leaving);
    if (!next)
        return std::nullopt;
    const auto waiting = awaitingAnswer.find(*next);
    Asked asked = std::move(waiting->second);
    awaitingAnswer.erase(waiting);
    return asked;
}

std::shared_ptr<Connection> HttpListener::Server::nextTurn(ConnectionId leaving) {
    const std::optional<ConnectionId> next = turnOrder.leave(leaving);
    if (!next)
        return nullptr;
    const auto waiting = awaitingTurn.find(*next);
    std::shared_ptr<Connection> granted = std::move(waiting->second);
    awaitingTurn.erase(waiting);
    table.setStage(*next, ConnectionTable::Stage::Handshaking);
    return granted;
}

void HttpListener::Server::closeAll(const std::vector<std::shared_ptr<Connection>>& closing) {
    for (const std::shared_ptr<Connection>& connection : closing) {
        // Its close on its way first: one that cannot be sent for want of memory keeps its place, and its deadline,
        // rather than being let go with its socket open and nothing to close it. The rest are closed all the same.
        try {
            connection->closeOnItsStrand();
        } catch (const std::exception& error) {
            fmt::print(stderr, "a connection is left to its deadline: {}\n", error.what());
            continue;
        }
        connection->leave();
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
    // A wait that was under way is cancelled by the new time.
    deadlines.expires_at(*first);
    deadlines.async_wait([this](const error_code& cancelled) {
        awaitsDeadline = false;
        if (!cancelled && !stopping)
            closeLate();
    });
    awaitsDeadline = true;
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
