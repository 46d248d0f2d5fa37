#include "tests/support/server/siege.h"

#include "engine/platform/http_client.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <fmt/core.h>
#include <json/reader.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <openssl/err.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <sched.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <csignal>
#include <fstream>
#include <functional>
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
const std::string kPlayersAddress = "127.0.0.1";
/// Of a player beside silent connections, which the server cannot tell from his own until his hello has come.
constexpr int kHandshakeAttempts = 3;
/// A flood stops by itself at the latest after this, should its owner never stop it.
constexpr auto kFloodLife = std::chrono::minutes(5);
constexpr int kFloodTick = 20; // ms
/// Of each thread of a flood of hellos.
constexpr int kHellosAtOnce = 500;

} // namespace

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

namespace {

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
    Clock::time_point opened{};
    SSL* tls = nullptr;
    bool talking = false;

    ~Client() {
        SSL_free(tls);
        ::close(fd);
    }
};

namespace {

/// A connection begun from `from` to 127.0.0.1, or from an IPv6 address to ::1, which may still be on its way when
/// `waits` is false.
int openFrom(const std::string& from, int port, bool waits) {
    const bool v6 = from.find(':') != std::string::npos;
    const int fd = ::socket(v6 ? AF_INET6 : AF_INET, SOCK_STREAM | SOCK_CLOEXEC | (waits ? 0 : SOCK_NONBLOCK), 0);
    sockaddr_storage source{}, target{};
    socklen_t size = 0;
    if (v6) {
        // An address of a prefix routed to the loopback, which no interface holds itself.
        const int on = 1;
        setsockopt(fd, IPPROTO_IPV6, IPV6_FREEBIND, &on, sizeof on);
        auto& own = reinterpret_cast<sockaddr_in6&>(source);
        auto& server = reinterpret_cast<sockaddr_in6&>(target);
        own.sin6_family = server.sin6_family = AF_INET6;
        inet_pton(AF_INET6, from.c_str(), &own.sin6_addr);
        server.sin6_port = htons(static_cast<std::uint16_t>(port));
        server.sin6_addr = in6addr_loopback;
        size = sizeof(sockaddr_in6);
    } else {
        auto& own = reinterpret_cast<sockaddr_in&>(source);
        auto& server = reinterpret_cast<sockaddr_in&>(target);
        own.sin_family = server.sin_family = AF_INET;
        inet_pton(AF_INET, from.c_str(), &own.sin_addr);
        server.sin_port = htons(static_cast<std::uint16_t>(port));
        inet_pton(AF_INET, "127.0.0.1", &server.sin_addr);
        size = sizeof(sockaddr_in);
    }
    const bool connected =
        ::bind(fd, reinterpret_cast<sockaddr*>(&source), size) == 0 &&
        (::connect(fd, reinterpret_cast<sockaddr*>(&target), size) == 0 || (!waits && errno == EINPROGRESS));
    if (!connected) {
        ::close(fd);
        throw std::runtime_error("cannot connect from " + from);
    }
    return fd;
}

} // namespace

namespace {

/// Of a flood's sources, those of one of its threads.
std::vector<std::string> shareOf(const std::vector<std::string>& sources, int thread, int threads) {
    std::vector<std::string> own;
    for (auto i = static_cast<std::size_t>(thread); i < sources.size(); i += static_cast<std::size_t>(threads))
        own.push_back(sources[i]);
    return own;
}

} // namespace

int connectFrom(const std::string& from, int port) {
    return openFrom(from, port, true);
}

PrivateNetwork::PrivateNetwork(const std::string& localPrefix)
    : previous(::open("/proc/thread-self/ns/net", O_RDONLY)) {
    if (previous < 0 || unshare(CLONE_NEWNET) != 0) {
        ::close(previous);
        throw std::runtime_error("no network of its own may be made here");
    }
    // A short command that changes only the network that this thread has just made.
    if (std::system(fmt::format("ip link set lo up && ip -6 route add local {} dev lo", localPrefix).c_str()) != 0) {
        setns(previous, CLONE_NEWNET);
        ::close(previous);
        throw std::runtime_error("the loopback of a network of its own cannot be set up");
    }
}

PrivateNetwork::~PrivateNetwork() {
    setns(previous, CLONE_NEWNET);
    ::close(previous);
}

int floodFrom(const std::string& from, int port) {
    try {
        return openFrom(from, port, false);
    } catch (const std::runtime_error&) {
        return -1;
    }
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
    client.opened = Clock::now();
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

int Siege::closedEarly(std::chrono::milliseconds exchangeTime) const {
    // Looked at before the clock, so that one closed on time is never taken for one closed early.
    std::vector<pollfd> watched;
    for (const auto& client : clients)
        watched.push_back({.fd = client->fd, .events = POLLRDHUP, .revents = 0});
    poll(watched.data(), watched.size(), 0);
    const Clock::time_point now = Clock::now();
    int early = 0;
    for (std::size_t i = 0; i < clients.size(); ++i)
        early += watched[i].revents != 0 && now - clients[i]->opened < exchangeTime ? 1 : 0;
    return early;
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

namespace {

/// Until `stopping` or the flood's life is over, hands `ready` each of `watched` that the server has answered, or that
/// has no socket; then closes them all.
void watchUntilStopped(const std::atomic<bool>& stopping, std::vector<pollfd>& watched,
                       const std::function<void(std::size_t)>& ready) {
    const Clock::time_point giveUp = Clock::now() + kFloodLife;
    while (!stopping && Clock::now() < giveUp) {
        poll(watched.data(), watched.size(), kFloodTick);
        for (std::size_t i = 0; i < watched.size(); ++i) {
            if (watched[i].fd < 0 || watched[i].revents != 0)
                ready(i);
        }
    }
    for (const pollfd& entry : watched)
        ::close(entry.fd);
}

} // namespace

SilentFlood::SilentFlood(int port, std::vector<std::string> from, std::string saying)
    : sources(std::move(from)), said(std::move(saying)) {
    allowFiles(static_cast<rlim_t>(sources.size()) + kSpareFiles);
    runner = std::thread([this, port] { run(port); });
}

SilentFlood::~SilentFlood() {
    stopping = true;
    runner.join();
}

void SilentFlood::run(int port) {
    // What it says goes once the connection is made; then it waits for the close.
    const short firstWait = said.empty() ? POLLRDHUP : POLLOUT;
    std::vector<pollfd> watched;
    for (const std::string& from : sources)
        watched.push_back({.fd = floodFrom(from, port), .events = firstWait, .revents = 0});
    watchUntilStopped(stopping, watched, [&](std::size_t i) {
        pollfd& entry = watched[i];
        if (entry.fd >= 0 && entry.events == POLLOUT && entry.revents == POLLOUT &&
            ::send(entry.fd, said.data(), said.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(said.size())) {
            entry.events = POLLRDHUP;
            return;
        }
        if (entry.fd >= 0) {
            ::close(entry.fd);
            ++reopenings;
        }
        entry = {.fd = floodFrom(sources[i], port), .events = firstWait, .revents = 0};
    });
}

namespace {

/// What a client first says over TLS, made once and sent as it is by every connection of a flood. By default its key
/// share is one that the server takes at once, so that each hello costs it a whole handshake; the first of `groups`
/// has the key share.
std::string recordedHello(const char* groups = "X25519") {
    const std::unique_ptr<SSL_CTX, void (*)(SSL_CTX*)> context(SSL_CTX_new(TLS_client_method()), SSL_CTX_free);
    SSL_CTX_set1_groups_list(context.get(), groups);
    const std::unique_ptr<SSL, void (*)(SSL*)> tls(SSL_new(context.get()), SSL_free);
    BIO* const written = BIO_new(BIO_s_mem());
    SSL_set_bio(tls.get(), BIO_new(BIO_s_mem()), written);
    SSL_connect(tls.get());
    char* bytes = nullptr;
    const long size = BIO_get_mem_data(written, &bytes);
    if (size <= 0)
        throw std::runtime_error("no TLS hello was made");
    return {bytes, static_cast<std::size_t>(size)};
}

} // namespace

std::string wholeHello() {
    return recordedHello();
}

std::string paddedHello(std::size_t bytes) {
    constexpr std::size_t kRecordHeader = 5, kMessageHeader = 4, kMostInARecord = 16384;
    constexpr char kPaddingExtension = 21;
    const std::string hello = recordedHello();
    std::string message = hello.substr(kRecordHeader);
    const auto byteAt = [&](std::size_t at) {
        return static_cast<std::size_t>(static_cast<unsigned char>(message[at]));
    };
    const auto put = [&](std::size_t at, std::size_t value, int width) {
        for (int i = 0; i < width; ++i)
            message[at + static_cast<std::size_t>(i)] = static_cast<char>(value >> (8 * (width - 1 - i)) & 0xff);
    };
    // The extensions' length comes after the version, the random, the session id, the ciphers and the compressions.
    std::size_t at = kMessageHeader + 2 + 32;
    at += 1 + byteAt(at);
    at += 2 + (byteAt(at) << 8 | byteAt(at + 1));
    at += 1 + byteAt(at);
    const std::size_t padding = bytes > hello.size() + 4 ? bytes - hello.size() - 4 : 0;
    message += std::string{'\0', kPaddingExtension, static_cast<char>(padding >> 8), static_cast<char>(padding & 0xff)};
    message += std::string(padding, '\0');
    put(at, (byteAt(at) << 8 | byteAt(at + 1)) + 4 + padding, 2);
    put(1, message.size() - kMessageHeader, 3);
    std::string records;
    for (std::size_t from = 0; from < message.size(); from += kMostInARecord) {
        const std::string part = message.substr(from, kMostInARecord);
        records += hello.substr(0, 3) + static_cast<char>(part.size() >> 8) + static_cast<char>(part.size() & 0xff);
        records += part;
    }
    return records;
}

namespace {

double cpuMilliseconds(pid_t process) {
    std::ifstream stat(fmt::format("/proc/{}/stat", process));
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    // From the state on, after the command's name which may hold spaces: user and system time are the 12th and 13th.
    std::istringstream fields(text.substr(text.rfind(')') + 2));
    std::vector<std::string> field(11);
    for (std::string& each : field)
        fields >> each;
    long user = 0, system = 0;
    fields >> user >> system;
    return static_cast<double>(user + system) * 1000 / static_cast<double>(sysconf(_SC_CLK_TCK));
}

} // namespace

HelloFlood::HelloFlood(int port, const std::vector<std::string>& sources, int threads, int atOnce)
    : hello(recordedHello()) {
    allowFiles(static_cast<rlim_t>(threads * atOnce) + kSpareFiles);
    for (int thread = 0; thread < threads; ++thread) {
        std::vector<std::string> own = shareOf(sources, thread, threads);
        runners.emplace_back([this, port, atOnce, own = std::move(own)] { run(port, own, atOnce); });
    }
}

HelloFlood::~HelloFlood() {
    stopping = true;
    for (std::thread& runner : runners)
        runner.join();
}

void HelloFlood::run(int port, std::vector<std::string> sources, int atOnce) {
    std::size_t next = 0;
    const auto reopen = [&](pollfd& entry) {
        if (entry.fd >= 0)
            ::close(entry.fd);
        entry = {.fd = floodFrom(sources[next++ % sources.size()], port), .events = POLLOUT, .revents = 0};
    };
    std::vector<pollfd> watched(static_cast<std::size_t>(atOnce), pollfd{.fd = -1, .events = 0, .revents = 0});
    for (pollfd& entry : watched)
        reopen(entry);
    const Clock::time_point giveUp = Clock::now() + kFloodLife;
    std::array<char, 4096> answer{};
    while (!stopping && Clock::now() < giveUp) {
        poll(watched.data(), watched.size(), kFloodTick);
        for (pollfd& entry : watched) {
            if (entry.fd >= 0 && entry.revents == 0)
                continue;
            if (entry.events == POLLOUT && entry.revents == POLLOUT &&
                ::send(entry.fd, hello.data(), hello.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(hello.size())) {
                entry.events = POLLIN;
                continue;
            }
            if (entry.events == POLLIN && ::recv(entry.fd, answer.data(), answer.size(), MSG_DONTWAIT) > 0)
                ++answers;
            reopen(entry);
        }
    }
    for (const pollfd& entry : watched)
        ::close(entry.fd);
}

namespace {

/// Connections from the sources in turn, each of which sends what `say` gives for it at once.
std::vector<int> openSaying(int port, const std::vector<std::string>& sources, int connections,
                            const std::function<std::string_view(int)>& say) {
    allowFiles(static_cast<rlim_t>(connections) + kSpareFiles);
    std::vector<int> sockets;
    for (int i = 0; i < connections; ++i) {
        const int fd = connectFrom(sources[static_cast<std::size_t>(i) % sources.size()], port);
        const std::string_view bytes = say(i);
        ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        sockets.push_back(fd);
    }
    return sockets;
}

void closeAll(const std::vector<int>& sockets) {
    for (const int fd : sockets)
        ::close(fd);
}

} // namespace

std::vector<std::string> floodAddresses(int count, int firstGroup) {
    std::vector<std::string> addresses;
    for (int i = 0; i < count; ++i)
        addresses.push_back(fmt::format("127.0.{}.{}", firstGroup + i / 250, 1 + i % 250));
    return addresses;
}

PartialHellos::PartialHellos(int port, const std::vector<std::string>& sources, int connections, std::size_t bytes) {
    const std::string hello = recordedHello();
    const std::string part = hello.substr(0, bytes == kAllButTheLast ? hello.size() - 1 : bytes);
    sockets = openSaying(port, sources, connections, [&](int) { return std::string_view(part); });
}

PartialHellos::~PartialHellos() {
    closeAll(sockets);
}

namespace {

/// The first `bytes` of a request whose header does not end there.
std::string endlessHeader(std::size_t bytes) {
    std::string request = "POST /Account/CheckUUID HTTP/1.1\r\nX-Padding: ";
    request.resize(std::max(request.size(), bytes), 'x');
    request.resize(bytes);
    return request;
}

} // namespace

StoppedInsideARecord::StoppedInsideARecord(int port, const std::vector<std::string>& sources, int count,
                                           std::size_t requestBytes, std::size_t recordBytes)
    : StoppedInsideARecord(port, sources, count, endlessHeader(requestBytes), recordBytes) {}

StoppedInsideARecord::StoppedInsideARecord(int port, const std::vector<std::string>& sources, int count,
                                           std::string request, std::size_t recordBytes)
    : context(SSL_CTX_new(TLS_client_method()), SSL_CTX_free) {
    allowFiles(static_cast<rlim_t>(count) + kSpareFiles);
    // A record of application data, of which half comes.
    const std::string start = std::string{'\x17', '\x03', '\x03', static_cast<char>(recordBytes >> 8 & 0xff),
                                          static_cast<char>(recordBytes & 0xff)} +
                              std::string(recordBytes / 2, '\0');
    const timeval patience{.tv_sec = kHandshakePatience.count(), .tv_usec = 0};
    for (int i = 0; i < count; ++i) {
        const int fd = connectFrom(sources[static_cast<std::size_t>(i) % sources.size()], port);
        setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
        SSL* const tls = SSL_new(context.get());
        SSL_set_fd(tls, fd);
        connections.emplace_back(fd, tls);
        if (SSL_connect(tls) != 1)
            continue;
        if (!request.empty())
            SSL_write(tls, request.data(), static_cast<int>(request.size()));
        ::send(fd, start.data(), start.size(), MSG_NOSIGNAL);
    }
}

TrickledHellos::TrickledHellos(int port, std::vector<std::string> from, std::size_t bytes) : sources(std::move(from)) {
    constexpr std::size_t kRecordHeader = 5;
    const std::string hello = paddedHello(bytes);
    std::string message;
    // The records of a padded hello, their headers left out.
    for (std::size_t at = 0; at + kRecordHeader <= hello.size();) {
        const std::size_t length =
            static_cast<unsigned char>(hello[at + 3]) << 8 | static_cast<unsigned char>(hello[at + 4]);
        message += hello.substr(at + kRecordHeader, length);
        at += kRecordHeader + length;
    }
    for (const char byte : message)
        records.push_back(hello.substr(0, 3) + std::string{'\0', '\1', byte});
    records.pop_back();
    allowFiles(static_cast<rlim_t>(sources.size()) + kSpareFiles);
    runner = std::thread([this, port] { run(port); });
}

TrickledHellos::~TrickledHellos() {
    stopping = true;
    runner.join();
}

void TrickledHellos::run(int port) {
    std::vector<pollfd> watched;
    std::vector<std::size_t> next(sources.size(), 0);
    const auto open = [&](std::size_t i) {
        const int fd = floodFrom(sources[i], port);
        const int noDelay = 1;
        setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &noDelay, sizeof noDelay);
        next[i] = 0;
        return pollfd{.fd = fd, .events = POLLOUT, .revents = 0};
    };
    for (std::size_t i = 0; i < sources.size(); ++i)
        watched.push_back(open(i));
    watchUntilStopped(stopping, watched, [&](std::size_t i) {
        pollfd& entry = watched[i];
        const std::string& record = records[next[i]];
        if (entry.revents == POLLOUT &&
            ::send(entry.fd, record.data(), record.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(record.size()) &&
            ++next[i] < records.size())
            return;
        if (next[i] == records.size())
            ++hellos;
        ::close(entry.fd);
        entry = open(i);
    });
}

StoppedInsideARecord::~StoppedInsideARecord() {
    for (const auto& [fd, tls] : connections) {
        SSL_free(tls);
        ::close(fd);
    }
}

WholeHellos::WholeHellos(int port, const std::vector<std::string>& sources, int connections, std::size_t largeBytes) {
    const std::string small = recordedHello(), large = paddedHello(largeBytes);
    sockets =
        openSaying(port, sources, connections, [&](int i) { return std::string_view(i % 2 == 0 ? small : large); });
}

WholeHellos::~WholeHellos() {
    closeAll(sockets);
}

RetriedHellos::RetriedHellos(int port, const std::vector<std::string>& sources, int connections, std::size_t bytes) {
    constexpr std::size_t kMostInARecord = 16384;
    constexpr unsigned char kHandshakeRecord = 22, kClientHello = 1;
    // A key share on a curve that the server does not take, beside one that it does.
    const std::string first = recordedHello("P-384:X25519");
    const std::size_t declared = 2 * bytes;
    std::string message{static_cast<char>(kClientHello), static_cast<char>(declared >> 16 & 0xff),
                        static_cast<char>(declared >> 8 & 0xff), static_cast<char>(declared & 0xff)};
    message.resize(declared + 4, '\0');
    std::string second;
    for (std::size_t from = 0; second.size() < bytes; from += kMostInARecord) {
        const std::size_t size = std::min(kMostInARecord, message.size() - from);
        second += std::string{static_cast<char>(kHandshakeRecord), '\x03', '\x03', static_cast<char>(size >> 8),
                              static_cast<char>(size & 0xff)};
        second += message.substr(from, size);
    }
    second.resize(bytes);
    sockets = openSaying(port, sources, connections, [&](int) { return std::string_view(first); });
    const timeval patience{.tv_sec = kHandshakePatience.count(), .tv_usec = 0};
    std::array<char, 4096> answer{};
    for (const int fd : sockets) {
        setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
        if (::recv(fd, answer.data(), answer.size(), 0) <= 0)
            continue;
        ++retried;
        ::send(fd, second.data(), second.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
    }
}

RetriedHellos::~RetriedHellos() {
    closeAll(sockets);
}

int RetriedHellos::openCount() const {
    std::array<char, 4096> bytes{};
    return static_cast<int>(std::ranges::count_if(sockets, [&](int fd) {
        ssize_t got = 0;
        while ((got = ::recv(fd, bytes.data(), bytes.size(), MSG_DONTWAIT)) > 0) {
        }
        return got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK);
    }));
}

namespace {

/// One of a flood's connections over TLS, or none yet.
struct FloodLink {
    int fd = -1;
    SSL* tls = nullptr;

    void drop() {
        SSL_free(std::exchange(tls, nullptr));
        ::close(std::exchange(fd, -1));
    }
};

/// A connection from `from` whose TLS handshake is done, each step within a handshake's patience; false, with nothing
/// left open, when it cannot be made.
bool connectOverTls(SSL_CTX* context, const std::string& from, int port, int& fd, SSL*& tls) {
    try {
        fd = connectFrom(from, port);
    } catch (const std::runtime_error&) {
        return false;
    }
    const timeval patience{.tv_sec = kHandshakePatience.count(), .tv_usec = 0};
    setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &patience, sizeof patience);
    tls = SSL_new(context);
    SSL_set_fd(tls, fd);
    ERR_clear_error();
    if (SSL_connect(tls) == 1)
        return true;
    SSL_free(std::exchange(tls, nullptr));
    ::close(std::exchange(fd, -1));
    return false;
}

} // namespace

SignUpFlood::SignUpFlood(const ServerProgram& server, const std::vector<std::string>& sources, int connections,
                         int threads)
    : context(SSL_CTX_new(TLS_client_method()), SSL_CTX_free),
      // The server closes those that it displaces while their request is on its way.
      previousPipeHandler(std::signal(SIGPIPE, SIG_IGN)) {
    allowFiles(static_cast<rlim_t>(connections) + kSpareFiles);
    for (int thread = 0; thread < threads; ++thread) {
        std::vector<std::string> own;
        for (auto i = static_cast<std::size_t>(thread); i < sources.size(); i += static_cast<std::size_t>(threads))
            own.push_back(sources[i]);
        runners.emplace_back([this, &server, thread, own = std::move(own), each = connections / threads] {
            run(server, own, each, thread);
        });
    }
}

SignUpFlood::~SignUpFlood() {
    stopping = true;
    for (std::thread& runner : runners)
        runner.join();
    std::signal(SIGPIPE, previousPipeHandler);
}

void SignUpFlood::run(const ServerProgram& server, std::vector<std::string> sources, int connections, int thread) {
    enum class Step { Connecting, Handshaking, Asking, Reading };
    struct Asker {
        SSL* tls = nullptr;
        Step step = Step::Connecting;
        std::string request;
        bool answered = false;
    };
    std::vector<Asker> askers(static_cast<std::size_t>(connections));
    std::vector<pollfd> watched(askers.size(), pollfd{.fd = -1, .events = 0, .revents = 0});
    int made = 0;
    std::size_t next = 0;
    const auto reopen = [&](std::size_t i) {
        SSL_free(std::exchange(askers[i].tls, nullptr));
        ::close(watched[i].fd);
        const std::string text =
            fmt::format(R"({{"clientStatus":"AAC2000","uuid":"flood-{0}-{1}",)"
                        R"("userName":"Flood{0}x{1}","requestCode":"00000001","requestDate":"1"}})",
                        thread, ++made);
        const std::string body = "data=" + server.cipher().encrypt(text);
        askers[i] = {.tls = nullptr,
                     .step = Step::Connecting,
                     .request = fmt::format("POST /Account/Auth HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: "
                                            "application/x-www-form-urlencoded\r\nContent-Length: {}\r\n\r\n{}",
                                            body.size(), body),
                     .answered = false};
        watched[i] = {
            .fd = floodFrom(sources[next++ % sources.size()], server.port()), .events = POLLOUT, .revents = 0};
    };
    for (std::size_t i = 0; i < askers.size(); ++i)
        reopen(i);
    // What a step of TLS waits for, or -1 when the connection is over.
    const auto waitsFor = [](SSL* tls, int result) -> short {
        switch (SSL_get_error(tls, result)) {
        case SSL_ERROR_WANT_READ: return POLLIN;
        case SSL_ERROR_WANT_WRITE: return POLLOUT;
        default: return -1;
        }
    };
    std::array<char, 4096> bytes{};
    const Clock::time_point giveUp = Clock::now() + kFloodLife;
    while (!stopping && Clock::now() < giveUp) {
        poll(watched.data(), watched.size(), kFloodTick);
        for (std::size_t i = 0; i < askers.size(); ++i) {
            Asker& asker = askers[i];
            if (watched[i].fd >= 0 && watched[i].revents == 0)
                continue;
            if (watched[i].fd < 0 || (asker.step == Step::Connecting && watched[i].revents != POLLOUT)) {
                reopen(i);
                continue;
            }
            if (asker.step == Step::Connecting) {
                asker.tls = SSL_new(context.get());
                SSL_set_fd(asker.tls, watched[i].fd);
                asker.step = Step::Handshaking;
            }
            short wait = 0;
            ERR_clear_error();
            if (asker.step == Step::Handshaking) {
                const int result = SSL_connect(asker.tls);
                wait = result == 1 ? short{0} : waitsFor(asker.tls, result);
                if (result == 1)
                    asker.step = Step::Asking;
            }
            if (asker.step == Step::Asking) {
                const int result = SSL_write(asker.tls, asker.request.data(), static_cast<int>(asker.request.size()));
                wait = result > 0 ? short{POLLIN} : waitsFor(asker.tls, result);
                if (result > 0)
                    asker.step = Step::Reading;
            } else if (asker.step == Step::Reading) {
                int got = 0;
                while ((got = SSL_read(asker.tls, bytes.data(), static_cast<int>(bytes.size()))) > 0) {
                    if (!asker.answered &&
                        std::string_view(bytes.data(), static_cast<std::size_t>(got)).starts_with("HTTP/1.1 200")) {
                        asker.answered = true;
                        ++answers;
                    }
                }
                wait = waitsFor(asker.tls, got);
            }
            if (wait < 0)
                reopen(i);
            else
                watched[i].events = wait;
        }
    }
    for (std::size_t i = 0; i < askers.size(); ++i) {
        SSL_free(askers[i].tls);
        ::close(watched[i].fd);
    }
}

KeyUpdateFlood::KeyUpdateFlood(int port, const std::vector<std::string>& sources, int connections, int threads)
    : context(SSL_CTX_new(TLS_client_method()), SSL_CTX_free),
      // The server closes those that ask too much, while their next key update is on its way.
      previousPipeHandler(std::signal(SIGPIPE, SIG_IGN)) {
    SSL_CTX_set_min_proto_version(context.get(), TLS1_3_VERSION);
    allowFiles(static_cast<rlim_t>(connections) + kSpareFiles);
    for (int thread = 0; thread < threads; ++thread) {
        std::vector<std::string> own = shareOf(sources, thread, threads);
        runners.emplace_back(
            [this, port, own = std::move(own), each = connections / threads] { run(port, own, each); });
    }
}

KeyUpdateFlood::~KeyUpdateFlood() {
    stopping = true;
    for (std::thread& runner : runners)
        runner.join();
    std::signal(SIGPIPE, previousPipeHandler);
}

void KeyUpdateFlood::run(int port, std::vector<std::string> sources, int connections) {
    std::vector<FloodLink> updaters(static_cast<std::size_t>(connections));
    const Clock::time_point giveUp = Clock::now() + kFloodLife;
    while (!stopping && Clock::now() < giveUp) {
        for (std::size_t i = 0; i < updaters.size() && !stopping; ++i) {
            FloodLink& updater = updaters[i];
            if (!updater.tls &&
                !connectOverTls(context.get(), sources[i % sources.size()], port, updater.fd, updater.tls))
                continue;
            ERR_clear_error();
            if (SSL_key_update(updater.tls, SSL_KEY_UPDATE_REQUESTED) == 1 && SSL_do_handshake(updater.tls) == 1) {
                ++updates;
            } else {
                updater.drop();
            }
        }
    }
    for (FloodLink& updater : updaters)
        updater.drop();
}

ByteByByte::ByteByByte(int port, const std::vector<std::string>& sources, int connections,
                       std::chrono::milliseconds gap)
    : context(SSL_CTX_new(TLS_client_method()), SSL_CTX_free), previousPipeHandler(std::signal(SIGPIPE, SIG_IGN)) {
    allowFiles(static_cast<rlim_t>(connections) + kSpareFiles);
    runner = std::thread([this, port, sources, connections, gap] { run(port, sources, connections, gap); });
}

ByteByByte::~ByteByByte() {
    stopping = true;
    runner.join();
    std::signal(SIGPIPE, previousPipeHandler);
}

void ByteByByte::run(int port, std::vector<std::string> sources, int connections, std::chrono::milliseconds gap) {
    // A header that goes on until the server's limit on headers ends it.
    const std::string start = "POST /Account/CheckUUID HTTP/1.1\r\nX-Padding: ";
    struct Sender {
        int fd = -1;
        SSL* tls = nullptr;
        std::size_t sent = 0;
    };
    std::vector<Sender> senders(static_cast<std::size_t>(connections));
    const auto drop = [](Sender& sender) {
        SSL_free(std::exchange(sender.tls, nullptr));
        ::close(std::exchange(sender.fd, -1));
        sender.sent = 0;
    };
    const Clock::time_point giveUp = Clock::now() + kFloodLife;
    for (Clock::time_point next = Clock::now(); !stopping && Clock::now() < giveUp; next += gap) {
        std::this_thread::sleep_until(next);
        for (std::size_t i = 0; i < senders.size() && !stopping; ++i) {
            Sender& sender = senders[i];
            if (!sender.tls && !connectOverTls(context.get(), sources[i % sources.size()], port, sender.fd, sender.tls))
                continue;
            const char byte = sender.sent < start.size() ? start[sender.sent] : 'x';
            ERR_clear_error();
            if (SSL_write(sender.tls, &byte, 1) == 1) {
                ++sender.sent;
                ++bytes;
            } else {
                drop(sender);
            }
        }
    }
    for (Sender& sender : senders)
        drop(sender);
}

EndlessChunks::EndlessChunks(int port, const std::vector<std::string>& sources, int connections, int threads, Part part)
    : context(SSL_CTX_new(TLS_client_method()), SSL_CTX_free), previousPipeHandler(std::signal(SIGPIPE, SIG_IGN)) {
    allowFiles(static_cast<rlim_t>(connections) + kSpareFiles);
    for (int thread = 0; thread < threads; ++thread) {
        std::vector<std::string> own = shareOf(sources, thread, threads);
        runners.emplace_back(
            [this, port, part, own = std::move(own), each = connections / threads] { run(port, own, each, part); });
    }
}

EndlessChunks::~EndlessChunks() {
    stopping = true;
    for (std::thread& runner : runners)
        runner.join();
    std::signal(SIGPIPE, previousPipeHandler);
}

void EndlessChunks::run(int port, std::vector<std::string> sources, int connections, Part part) {
    constexpr std::size_t kWrittenAtOnce = 16384;
    const std::string start = std::string("POST /Account/Auth HTTP/1.1\r\nHost: 127.0.0.1\r\nTransfer-Encoding: "
                                          "chunked\r\n\r\n") +
                              (part == Part::Extension ? "1;" : "1\r\nx\r\n0\r\nX-Trailer: ");
    const std::string more(kWrittenAtOnce, 'a');
    std::vector<FloodLink> senders(static_cast<std::size_t>(connections));
    const auto write = [](const FloodLink& sender, const std::string& text) {
        ERR_clear_error();
        return SSL_write(sender.tls, text.data(), static_cast<int>(text.size())) == static_cast<int>(text.size());
    };
    const Clock::time_point giveUp = Clock::now() + kFloodLife;
    while (!stopping && Clock::now() < giveUp) {
        for (std::size_t i = 0; i < senders.size() && !stopping; ++i) {
            FloodLink& sender = senders[i];
            if (!sender.tls) {
                if (!connectOverTls(context.get(), sources[i % sources.size()], port, sender.fd, sender.tls))
                    continue;
                if (!write(sender, start)) {
                    sender.drop();
                    continue;
                }
            }
            if (write(sender, more))
                bytes += static_cast<long long>(more.size());
            else
                sender.drop();
        }
    }
    for (FloodLink& sender : senders)
        sender.drop();
}

bool signInWithAPause(const ServerProgram& server, int player, const std::string& from, std::chrono::milliseconds pause,
                      int attempts) {
    // A server that closes before the rest is sent must not end the caller.
    const auto previousPipeHandler = std::signal(SIGPIPE, SIG_IGN);
    const std::unique_ptr<SSL_CTX, void (*)(SSL_CTX*)> context(SSL_CTX_new(TLS_client_method()), SSL_CTX_free);
    SSL_CTX_load_verify_locations(context.get(), server.certificate().c_str(), nullptr);
    SSL_CTX_set_verify(context.get(), SSL_VERIFY_PEER, nullptr);
    std::unique_ptr<SSL, void (*)(SSL*)> tls(nullptr, SSL_free);
    int fd = -1;
    bool handshaken = false;
    for (int attempt = 0; attempt < attempts && !handshaken; ++attempt) {
        ::close(fd);
        fd = connectFrom(from, server.port());
        const timeval patience{.tv_sec = kSignInPatience.count(), .tv_usec = 0};
        setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
        setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &patience, sizeof patience);
        tls.reset(SSL_new(context.get()));
        SSL_set_fd(tls.get(), fd);
        handshaken = SSL_connect(tls.get()) == 1;
    }
    const std::string text = fmt::format(R"({{"clientStatus":"AAC2000","uuid":"paused-{0}","userName":"Paused{0}",)"
                                         R"("requestCode":"00000001","requestDate":"1"}})",
                                         player);
    const std::string body = "data=" + server.cipher().encrypt(text);
    const std::string request = fmt::format("POST /Account/Auth HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: "
                                            "application/x-www-form-urlencoded\r\nContent-Length: {}\r\n\r\n{}",
                                            body.size(), body);
    const auto send = [&](std::string_view part) {
        return SSL_write(tls.get(), part.data(), static_cast<int>(part.size())) == static_cast<int>(part.size());
    };
    bool sent = handshaken && send(std::string_view(request).substr(0, request.size() / 2));
    std::this_thread::sleep_for(pause);
    sent = sent && send(std::string_view(request).substr(request.size() / 2));
    std::string reply;
    std::array<char, 4096> bytes{};
    for (int got = 0; sent && (got = SSL_read(tls.get(), bytes.data(), static_cast<int>(bytes.size()))) > 0;)
        reply.append(bytes.data(), static_cast<std::size_t>(got));
    ::close(fd);
    std::signal(SIGPIPE, previousPipeHandler);
    const std::size_t headerEnd = reply.find("\r\n\r\n");
    if (!reply.starts_with("HTTP/1.1 200") || headerEnd == std::string::npos)
        return false;
    Json::Value answer;
    std::istringstream(server.cipher().decrypt(reply.substr(headerEnd + 4)).value_or("null")) >> answer;
    return answer.isObject() && answer["serverStatus"] == "AAS2000";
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
    figures.closedEarly = siege.closedEarly(server::ListenerLimits{}.exchangeTime);
    figures.residentMegabytes = statusMegabytes(server.pid(), "VmRSS");
    figures.peakMegabytes = statusMegabytes(server.pid(), "VmHWM");
    return figures;
}

FloodFigures signInsBeside(const ProgramFloodStart& start, const std::string& player, int signIns,
                           std::chrono::milliseconds settle, const std::string& address, const ServerData& prepare) {
    FloodFigures figures{.signIns = signIns};
    const ServerProgram server(address, prepare);
    figures.idleMegabytes = statusMegabytes(server.pid(), "VmRSS");
    // A server that the flood ends has no peak to read once it has gone.
    const auto samplePeak = [&] {
        try {
            figures.peakMegabytes = std::max(figures.peakMegabytes, statusMegabytes(server.pid(), "VmHWM"));
        } catch (const std::runtime_error&) {
        }
    };
    const auto settleFor = [&](std::chrono::milliseconds time) {
        for (const Clock::time_point end = Clock::now() + time; Clock::now() < end; std::this_thread::sleep_for(50ms))
            samplePeak();
    };
    const std::unique_ptr<Flood> flood = start(server);
    // The second half, once the flood has come.
    settleFor(settle / 2);
    const double cpuAtStart = cpuMilliseconds(server.pid());
    settleFor(settle - settle / 2);
    figures.floodCores =
        (cpuMilliseconds(server.pid()) - cpuAtStart) / std::max(1.0, 1.0 * (settle - settle / 2).count());
    const int answeredBefore = flood->answered();
    const double cpuBefore = cpuMilliseconds(server.pid());
    const Clock::time_point began = Clock::now();
    for (int signIn = 1; signIn <= signIns; ++signIn) {
        const Clock::time_point asked = Clock::now();
        bool answered = false;
        // A server that a flood has ended refuses the connection.
        try {
            answered = signInWithAPause(server, signIn, player, {});
        } catch (const std::runtime_error&) {
        }
        const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - asked);
        figures.answered += answered ? 1 : 0;
        figures.answeredInTime += answered && took <= FloodFigures::inTime ? 1 : 0;
        if (answered)
            figures.slowest = std::max(figures.slowest, took);
    }
    const auto lasted = std::chrono::duration<double, std::milli>(Clock::now() - began);
    figures.floodAnswered = flood->answered() - answeredBefore;
    figures.cpuMilliseconds = cpuMilliseconds(server.pid()) - cpuBefore;
    figures.cores = figures.cpuMilliseconds / std::max(1.0, lasted.count());
    samplePeak();
    figures.survived = server.isRunning();
    return figures;
}

FloodFigures signInsBeside(const FloodStart& start, const std::string& player, int signIns,
                           std::chrono::milliseconds settle, const std::string& address, const ServerData& prepare) {
    return signInsBeside([&](const ServerProgram& server) { return start(server.port()); }, player, signIns, settle,
                         address, prepare);
}

FloodFigures floodWithHellos(int addresses, int threads, int signIns, int atOnce) {
    return signInsBeside(
        [&](int port) { return std::make_unique<HelloFlood>(port, floodAddresses(addresses, 10), threads, atOnce); },
        kPlayersAddress, signIns);
}

PausedFigures floodWithSilence(const SilenceSiege& siege) {
    PausedFigures figures{.signIns = siege.signIns};
    const ServerProgram server;
    figures.idleMegabytes = statusMegabytes(server.pid(), "VmRSS");
    std::vector<std::string> sources;
    for (int i = 0; i < siege.addresses * siege.each; ++i)
        sources.push_back(fmt::format("127.0.{}.{}", 20 + i % siege.addresses / 250, 1 + i % siege.addresses % 250));
    sources.insert(sources.end(), static_cast<std::size_t>(siege.besideThePlayers), kPlayersAddress);
    const SilentFlood flood(server.port(), std::move(sources));
    // Until the server is at its bound and closes some.
    const Clock::time_point giveUp = Clock::now() + kSignInPatience;
    while (flood.reopened() == 0 && Clock::now() < giveUp)
        std::this_thread::sleep_for(10ms);
    for (int player = 1; player <= siege.signIns; ++player) {
        const Clock::time_point began = Clock::now();
        if (signInWithAPause(server, player, kPlayersAddress, siege.pause, kHandshakeAttempts)) {
            ++figures.answered;
            figures.slowest =
                std::max(figures.slowest, std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - began));
        }
    }
    figures.reopened = flood.reopened();
    figures.peakMegabytes = statusMegabytes(server.pid(), "VmHWM");
    return figures;
}

} // namespace rig
