#include "server/game/cipher.h"
#include "server/listener/http_listener.h"
#include "tests/faults/failing_new.h"
#include "tests/support/server/server_program.h"
#include "tests/support/server/siege.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <thread>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

/// A loopback connection that says only what the test makes it say.
class Client {
public:
    explicit Client(const std::string& from, int port) : fd(rig::connectFrom(from, port)) {}
    ~Client() { ::close(fd); }
    Client(const Client&) = delete;
    Client& operator=(const Client&) = delete;

    void say(std::string_view bytes) const { ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL); }
    /// Whether the server closes it within `patience`; what it says before is dropped.
    bool isClosedWithin(std::chrono::milliseconds patience) const {
        std::array<char, 4096> bytes{};
        for (const Clock::time_point giveUp = Clock::now() + patience; Clock::now() < giveUp;) {
            pollfd ready{.fd = fd, .events = POLLIN, .revents = 0};
            if (::poll(&ready, 1, 50) <= 0)
                continue;
            const ssize_t got = ::recv(fd, bytes.data(), bytes.size(), MSG_DONTWAIT);
            if (got == 0 || (got < 0 && errno != EAGAIN && errno != EWOULDBLOCK))
                return true;
        }
        return false;
    }

    const int fd;
};

/// A whole request over TLS from 127.0.0.2, and what came back, once the server has closed; nothing after 10 s.
std::string signIn(int port) {
    const Client client("127.0.0.2", port);
    const timeval patience{.tv_sec = 10, .tv_usec = 0};
    setsockopt(client.fd, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    setsockopt(client.fd, SOL_SOCKET, SO_SNDTIMEO, &patience, sizeof patience);
    const std::unique_ptr<SSL_CTX, void (*)(SSL_CTX*)> context(SSL_CTX_new(TLS_client_method()), SSL_CTX_free);
    const std::unique_ptr<SSL, void (*)(SSL*)> tls(SSL_new(context.get()), SSL_free);
    SSL_set_fd(tls.get(), client.fd);
    if (SSL_connect(tls.get()) != 1)
        return {};
    constexpr std::string_view kRequest =
        "POST /Account/CheckUUID HTTP/1.1\r\nHost: game\r\nContent-Length: 6\r\n\r\ndata=x";
    SSL_write(tls.get(), kRequest.data(), static_cast<int>(kRequest.size()));
    std::string received;
    std::array<char, 4096> bytes{};
    for (int got = 0; (got = SSL_read(tls.get(), bytes.data(), static_cast<int>(bytes.size()))) > 0;)
        received.append(bytes.data(), static_cast<std::size_t>(got));
    // Its close_notify answered, the server closes the socket: nothing is left for its threads to do.
    SSL_shutdown(tls.get());
    while (::recv(client.fd, bytes.data(), bytes.size(), 0) > 0) {
    }
    return received;
}

bool failsWithin(std::chrono::milliseconds patience) {
    for (const Clock::time_point giveUp = Clock::now() + patience; Clock::now() < giveUp;) {
        if (rig::hasFailedElsewhere())
            return true;
        std::this_thread::sleep_for(10ms);
    }
    return false;
}

/// Long enough for a sign-in on a busy machine, short beside the patience of the checks.
constexpr auto kShortExchange = 3s;

class TransportFaults : public testing::Test {
protected:
    void SetUp() override { fs::create_directory(folder); }
    void TearDown() override { fs::remove_all(folder); }

    server::HttpListener listen(std::chrono::milliseconds exchangeTime = 10s) const {
        return {"127.0.0.1",
                0,
                [](auto, auto) {
                    return server::Response{200, "answered"};
                },
                rig::issueCertificate(folder, "server"),
                {.exchangeTime = exchangeTime}};
    }

    const fs::path folder = fs::temp_directory_path() / ("jolvak-faults-" + server::randomToken());
};

TEST_F(TransportFaults, MemoryThatRunsOutInOneStepClosesThatConnectionAloneAndTheServerGoesOn) {
    const std::string hello = rig::paddedHello(0);
    const struct {
        const char* what;
        bool takenInFirst; ///< whether the server has taken the connection in before the allocation fails
    } steps[] = {
        {"taking the connection in", false},
        {"waking for its hello", true},
    };
    for (const auto& [what, takenInFirst] : steps) {
        // Where the step that fails comes before the accept, the connection is taken in afterwards and served: then
        // its deadline closes it, as the client says no more. Either way none is left open past its time.
        const server::HttpListener listener = listen(kShortExchange);
        std::optional<Client> failing;
        if (takenInFirst)
            failing.emplace("127.0.0.3", listener.port());
        // Once a later one is answered, the server has taken in those before it, and is idle.
        ASSERT_THAT(signIn(listener.port()), testing::EndsWith("answered")) << what;
        rig::failNextAllocationElsewhere();
        if (!takenInFirst)
            failing.emplace("127.0.0.3", listener.port());
        failing->say(hello);
        ASSERT_TRUE(failsWithin(10s)) << what;
        EXPECT_TRUE(failing->isClosedWithin(kShortExchange + 10s)) << what;
        EXPECT_THAT(signIn(listener.port()), testing::EndsWith("answered")) << what << ": the one after it";
    }
}

TEST_F(TransportFaults, MemoryThatRunsOutAsTheDeadlinesAreKeptLeavesNoConnectionPastItsTime) {
    const server::HttpListener listener = listen();
    const Client silent("127.0.0.3", listener.port());
    ASSERT_THAT(signIn(listener.port()), testing::EndsWith("answered"));
    // The next that the server's threads take is the close of the silent one, at its time.
    rig::failNextAllocationElsewhere();
    ASSERT_TRUE(failsWithin(30s));
    EXPECT_TRUE(silent.isClosedWithin(30s)) << "its time came and went";
}

} // namespace
