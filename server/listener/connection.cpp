#include "server/listener/connection.h"

#include <boost/asio/post.hpp>
#include <boost/beast/http/write.hpp>
#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <sstream>
#include <utility>

namespace server {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;
using boost::system::error_code;

enum HttpStatus { BadRequest = 400, NotFound = 404, PayloadTooLarge = 413, HeaderTooLarge = 431 };

constexpr std::size_t kMaxBodyBytes = 8192;
constexpr std::uint32_t kMaxHeaderBytes = 8192;
/// Room for what frames a chunked body: its sizes, extensions and trailers.
constexpr std::size_t kMaxFramingBytes = 4096;
/// Every byte of a request counts against this, whichever part it is of. It bounds the buffer too.
constexpr std::size_t kMaxRequestBytes = kMaxHeaderBytes + kMaxBodyBytes + kMaxFramingBytes;
constexpr std::size_t kMaxPathBytes = 64;
/// Taken from the socket at a time.
constexpr std::size_t kReadBytes = 4096;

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

Connection::Connection(ConnectionHost& host, tcp::socket accepted, ConnectionId id, Holder holder,
                       Clock::time_point deadline)
    : id(id), holder(std::move(holder)), deadline(deadline), host(host), socket(std::move(accepted)),
      buffer(kMaxRequestBytes) {}

Connection::~Connection() {
    // Giving its place back hands a turn on, which takes memory: when there is none, this one is gone all the same,
    // and so is the one that the turn was for, which gives its own place back as it goes.
    try {
        leave();
    } catch (const std::exception& error) {
        fmt::print(stderr, "a connection's place is given back in part: {}\n", error.what());
    }
}

void Connection::leave() {
    if (registered.exchange(false))
        host.leave(*this);
}

template <class Work>
void Connection::guarded(Work&& work) {
    try {
        std::forward<Work>(work)();
    } catch (const std::exception& error) {
        // Memory that ran out, or anything else, ends this connection and no other.
        fmt::print(stderr, "a connection is closed: {}\n", error.what());
        close();
    } catch (...) {
        fmt::print(stderr, "a connection is closed\n");
        close();
    }
}

void Connection::closeOnItsStrand() {
    asio::post(socket.get_executor(), [self = shared_from_this()] { self->close(); });
}

void Connection::handshakeOnItsStrand() {
    asio::post(socket.get_executor(), [self = shared_from_this()] { self->guarded([&] { self->takeTurn(); }); });
}

void Connection::replyOnItsStrand(Response response) {
    asio::post(socket.get_executor(), [self = shared_from_this(), response = std::move(response)]() mutable {
        if (!self->closed)
            self->guarded([&] { self->reply(std::move(response)); });
    });
}

void Connection::await(Io wait, Step step) {
    socket.async_wait(wait == Io::WantWrite ? tcp::socket::wait_write : tcp::socket::wait_read,
                      [self = shared_from_this(), step](const error_code& error) {
                          if (!error && !self->closed)
                              self->guarded([&] { ((*self).*step)(); });
                      });
}

void Connection::hear() {
    if (host.tlsContext())
        return readHello();
    // With no handshake, it asks from its first byte.
    setStage(ConnectionTable::Stage::Asking);
    readRequest();
}

void Connection::setStage(ConnectionTable::Stage now) {
    if (std::exchange(stage, now) != now)
        host.setStage(*this, now);
}

/// Into its own buffer, so that a client that stops inside its hello is waited for by the socket alone. No handshake
/// begins before the whole hello is there, so that no client holds a turn by stopping inside it.
void Connection::readHello() {
    for (;;) {
        const std::size_t had = hello.size();
        error_code error;
        const std::size_t ready = std::max<std::size_t>(socket.available(error), 1);
        growHello(hello, had + ready, kMaxHelloBytes);
        const Moved moved =
            movedBy(socket.read_some(asio::buffer(hello.data() + had, hello.size() - had), error), error, Io::WantRead);
        hello.resize(had + moved.bytes);
        if (moved.io == Io::WantRead)
            return await(Io::WantRead, &Connection::readHello);
        if (moved.io != Io::Done)
            return close();
        switch (helloReader.read(hello)) {
        case HelloState::Partial: setStage(ConnectionTable::Stage::Spoken); continue;
        case HelloState::Refused: return close();
        case HelloState::Whole:
            // Most hellos come in one go: the registry hears of both at once.
            return askForTurn(std::exchange(stage, ConnectionTable::Stage::Spoken) != ConnectionTable::Stage::Spoken);
        }
    }
}

void Connection::askForTurn(bool hasJustSpoken) {
    if (host.awaitTurn(shared_from_this(), hasJustSpoken))
        takeTurn();
}

void Connection::takeTurn() {
    if (closed)
        return;
    if (!tls) {
        try {
            tls.emplace(*host.tlsContext(), socket.native_handle(), std::move(hello));
        } catch (const std::runtime_error&) {
            endTurn();
            return close();
        }
    }
    hasTurn = true;
    tls->grantTurn();
    handshake();
}

void Connection::handshake() {
    const Io io = tls->handshake();
    // A turn is one step of work, never a wait: whether the step has written the server's first flight or waits for
    // bytes that have not come, the turn is over, and a hello that the step has not reached asks for another.
    endTurn();
    switch (io) {
    case Io::Done:
        stage = ConnectionTable::Stage::Asking;
        host.advance(*this, stage);
        return readRequest();
    case Io::WantRead:
    case Io::WantWrite: return await(io, &Connection::handshake);
    // The hello that came again after the server asked for another key share is as costly as the first.
    case Io::WantTurn: return askForTurn(false);
    case Io::Ended:
    case Io::Failed: return close();
    }
}

void Connection::endTurn() {
    if (hasTurn) {
        hasTurn = false;
        host.endTurn(*this);
    }
}

Moved Connection::receive(std::span<char> into) {
    if (tls)
        return tls->read(into);
    error_code error;
    const std::size_t got = socket.read_some(asio::buffer(into.data(), into.size()), error);
    return movedBy(got, error, Io::WantRead);
}

Moved Connection::send(std::span<const char> from) {
    if (tls)
        return tls->write(from);
    error_code error;
    const std::size_t put = socket.write_some(asio::buffer(from.data(), from.size()), error);
    return movedBy(put, error, Io::WantWrite);
}

void Connection::readRequest() {
    if (!parser) {
        parser.emplace();
        parser->header_limit(kMaxHeaderBytes);
        parser->body_limit(kMaxBodyBytes);
        parser->eager(true);
    }
    for (;;) {
        // The parser asks for more until a chunk's line or a trailer ends, so the bound is kept here, on what comes.
        if (requestBytes == kMaxRequestBytes)
            return reply({PayloadTooLarge});
        const auto space = buffer.prepare(std::min(kReadBytes, kMaxRequestBytes - requestBytes));
        const Moved moved = receive({static_cast<char*>(space.data()), space.size()});
        switch (moved.io) {
        case Io::Done:
            buffer.commit(moved.bytes);
            requestBytes += moved.bytes;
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

bool Connection::parse() {
    for (;;) {
        error_code error;
        const std::size_t used = parser->put(buffer.data(), error);
        buffer.consume(used);
        // What the parser has taken it holds itself: a client that stops holds no room beside what it has sent.
        if (buffer.size() == 0)
            buffer.shrink_to_fit();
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

void Connection::take(const error_code& error) {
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
    buffer.clear();
    buffer.shrink_to_fit();
    const std::optional<std::string> path = gamePath(request.target());
    if (request.method() != http::verb::post || !path)
        return reply({NotFound});
    setStage(ConnectionTable::Stage::Answering);
    host.answer(shared_from_this(), *path, std::move(request.body()));
}

void Connection::reply(Response response) {
    setStage(ConnectionTable::Stage::Answering);
    replied = replyText(std::move(response));
    sent = 0;
    writeReply();
}

void Connection::writeReply() {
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

void Connection::shutDown() {
    const Io io = tls->shutdown();
    if (io == Io::WantRead || io == Io::WantWrite)
        return await(io, &Connection::shutDown);
    close();
}

void Connection::close() {
    if (!closed.exchange(true)) {
        error_code ignored;
        socket.shutdown(tcp::socket::shutdown_both, ignored);
        socket.close(ignored);
    }
    endTurn();
    leave();
}

} // namespace server
