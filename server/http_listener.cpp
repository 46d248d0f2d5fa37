#include "server/http_listener.h"

#include "server/http_connection.h"

#include <fmt/core.h>
#include <openssl/err.h>

#include <map>
#include <mutex>
#include <utility>

namespace server {
namespace {

constexpr std::size_t kMaxBodyBytes = 8192;

using TlsContext = std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)>;

std::string lastTlsError() {
    std::array<char, 256> text{};
    ERR_error_string_n(ERR_get_error(), text.data(), text.size());
    return text.data();
}

TlsContext makeTlsContext(const TlsFiles& files) {
    TlsContext context(SSL_CTX_new(TLS_server_method()), SSL_CTX_free);
    const auto fail = [](const std::string& what) {
        throw std::runtime_error(fmt::format("{}: {}", what, lastTlsError()));
    };
    if (!context || SSL_CTX_set_min_proto_version(context.get(), TLS1_2_VERSION) != 1)
        fail("cannot set up TLS");
    if (SSL_CTX_use_certificate_chain_file(context.get(), files.certificate.c_str()) != 1)
        fail(fmt::format("cannot read the certificate {}", files.certificate.string()));
    if (SSL_CTX_use_PrivateKey_file(context.get(), files.key.c_str(), SSL_FILETYPE_PEM) != 1 ||
        SSL_CTX_check_private_key(context.get()) != 1)
        fail(fmt::format("cannot read the certificate's key {}", files.key.string()));
    return context;
}

/// The connections open from each address.
class Admission {
public:
    /// Leaves its place when it goes.
    class Ticket {
    public:
        Ticket(Admission& owner, std::string from) : admission(&owner), address(std::move(from)) {}
        Ticket(Ticket&& other) noexcept : admission(std::exchange(other.admission, nullptr)), address(other.address) {}
        Ticket(const Ticket&) = delete;
        Ticket& operator=(const Ticket&) = delete;
        Ticket& operator=(Ticket&&) = delete;
        ~Ticket() {
            if (admission)
                admission->leave(address);
        }

    private:
        Admission* admission;
        std::string address;
    };

    explicit Admission(int limit) : perAddress(limit) {}

    std::optional<Ticket> enter(const std::string& address) {
        const std::scoped_lock lock(mutex);
        int& count = open[address];
        if (count >= perAddress)
            return std::nullopt;
        ++count;
        return Ticket(*this, address);
    }

private:
    void leave(const std::string& address) {
        const std::scoped_lock lock(mutex);
        if (--open[address] == 0)
            open.erase(address);
    }

    const int perAddress;
    std::mutex mutex;
    std::map<std::string, int> open;
};

} // namespace

/// Reads each request through an `HttpConnection` of its own, so that its deadlines hold, and answers one request on
/// each connection.
class HttpListener::BoundedServer final : public httplib::Server {
public:
    BoundedServer(const std::optional<TlsFiles>& tls, const ListenerLimits& limits)
        : tlsContext(tls ? makeTlsContext(*tls) : TlsContext(nullptr, SSL_CTX_free)), bounds(limits),
          admission(limits.connectionsPerAddress) {
        new_task_queue = [threads = limits.threads] { return new httplib::ThreadPool(threads); };
    }

    /// The library listens with a backlog of 5; in a burst of connections, the rest would try again a second later.
    void widenBacklog() { ::listen(svr_sock_, SOMAXCONN); }

    void close() {
        stopping = true;
        stop();
    }

private:
    bool process_and_close_socket(socket_t socket) override {
        HttpConnection connection(socket, tlsContext.get(), HttpConnection::Clock::now() + bounds.requestTime,
                                  bounds.replyTime, stopping);
        const std::optional<Admission::Ticket> ticket = admission.enter(addressOf(socket, true).first);
        bool closed = false;
        return ticket && connection.open() && process_request(connection, true, closed, {});
    }

    const TlsContext tlsContext;
    const ListenerLimits bounds;
    Admission admission;
    std::atomic<bool> stopping = false;
};

HttpListener::HttpListener(const std::string& address, int port, Handler handler, const std::optional<TlsFiles>& tls,
                           const ListenerLimits& limits)
    : http(std::make_unique<BoundedServer>(tls, limits)) {
    http->set_payload_max_length(kMaxBodyBytes);
    http->set_tcp_nodelay(true);
    // The library's default, SO_REUSEPORT, would let a second server share the port unnoticed.
    http->set_socket_options([](socket_t socket) {
        const int on = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    });
    http->Post("/(.{1,64})", [handler = std::move(handler)](const httplib::Request& request, httplib::Response& reply) {
        const Response response = handler(request.matches[1].str(), request.body);
        reply.status = response.status;
        reply.set_content(response.body, "text/plain");
    });

    boundPort = port == 0 ? http->bind_to_any_port(address) : http->bind_to_port(address, port) ? port : -1;
    if (boundPort < 0)
        throw std::runtime_error(fmt::format("cannot listen on {}:{}", address, port));
    http->widenBacklog();
    listening = std::async(std::launch::async, [this] { return http->listen_after_bind(); });
    // A stop that came before the loop began would be lost.
    while (!http->is_running() && listening.wait_for(std::chrono::microseconds(100)) == std::future_status::timeout) {
    }
}

HttpListener::~HttpListener() {
    http->close();
    listening.wait();
}

} // namespace server
