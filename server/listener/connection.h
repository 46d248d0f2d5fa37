// One connection of the listener, from its accept to its reply's last byte: what it reads, when it asks for a turn of
// handshake, and what it answers.
#pragma once

#include "server/listener/connection_table.h"
#include "server/listener/http_listener.h"
#include "server/tls/tls_session.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http/parser.hpp>
#include <boost/beast/http/string_body.hpp>

#include <atomic>
#include <chrono>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace server {

class Connection;

/// What a connection asks of the listener that holds it, from the connection's strand.
class ConnectionHost {
public:
    /// Nothing when the listener speaks plain HTTP.
    virtual const TlsContext* tlsContext() const = 0;
    virtual void setStage(const Connection& connection, ConnectionTable::Stage stage) = 0;
    /// It has got somewhere, to `stage`: at the bound, its wait begins again.
    virtual void advance(const Connection& connection, ConnectionTable::Stage stage) = 0;
    /// It gives its place in the registry back.
    virtual void leave(Connection& connection) = 0;
    /// Of one whose whole hello has come, which has now said something if it had not before: whether it has a turn
    /// at once, else it is handed one on its strand once its turn comes.
    virtual bool awaitTurn(const std::shared_ptr<Connection>& connection, bool hasJustSpoken) = 0;
    virtual void endTurn(const Connection& connection) = 0;
    /// On the handlers' pool; the response goes back to the connection on its strand.
    virtual void answer(std::shared_ptr<Connection> connection, std::string path, std::string body) = 0;

protected:
    ~ConnectionHost() = default;
};

/// One request and its reply. It waits on no thread: only for the socket, for its turn of handshake, or for its turn
/// on the pool. Its socket is touched only on its strand.
class Connection : public std::enable_shared_from_this<Connection> {
public:
    using Clock = std::chrono::steady_clock;

    Connection(ConnectionHost& host, boost::asio::ip::tcp::socket accepted, ConnectionId id, Holder holder,
               Clock::time_point deadline);
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    /// Gives its place in the registry back; from any thread.
    void leave();

    /// From any thread: on its strand, at once, whatever it was doing; a handler that runs goes on, and its answer
    /// is dropped.
    void closeOnItsStrand();

    /// From the accepting thread, before anything else can touch it: what follows runs on its strand. A newcomer
    /// goes straight to the wait rather than through the queue of all the strands first. Throws when memory has run
    /// out; the connection then gives its place back once it is gone.
    void start() { awaitWord(); }

    /// From any thread, once its turn has come.
    void handshakeOnItsStrand();

    /// From any thread: the handler's answer, which one that has been closed drops.
    void replyOnItsStrand(Response response);
    bool isClosed() const { return closed; }

    const ConnectionId id;
    const Holder holder;
    const Clock::time_point deadline;

private:
    using Step = void (Connection::*)();

    /// Whatever it throws closes this connection.
    template <class Work>
    void guarded(Work&& work);
    /// Once the socket can be read, or written, the step is taken again on its strand.
    void await(Io wait, Step step);
    /// Nothing is read, nor any TLS state made, before the client says something.
    void awaitWord() { await(Io::WantRead, &Connection::hear); }
    void hear();
    /// Only what changes goes to the registry.
    void setStage(ConnectionTable::Stage now);
    void readHello();
    /// On its strand: a turn that is free is taken at once, without going round the queue of all the strands.
    void askForTurn(bool hasJustSpoken);
    void takeTurn();
    void handshake();
    void endTurn();
    Moved receive(std::span<char> into);
    Moved send(std::span<const char> from);
    void readRequest();
    /// Whether the request is whole, or cannot be, and has been taken.
    bool parse();
    void take(const boost::system::error_code& error);
    /// Being answered until the last byte of the reply is written, so that no newcomer cuts it off halfway.
    void reply(Response response);
    void writeReply();
    /// The client's close_notify is awaited within the deadline.
    void shutDown();
    void close();

    ConnectionHost& host;
    boost::asio::ip::tcp::socket socket;
    std::atomic<bool> closed = false;
    std::atomic<bool> registered = true;
    // On its strand.
    ConnectionTable::Stage stage = ConnectionTable::Stage::Silent;
    std::vector<unsigned char> hello;
    HelloReader helloReader;
    std::optional<TlsSession> tls;
    bool hasTurn = false;
    /// No larger than the bound on a request.
    boost::beast::flat_buffer buffer;
    std::size_t requestBytes = 0;
    std::optional<boost::beast::http::request_parser<boost::beast::http::string_body>> parser;
    std::string replied;
    std::size_t sent = 0;
};

} // namespace server
