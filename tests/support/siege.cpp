#include "tests/support/siege.h"

#include "engine/http_client.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <fmt/core.h>
#include <json/reader.h>
#include <netinet/in.h>
#include <openssl/err.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <future>
#include <sstream>

namespace rig {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr auto kLinePause = 1s;
constexpr int kOpeners = 16;
constexpr std::chrono::seconds kHandshakePatience{5};
/// Below the game's own time-outs, so that a server that does not answer fails the figure soon.
constexpr std::chrono::seconds kSignInPatience{10};
/// Besides the connections: the game's own files, the server's folder, curl's and the guard's pipes.
constexpr rlim_t kSpareFiles = 256;

/// So that one process can hold every connection.
void allowFiles(rlim_t needed) {
    rlimit files{};
    getrlimit(RLIMIT_NOFILE, &files);
    if (files.rlim_cur >= needed)
        return;
    if (files.rlim_max < needed)
        throw std::runtime_error(fmt::format("{} open files are needed, and the limit is {}", needed, files.rlim_max));
    files.rlim_cur = needed;
    setrlimit(RLIMIT_NOFILE, &files);
}

double statusMegabytes(pid_t process, std::string_view field) {
    std::ifstream status(fmt::format("/proc/{}/status", process));
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(field) && line[field.size()] == ':')
            return std::stod(line.substr(field.size() + 1)) / 1024;
    }
    throw std::runtime_error(fmt::format("process {} has no {}", process, field));
}

/// A first sign-in of a new player, as the game posts it; whether it got its account.
bool signIn(const ServerProgram& server, int player) {
    const std::string text = fmt::format(R"({{"clientStatus":"AAC2000","uuid":"besieged-{0}","userName":"Player{0}",)"
                                         R"("requestCode":"00000001","requestDate":"1"}})",
                                         player);
    const engine::HttpResponse response =
        engine::httpClient().sendAndWait({.method = engine::HttpRequest::Method::Post,
                                          .url = server.url() + "Account/Auth",
                                          .body = "data=" + server.cipher().encrypt(text),
                                          .headers = {"charset=utf-8"},
                                          .connectTimeout = kSignInPatience,
                                          .timeout = kSignInPatience});
    Json::Value reply;
    std::istringstream(server.cipher().decrypt(response.body).value_or("null")) >> reply;
    return response.status == 200 && reply.isObject() && reply["serverStatus"] == "AAS2000";
}

} // namespace

struct Siege::Client {
    int fd = -1;
    SSL* tls = nullptr;
    bool talking = false;

    ~Client() {
        SSL_free(tls);
        ::close(fd);
    }
};

int connectFrom(const std::string& from, int port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {}, .sin_zero = {}};
    inet_pton(AF_INET, from.c_str(), &address.sin_addr);
    bool connected = ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
    connected = connected && ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    if (!connected) {
        ::close(fd);
        throw std::runtime_error("cannot connect from " + from);
    }
    return fd;
}

Siege::Siege(int port, int connections, int addresses)
    : context(SSL_CTX_new(TLS_client_method()), SSL_CTX_free),
      // A slow client writes on after the server has closed.
      previousPipeHandler(std::signal(SIGPIPE, SIG_IGN)) {
    allowFiles(static_cast<rlim_t>(connections) + kSpareFiles);
    for (int i = 0; i < connections; ++i)
        clients.push_back(std::make_unique<Client>());
    // Several at a time, as the handshakes wait for the server.
    std::vector<std::future<void>> openers;
    for (int first = 0; first < kOpeners; ++first) {
        openers.push_back(std::async(std::launch::async, [=, this] {
            for (int i = first; i < connections; i += kOpeners)
                open(*clients[static_cast<std::size_t>(i)], static_cast<Kind>(i % 3),
                     fmt::format("127.0.0.{}", 2 + i % addresses), port);
        }));
    }
    for (std::future<void>& opener : openers)
        opener.get();
    talker = std::thread([this] { talk(); });
}

void Siege::open(Client& client, Kind kind, const std::string& from, int port) {
    client.fd = connectFrom(from, port);
    if (kind == Kind::Silent)
        return;
    client.tls = SSL_new(context.get());
    SSL_set_fd(client.tls, client.fd);
    ERR_clear_error();
    // A server that does not take its part leaves the connection as it is, for the figures to show.
    if (kind == Kind::InHandshake) {
        // The hello goes out, and the reply is never read.
        fcntl(client.fd, F_SETFL, fcntl(client.fd, F_GETFL) | O_NONBLOCK);
        SSL_connect(client.tls);
        return;
    }
    const timeval patience{.tv_sec = kHandshakePatience.count(), .tv_usec = 0};
    setsockopt(client.fd, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    setsockopt(client.fd, SOL_SOCKET, SO_SNDTIMEO, &patience, sizeof patience);
    const std::string_view line = "POST /Account/CheckUUID HTTP/1.1\r\n";
    client.talking =
        SSL_connect(client.tls) == 1 && SSL_write(client.tls, line.data(), static_cast<int>(line.size())) > 0;
}

Siege::~Siege() {
    stopping = true;
    talker.join();
    clients.clear();
    std::signal(SIGPIPE, previousPipeHandler);
}

int Siege::openCount() const {
    std::vector<pollfd> watched;
    for (const auto& client : clients)
        watched.push_back({.fd = client->fd, .events = POLLRDHUP, .revents = 0});
    poll(watched.data(), watched.size(), 0);
    return static_cast<int>(std::ranges::count_if(watched, [](const pollfd& entry) { return entry.revents == 0; }));
}

void Siege::talk() {
    for (int line = 1; !stopping; ++line) {
        const Clock::time_point next = Clock::now() + kLinePause;
        for (const auto& client : clients) {
            const std::string text = fmt::format("X-Line-{}: still here\r\n", line);
            if (client->talking && !stopping)
                client->talking = SSL_write(client->tls, text.data(), static_cast<int>(text.size())) > 0;
        }
        while (!stopping && Clock::now() < next)
            std::this_thread::sleep_for(10ms);
    }
}

SiegeFigures besiege(int connections, int addresses, int signIns) {
    SiegeFigures figures{.connections = connections, .addresses = addresses, .signIns = signIns};
    allowFiles(static_cast<rlim_t>(connections) + kSpareFiles);
    const ServerProgram server;
    figures.idleMegabytes = statusMegabytes(server.pid(), "VmRSS");
    const Siege siege(server.port(), connections, addresses);
    engine::HttpClient& client = engine::httpClient();
    client.setTrustedCertificates(server.certificate());
    for (int player = 1; player <= signIns; ++player) {
        const Clock::time_point began = Clock::now();
        figures.answered += signIn(server, player) ? 1 : 0;
        figures.slowest =
            std::max(figures.slowest, std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - began));
    }
    client.setTrustedCertificates({});
    figures.held = siege.openCount();
    figures.residentMegabytes = statusMegabytes(server.pid(), "VmRSS");
    figures.peakMegabytes = statusMegabytes(server.pid(), "VmHWM");
    return figures;
}

} // namespace rig
