/*
 * Runs the HTTP listener over real loopback sockets, in plain HTTP and over TLS. `RawClient`
 * connects from a chosen address, so that the tests can fill the server with slow and silent
 * clients and reach the cap of one address while a player asks from another. The `Https` tests
 * issue their own certificates, serve them from a test backend and check that requests get through
 * only with a certificate that the client can verify. The client's trusted certificates are shared
 * by the whole process, so the fixture resets them after each test.
 */
#include "engine/clock.h"
#include "engine/http_client.h"
#include "server/http_listener.h"
#include "tests/support/game.h"

#include <arpa/inet.h>
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <thread>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;
using testing::Contains;
using testing::HasSubstr;

/// A connection from a loopback address of the test's choosing, which says only what the test makes it say.
class RawClient {
public:
    // Binding before connecting sets the address that the server sees. Port 0 lets the system
    // choose a free one, so many clients can share an address.
    RawClient(const std::string& from, int port) : fd(::socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {}, .sin_zero = {}};
        inet_pton(AF_INET, from.c_str(), &address.sin_addr);
        if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
            throw std::runtime_error("cannot bind to " + from);
        // The same structure now names the server; the socket keeps the address it was bound to.
        address.sin_port = htons(static_cast<std::uint16_t>(port));
        inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
        if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
            throw std::runtime_error("cannot connect from " + from);
    }
    ~RawClient() { ::close(fd); }
    // A vector moves its clients when it grows. The -1 left behind keeps the old object's
    // destructor from closing the descriptor that the new one owns.
    RawClient(RawClient&& other) noexcept : fd(std::exchange(other.fd, -1)) {}
    RawClient(const RawClient&) = delete;
    RawClient& operator=(const RawClient&) = delete;
    RawClient& operator=(RawClient&&) = delete;

    // The server may have closed already. MSG_NOSIGNAL turns that into an error, which is ignored,
    // where a SIGPIPE would end the whole test program.
    void say(std::string_view bytes) const { ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL | MSG_DONTWAIT); }

    /// Whether the server has closed its end, looked at without waiting. What it said before is dropped.
    bool isClosed() const {
        std::array<char, 512> bytes{};
        ssize_t got = 0;
        while ((got = ::recv(fd, bytes.data(), bytes.size(), MSG_DONTWAIT)) > 0) {
        }
        // 0 means that the server closed in an orderly way. EAGAIN means that nothing has come on
        // an open connection, and any other error, such as a reset, counts as closed.
        return got == 0 || (errno != EAGAIN && errno != EWOULDBLOCK);
    }

    /// All that arrives until the server closes, or nothing when it has not closed within `patience`.
    std::optional<std::string> readToEnd(std::chrono::milliseconds patience) const {
        // A patience of 1500 ms becomes 1 s and 500,000 µs.
        const timeval wait{.tv_sec = patience.count() / 1000, .tv_usec = patience.count() % 1000 * 1000};
        setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
        std::string received;
        std::array<char, 4096> bytes{};
        // Only an orderly close ends the loop with a result. A timeout or a reset gives nothing,
        // and what had come by then is dropped.
        for (ssize_t got = 0; (got = ::recv(fd, bytes.data(), bytes.size(), 0)) != 0;) {
            if (got < 0)
                return std::nullopt;
            received.append(bytes.data(), static_cast<std::size_t>(got));
        }
        return received;
    }

private:
    int fd;
};

struct Answer {
    std::string reply; ///< empty when none came within the patience
    std::chrono::milliseconds took{};
};

int portOf(const rig::TestServer& server) {
    // The last colon is the one before the port, since the scheme has one too.
    return std::stoi(server.url().substr(server.url().rfind(':') + 1));
}

/// A whole request of the game, sent at once, as a player's device sends it.
Answer askAsAPlayer(const rig::TestServer& server, const std::string& from) {
    const std::string body = "data=" + server.cipher().encrypt(R"({"clientStatus":"AAC0000","uuid":"device",)"
                                                               R"("requestCode":"device00001","requestDate":"1"})");
    // The clock starts before the connection is made, so a server slow to accept shows in `took`.
    const Clock::time_point began = Clock::now();
    const RawClient client(from, portOf(server));
    client.say(fmt::format("POST /Account/CheckUUID HTTP/1.1\r\nHost: game\r\nContent-Type: "
                           "application/x-www-form-urlencoded\r\nContent-Length: {}\r\n\r\n{}",
                           body.size(), body));
    // The reply counts only once the server has closed the connection. One left open would give an
    // empty reply after ten seconds.
    const std::optional<std::string> reply = client.readToEnd(10s);
    return {reply.value_or(""), std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - began)};
}

/// Runs until every client is closed or `limit` has passed, and says when the last one went. Those in `talking` send a
/// header line every three seconds from `opened` on.
std::optional<Clock::time_point> awaitAllClosed(const std::vector<RawClient>& clients,
                                                const std::vector<RawClient>& talking, Clock::time_point opened,
                                                std::chrono::seconds limit) {
    const Clock::time_point began = Clock::now();
    // Lines are timed from `opened` but `limit` from the call, so time spent between the two does
    // not shift the lines.
    Clock::time_point nextLine = opened + 3s;
    // The clients are looked at every 50 ms, so the time returned can be about that much later
    // than the last close.
    for (int line = 0; Clock::now() - began < limit; std::this_thread::sleep_for(50ms)) {
        if (Clock::now() >= nextLine) {
            for (const RawClient& client : talking)
                client.say(fmt::format("X-Line-{}: still here\r\n", ++line));
            nextLine += 3s;
        }
        const auto closed = [](const RawClient& client) { return client.isClosed(); };
        if (std::ranges::all_of(clients, closed) && std::ranges::all_of(talking, closed))
            return Clock::now();
    }
    return std::nullopt;
}

TEST(Transport, SlowAndSilentClientsHoldUpNobodyAndAreCutOffInTime) {
    const rig::TestServer server;
    const server::ListenerLimits limits;
    constexpr int kEach = 64, kAddresses = 8;
    std::vector<RawClient> slow, silent;
    const Clock::time_point opened = Clock::now();
    // Spread over addresses under the cap of each, so that every one of them takes a thread.
    for (int i = 0; i < kEach; ++i) {
        // 64 clients over 8 addresses make 8 for each. The silent ones use another range, so they
        // do not add to the count of the slow ones.
        slow.emplace_back(fmt::format("127.0.1.{}", 1 + i % kAddresses), portOf(server));
        slow.back().say("POST /Account/CheckUUID HTTP/1.1\r\n");
        silent.emplace_back(fmt::format("127.0.2.{}", 1 + i % kAddresses), portOf(server));
    }
    // Gives the server time to take in all 128 connections, so that the player comes while they
    // are held.
    std::this_thread::sleep_for(500ms);

    const Answer answer = askAsAPlayer(server, "127.0.0.2");
    EXPECT_THAT(answer.reply, testing::StartsWith("HTTP/1.1 200"));
    EXPECT_LT(answer.took, 2s) << "answered in " << answer.took.count() << " ms";
    std::cout << "a player's request, beside 64 slow and 64 silent clients: " << answer.took.count() << " ms\n";

    // Talking on does not buy the slow ones more time: the bound is on the whole request.
    const std::optional<Clock::time_point> allGone = awaitAllClosed(silent, slow, opened, 15s);
    const auto open = [](const std::vector<RawClient>& clients) {
        return std::ranges::count_if(clients, [](const RawClient& client) { return !client.isClosed(); });
    };
    ASSERT_TRUE(allGone) << open(slow) << " slow and " << open(silent) << " silent still open after 15 s";
    // Measured from before the first connection, so the time spent opening them and the pause
    // count too.
    const auto lasted = std::chrono::duration_cast<std::chrono::milliseconds>(*allGone - opened);
    EXPECT_LT(lasted, limits.requestTime + 1s);
    std::cout << "the last of them was cut off " << lasted.count() << " ms after the first connected\n";
}

TEST(Transport, OneAddressCannotTakeMoreThanItsShare) {
    const rig::TestServer server;
    // Read from the defaults, so that the test follows when the cap is changed.
    const int cap = server::ListenerLimits{}.connectionsPerAddress;
    std::vector<RawClient> clients;
    for (int i = 0; i < cap + 8; ++i)
        clients.emplace_back("127.0.0.1", portOf(server));
    // Long enough for the server to turn away the surplus, yet it must stay shorter than its
    // patience with silent clients, or the count below would include those it had accepted.
    std::this_thread::sleep_for(1s);

    EXPECT_EQ(std::ranges::count_if(clients, [](const RawClient& client) { return client.isClosed(); }), 8);
    const Answer fromAnother = askAsAPlayer(server, "127.0.0.2");
    EXPECT_THAT(fromAnother.reply, testing::StartsWith("HTTP/1.1 200"));
    EXPECT_LT(fromAnother.took, 2s);
    // `clients` is still in scope, so its open connections keep the address at the cap.
    EXPECT_EQ(askAsAPlayer(server, "127.0.0.1").reply, "") << "the address is at its cap";
}

/// Certificates made as the README says, with the openssl command.
class Https : public testing::Test {
protected:
    void SetUp() override { fs::create_directory(folder); }
    void TearDown() override {
        // Without this, a later test would go on trusting a certificate whose file is removed with
        // the folder.
        engine::httpClient().setTrustedCertificates({});
        fs::remove_all(folder);
    }

    server::TlsFiles issue(const std::string& name, const std::string& names = "IP:127.0.0.1") const {
        const server::TlsFiles files{folder / (name + ".crt"), folder / (name + ".key")};
        // The certificate is signed with its own key, so trusting it means naming the file itself.
        // -nodes leaves the key without a passphrase, so that the server can load it unattended.
        const int made = std::system(
            fmt::format("openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj /CN={} -addext subjectAltName={} "
                        "-keyout '{}' -out '{}' 2>/dev/null",
                        name, names, files.key.string(), files.certificate.string())
                .c_str());
        // The command's error output is thrown away, so its exit status is all that tells of a
        // failure.
        if (made != 0)
            throw std::runtime_error("openssl could not make a certificate");
        return files;
    }

    const fs::path folder = fs::temp_directory_path() / ("jolvak-tls-" + server::randomToken());
};

TEST_F(Https, TheGameLogsInToAServerWhoseCertificateItTrusts) {
    rig::Game game;
    const server::TlsFiles files = issue("server");
    game.backend.serveHttps(files);
    engine::httpClient().setTrustedCertificates(files.certificate);
    game.login();

    EXPECT_TRUE(game.isInLobby());
    EXPECT_THAT(game.backend.url(), testing::StartsWith("https://"));
    EXPECT_THAT(game.backend.paths(), Contains("Account/Auth"));
}

TEST_F(Https, NothingReachesAServerThatCannotBeVerified) {
    const server::TlsFiles ours = issue("ours"), other = issue("other"), misnamed = issue("misnamed", "DNS:elsewhere");
    const struct {
        const char* what;
        server::TlsFiles served;
        fs::path trusted;
        const char* scheme;
        bool reaches;
    } cases[] = {
        {"its own certificate trusted", ours, ours.certificate, "https", true},
        {"signed by nobody the system trusts", ours, {}, "https", false},
        {"another certificate trusted", ours, other.certificate, "https", false},
        {"made for another name", misnamed, misnamed.certificate, "https", false},
        {"plain http to the https port", ours, ours.certificate, "http", false},
    };
    for (const auto& [what, served, trusted, scheme, reaches] : cases) {
        // A new backend for each case starts with no requests, so the count below is that of this
        // case alone.
        rig::TestServer backend;
        backend.serveHttps(served);
        engine::httpClient().setTrustedCertificates(trusted);
        const engine::HttpResponse response = engine::httpClient().sendAndWait(
            {.method = engine::HttpRequest::Method::Post,
             .url = fmt::format("{}://127.0.0.1:{}/Account/CheckUUID", scheme, portOf(backend)),
             .body = "data=secret"});
        EXPECT_EQ(response.status != 0, reaches) << what << ": " << response.error;
        // An error at the client is not enough: the body must not have reached the server either.
        EXPECT_EQ(backend.requests().size(), reaches ? 1U : 0U) << what;
    }
}

TEST_F(Https, TheGameTellsOfAServerThatCannotBeVerified) {
    rig::Game game;
    game.backend.serveHttps(issue("server"));
    game.launch();
    // Nothing here trusts the certificate, so the launch must end in a dialog. The wait is for any
    // dialog, and the next line says which it must be.
    EXPECT_TRUE(game.runUntil([&] { return !game.host.dialogs().empty(); }));
    EXPECT_THAT(game.host.dialogs(), Contains(2));
    EXPECT_TRUE(game.backend.requests().empty());
}

TEST_F(Https, AServerWithoutACertificateAndItsKeyDoesNotStart) {
    const server::TlsFiles ours = issue("ours"), other = issue("other");
    // In order: no certificate, no key, a sound key that belongs to another certificate, and a key
    // where the certificate should be.
    const server::TlsFiles mistakes[] = {{folder / "missing.crt", ours.key},
                                         {ours.certificate, folder / "missing.key"},
                                         {ours.certificate, other.key},
                                         {ours.key, ours.key}};
    for (const server::TlsFiles& files : mistakes) {
        // Port 0 takes any free port, so the exception cannot come from one already in use.
        EXPECT_THROW(server::HttpListener(
                         "127.0.0.1", 0, [](auto, auto) { return server::Response{}; }, files),
                     std::runtime_error)
            << files.certificate << " " << files.key;
    }
}

} // namespace
