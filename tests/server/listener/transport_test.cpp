#include "engine/base/clock.h"
#include "engine/platform/http_client.h"
#include "server/listener/http_listener.h"
#include "server/tls/tls_session.h"
#include "tests/support/game.h"
#include "tests/support/server/siege.h"

#include <arpa/inet.h>
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <openssl/ssl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <fstream>
#include <future>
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
    RawClient(const std::string& from, int port) : fd(rig::connectFrom(from, port)) {}
    ~RawClient() { ::close(fd); }
    RawClient(RawClient&& other) noexcept : fd(std::exchange(other.fd, -1)) {}
    RawClient(const RawClient&) = delete;
    RawClient& operator=(const RawClient&) = delete;
    RawClient& operator=(RawClient&&) = delete;

    void say(std::string_view bytes) const { ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL | MSG_DONTWAIT); }
    int socket() const { return fd; }

    /// Whether the server has closed its end, looked at without waiting. What it said before is dropped.
    bool isClosed() const {
        std::array<char, 512> bytes{};
        ssize_t got = 0;
        while ((got = ::recv(fd, bytes.data(), bytes.size(), MSG_DONTWAIT)) > 0) {
        }
        return got == 0 || (errno != EAGAIN && errno != EWOULDBLOCK);
    }

    /// All that arrives until the server closes, or nothing when it has not closed within `patience`.
    std::optional<std::string> readToEnd(std::chrono::milliseconds patience) const {
        const timeval wait{.tv_sec = patience.count() / 1000, .tv_usec = patience.count() % 1000 * 1000};
        setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
        std::string received;
        std::array<char, 4096> bytes{};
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
    return std::stoi(server.url().substr(server.url().rfind(':') + 1));
}

/// A whole post, sent at once, as a player's device sends it.
Answer post(int port, const std::string& from, const std::string& body) {
    const Clock::time_point began = Clock::now();
    const RawClient client(from, port);
    client.say(fmt::format("POST /Account/CheckUUID HTTP/1.1\r\nHost: game\r\nContent-Type: "
                           "application/x-www-form-urlencoded\r\nContent-Length: {}\r\n\r\n{}",
                           body.size(), body));
    const std::optional<std::string> reply = client.readToEnd(10s);
    return {reply.value_or(""), std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - began)};
}

Answer askAsAPlayer(const rig::TestServer& server, const std::string& from) {
    return post(portOf(server), from,
                "data=" + server.cipher().encrypt(R"({"clientStatus":"AAC0000","uuid":"device",)"
                                                  R"("requestCode":"device00001","requestDate":"1"})"));
}

/// Runs until every client is closed or `limit` has passed, and says when the last one went. Those in `talking` send a
/// header line every three seconds from `opened` on.
std::optional<Clock::time_point> awaitAllClosed(const std::vector<RawClient>& clients,
                                                const std::vector<RawClient>& talking, Clock::time_point opened,
                                                std::chrono::seconds limit) {
    const Clock::time_point began = Clock::now();
    Clock::time_point nextLine = opened + 3s;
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
        slow.emplace_back(fmt::format("127.0.1.{}", 1 + i % kAddresses), portOf(server));
        slow.back().say("POST /Account/CheckUUID HTTP/1.1\r\n");
        silent.emplace_back(fmt::format("127.0.2.{}", 1 + i % kAddresses), portOf(server));
    }
    std::this_thread::sleep_for(500ms);

    const Answer answer = askAsAPlayer(server, "127.0.0.2");
    EXPECT_THAT(answer.reply, testing::StartsWith("HTTP/1.1 200"));
    std::cout << "a player's request, beside 64 slow and 64 silent clients: " << answer.took.count() << " ms\n";

    // Talking on does not buy the slow ones more time: the bound is on the whole request.
    const std::optional<Clock::time_point> allGone = awaitAllClosed(silent, slow, opened, 15s);
    const auto open = [](const std::vector<RawClient>& clients) {
        return std::ranges::count_if(clients, [](const RawClient& client) { return !client.isClosed(); });
    };
    ASSERT_TRUE(allGone) << open(slow) << " slow and " << open(silent) << " silent still open after 15 s";
    const auto lasted = std::chrono::duration_cast<std::chrono::milliseconds>(*allGone - opened);
    EXPECT_LT(lasted, limits.exchangeTime + 1s);
    std::cout << "the last of them was cut off " << lasted.count() << " ms after the first connected\n";
}

/// Which of the clients the server has closed, once `count` of them are or 10 s have passed.
std::vector<bool> closedOnce(const std::vector<RawClient>& clients, long count) {
    std::vector<bool> closed;
    for (const Clock::time_point giveUp = Clock::now() + 10s; Clock::now() < giveUp;
         std::this_thread::sleep_for(20ms)) {
        closed.clear();
        for (const RawClient& client : clients)
            closed.push_back(client.isClosed());
        if (std::ranges::count(closed, true) >= count)
            break;
    }
    return closed;
}

TEST(Transport, AtItsCapANewConnectionOfAnAddressTakesThePlaceOfItsOldestIdleOne) {
    const rig::TestServer server;
    const int cap = server::ListenerLimits{}.connectionsPerAddress;
    std::vector<RawClient> clients;
    // Each connected once the one before it is, so that the server accepts them in this order.
    for (int i = 0; i < cap + 8; ++i)
        clients.emplace_back("127.0.0.1", portOf(server));

    const std::vector<bool> closed = closedOnce(clients, 8);
    EXPECT_EQ(std::ranges::count(closed, true), 8);
    EXPECT_THAT(std::vector(closed.begin(), closed.begin() + 8), testing::Each(true)) << "the oldest go";
    EXPECT_THAT(askAsAPlayer(server, "127.0.0.2").reply, testing::StartsWith("HTTP/1.1 200"));
    EXPECT_THAT(askAsAPlayer(server, "127.0.0.1").reply, testing::StartsWith("HTTP/1.1 200"))
        << "a player behind the same address as the silent ones";
}

TEST(Transport, PastItsBoundTheAddressThatHoldsTheMostGivesWay) {
    std::promise<void> entered, release;
    const std::shared_future<void> released = release.get_future().share();
    const server::HttpListener listener("127.0.0.1", 0,
                                        [&](auto, auto) {
                                            entered.set_value();
                                            released.wait();
                                            return server::Response{200, "answered"};
                                        },
                                        {}, {.openConnections = 4});
    std::optional<Answer> answered;
    std::thread answering([&] { answered = post(listener.port(), "127.0.0.2", "data=x"); });
    entered.get_future().wait();
    std::vector<RawClient> idle;
    for (int i = 0; i < 3; ++i)
        idle.emplace_back("127.0.0.3", listener.port());
    // .3 holds three: its oldest goes. Then .3 and .4 hold two each, and .4 would hold a third: .3 gives way, as it
    // holds the most beside the newcomer. Then .4 holds the most.
    for (const char* from : {"127.0.0.4", "127.0.0.4", "127.0.0.5"})
        idle.emplace_back(from, listener.port());
    EXPECT_THAT(closedOnce(idle, 3), testing::ElementsAre(true, true, false, true, false, false));
    release.set_value();
    answering.join();
    EXPECT_THAT(answered->reply, testing::StartsWith("HTTP/1.1 200")) << "the one being answered stays";
    EXPECT_THAT(answered->reply, testing::EndsWith("answered"));
}

TEST(Transport, PastItsBoundNoAddressGivesWayToOneThatWouldHoldMoreThanIt) {
    std::atomic<int> entered = 0;
    std::promise<void> bothEntered, release;
    const std::shared_future<void> released = release.get_future().share();
    const server::HttpListener listener("127.0.0.1", 0,
                                        [&](auto, auto) {
                                            if (++entered == 2)
                                                bothEntered.set_value();
                                            released.wait();
                                            return server::Response{200, "answered"};
                                        },
                                        {}, {.openConnections = 4});
    std::array<std::optional<Answer>, 2> answers;
    std::vector<std::thread> answering;
    for (std::optional<Answer>& answer : answers)
        answering.emplace_back([&] { answer = post(listener.port(), "127.0.0.7", "data=x"); });
    bothEntered.get_future().wait();
    // .7 holds two that are being answered, .8 and .9 one idle each: a third of .7's would leave it the most.
    std::vector<RawClient> idle;
    for (const char* from : {"127.0.0.8", "127.0.0.9", "127.0.0.7"})
        idle.emplace_back(from, listener.port());
    EXPECT_THAT(closedOnce(idle, 1), testing::ElementsAre(false, false, true));
    release.set_value();
    for (std::thread& thread : answering)
        thread.join();
    for (const std::optional<Answer>& answer : answers)
        EXPECT_THAT(answer->reply, testing::StartsWith("HTTP/1.1 200"));
}

TEST(Transport, WholeRequestsTakeTheHandlersInTurnsByAddress) {
    constexpr int kAddresses = 3, kEach = 10;
    std::promise<void> entered, release;
    const std::shared_future<void> released = release.get_future().share();
    std::mutex mutex;
    std::vector<std::string> handled;
    const server::HttpListener listener("127.0.0.1", 0,
                                        [&](auto, std::string_view body) {
                                            const std::scoped_lock lock(mutex);
                                            handled.emplace_back(body);
                                            if (handled.size() == 1) {
                                                entered.set_value();
                                                released.wait();
                                            }
                                            return server::Response{200, "answered"};
                                        },
                                        {}, {.handlerThreads = 1});
    const auto ask = [&](const std::string& from, const std::string& body) {
        RawClient client(from, listener.port());
        client.say(fmt::format("POST /Account/Auth HTTP/1.1\r\nHost: game\r\nContent-Length: {}\r\n\r\n{}", body.size(),
                               body));
        return client;
    };
    std::vector<RawClient> clients;
    clients.push_back(ask("127.0.0.2", "first"));
    entered.get_future().wait();
    // Many whole requests from a few addresses wait for the one handler, then one from the player's.
    for (int i = 0; i < kAddresses * kEach; ++i)
        clients.push_back(ask(fmt::format("127.0.3.{}", 1 + i % kAddresses), "flood"));
    std::this_thread::sleep_for(300ms);
    clients.push_back(ask("127.200.0.1", "player"));
    std::this_thread::sleep_for(300ms);
    release.set_value();
    for (const RawClient& client : clients)
        EXPECT_THAT(client.readToEnd(10s).value_or(""), testing::StartsWith("HTTP/1.1 200"));
    const std::scoped_lock lock(mutex);
    ASSERT_EQ(handled.size(), clients.size());
    // Behind the one that held the handler, a round of the addresses at most.
    EXPECT_LE(std::ranges::find(handled, "player") - handled.begin(), 1 + kAddresses);
}

TEST(Transport, PastItsBoundAConnectionWhoseReplyIsOnItsWayDoesNotGiveWay) {
    // More than the sockets' buffers take, so that the reply waits for its reader.
    constexpr std::size_t kReplyBytes = 16 << 20;
    std::promise<void> entered;
    std::atomic<int> handled = 0;
    const server::HttpListener listener("127.0.0.1", 0,
                                        [&](auto, auto) {
                                            if (handled++ == 0)
                                                entered.set_value();
                                            return server::Response{200, std::string(kReplyBytes, 'r')};
                                        },
                                        {}, {.openConnections = 1});
    const RawClient reader("127.0.0.2", listener.port());
    reader.say("POST /Account/CheckUUID HTTP/1.1\r\nHost: game\r\nContent-Length: 6\r\n\r\ndata=x");
    entered.get_future().wait();
    std::array<char, 1> first{};
    for (const Clock::time_point giveUp = Clock::now() + 10s;
         ::recv(reader.socket(), first.data(), first.size(), MSG_PEEK | MSG_DONTWAIT) <= 0 && Clock::now() < giveUp;)
        std::this_thread::sleep_for(10ms);

    // With nothing that may give way, the newcomer waits in the system's queue of accepts, and is let in once the
    // reply is done.
    const RawClient newcomer("127.0.0.3", listener.port());
    newcomer.say("POST /Account/CheckUUID HTTP/1.1\r\nHost: game\r\nContent-Length: 6\r\n\r\ndata=x");
    const std::optional<std::string> reply = reader.readToEnd(10s);
    ASSERT_TRUE(reply) << "the reply never ended";
    EXPECT_THAT(*reply, testing::StartsWith("HTTP/1.1 200"));
    EXPECT_THAT(*reply, testing::EndsWith(std::string(1000, 'r')));
    EXPECT_GT(reply->size(), kReplyBytes) << "the reply was cut off";
    EXPECT_THAT(newcomer.readToEnd(10s).value_or(""), testing::StartsWith("HTTP/1.1 200"));
}

TEST(Transport, AnIpv6ClientCountsAsOneForItsWholeSlash64) {
    const struct {
        const char* address;
        const char* holder;
    } cases[] = {
        {"127.0.0.5", "127.0.0.5"},
        {"::ffff:127.0.0.5", "127.0.0.5"},
        {"2001:db8:1:2:aaaa:bbbb:cccc:dddd", "2001:db8:1:2::"},
        {"2001:db8:1:2::1", "2001:db8:1:2::"},
        {"2001:db8:1:3::1", "2001:db8:1:3::"},
        {"::1", "::"},
    };
    for (const auto& [address, holder] : cases)
        EXPECT_EQ(server::connectionHolder(address), holder) << address;
    EXPECT_THROW(server::connectionHolder("127.0.0.300"), std::invalid_argument);
}

TEST(Transport, EveryPartOfARequestCountsAgainstOneBoundAndWhatPassesItIsClosed) {
    // Their time is longer than any patience here, so that only the bound can close them.
    const server::HttpListener listener("127.0.0.1", 0,
                                        [](auto, auto) {
                                            return server::Response{200, "answered"};
                                        },
                                        {}, {.exchangeTime = 60s});
    const std::string chunked = "POST /Account/CheckUUID HTTP/1.1\r\nHost: game\r\nTransfer-Encoding: chunked\r\n\r\n";
    // Many times what a request may hold, and within what the sockets' buffers take at once.
    constexpr std::size_t kEndless = 256 * 1024;
    const auto repeated = [](const std::string& part) {
        std::string text;
        while (text.size() < kEndless)
            text += part;
        return text;
    };
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"a chunk's extension that never ends", chunked + "1;" + std::string(kEndless, 'a')},
        {"a chunk's size that never ends", chunked + std::string(kEndless, '0')},
        {"the last chunk's trailer that never ends",
         chunked + "1\r\nx\r\n0\r\nX-Trailer: " + std::string(kEndless, 'a')},
        {"extensions on many small chunks", chunked + repeated("1;" + std::string(100, 'e') + "\r\nx\r\n")},
        {"many small chunks", chunked + repeated("1\r\nx\r\n")},
        {"a header that never ends", "POST /Account/CheckUUID HTTP/1.1\r\nX-Padding: " + std::string(kEndless, 'a')},
    };
    for (const auto& [what, bytes] : cases) {
        std::vector<RawClient> clients;
        for (int i = 1; i <= 8; ++i) {
            clients.emplace_back(fmt::format("127.0.5.{}", i), listener.port());
            clients.back().say(bytes);
        }
        EXPECT_THAT(closedOnce(clients, 8), testing::Each(true)) << what;
        EXPECT_THAT(post(listener.port(), "127.0.0.2", "data=x").reply, testing::EndsWith("answered")) << what;
    }
}

/// A request whose header's fields, body and a chunked body's framing hold `fields`, `body` and `framing` bytes,
/// against bounds of 8 KB, 8 KB and 4 KB, and 20 KB in all with the request's line.
std::string requestOf(std::size_t fields, std::size_t body, std::size_t framing = 0) {
    constexpr std::size_t kChunks = 8;
    constexpr std::string_view kLine = "POST /Account/CheckUUID HTTP/1.1\r\n";
    std::string text =
        fmt::format("{}Host: game\r\n{}X-Padding: ", kLine,
                    framing > 0 ? "Transfer-Encoding: chunked\r\n" : fmt::format("Content-Length: {}\r\n", body));
    text.resize(kLine.size() + fields - 4, 'x');
    text += "\r\n\r\n";
    if (framing == 0)
        return text + std::string(body, 'b');
    // Each chunk's size line carries an extension that takes its share of the framing.
    constexpr std::string_view kLastChunk = "0\r\n\r\n";
    const std::size_t each = (framing - kLastChunk.size()) / kChunks;
    for (std::size_t chunk = 0; chunk < kChunks; ++chunk) {
        std::string line = fmt::format("{:x};e=", body / kChunks);
        line.resize(each - 4, 'e');
        text += line + "\r\n" + std::string(body / kChunks, 'b') + "\r\n";
    }
    return text += kLastChunk;
}

TEST(Transport, ARequestAtEachOfItsBoundsIsAnsweredAndOnePastThemIsNot) {
    const server::HttpListener listener("127.0.0.1", 0, [](auto, std::string_view body) {
        return server::Response{200, fmt::format("answered {}", body.size())};
    });
    const struct {
        const char* what;
        std::string bytes;
        const char* reply;
    } cases[] = {
        {"a body at its bound", requestOf(200, 8192), "answered 8192"},
        {"a body a byte past it", requestOf(200, 8193), "HTTP/1.1 413"},
        {"a header at its bound", requestOf(8192, 6), "answered 6"},
        // The parser holds its header to its bound within a few bytes, as they come.
        {"a header past it", requestOf(9000, 6), "HTTP/1.1 431"},
        {"a chunked body whose header, body and framing are near their bounds", requestOf(8192, 8192, 4000),
         "answered 8192"},
        {"the same with framing past its room", requestOf(8192, 8192, 4400), "HTTP/1.1 413"},
        {"a second request after the first, in the same bytes", requestOf(200, 6) + requestOf(200, 7), "answered 6"},
    };
    for (const auto& [what, bytes, reply] : cases) {
        const RawClient client("127.0.0.2", listener.port());
        client.say(bytes);
        const std::string received = client.readToEnd(10s).value_or("no reply");
        if (std::string_view(reply).starts_with("HTTP"))
            EXPECT_THAT(received, testing::StartsWith(reply)) << what;
        else
            EXPECT_THAT(received, testing::AllOf(testing::StartsWith("HTTP/1.1 200"), testing::EndsWith(reply)))
                << what;
    }
}

TEST(Transport, WhateverAHandlerThrowsCostsOnlyItsOwnRequest) {
    const server::HttpListener listener("127.0.0.1", 0, [](auto, std::string_view body) {
        if (body == "data=memory")
            throw std::bad_alloc();
        if (body == "data=other")
            throw 42;
        return server::Response{200, "answered"};
    });
    for (const char* body : {"data=memory", "data=other"}) {
        EXPECT_THAT(post(listener.port(), "127.0.0.2", body).reply, testing::StartsWith("HTTP/1.1 500")) << body;
        EXPECT_THAT(post(listener.port(), "127.0.0.2", "data=x").reply, testing::EndsWith("answered")) << body;
    }
}

/// What the connections may add to the server program's memory. Under the address sanitizer, its shadow and
/// allocator hold some 35 MB more from the start, and every allocation is larger; the whole is held to the bound in
/// the other builds.
void expectMemoryBounded(double idleMegabytes, double peakMegabytes, double bound) {
    EXPECT_LT(peakMegabytes - idleMegabytes, bound);
#ifndef __SANITIZE_ADDRESS__
    EXPECT_LT(peakMegabytes, bound);
#endif
}

TEST(Transport, TwoThousandStalledConnectionsLeaveASignInOverHttpsAnswered) {
    constexpr int kConnections = 2000, kAddresses = 63, kSignIns = 5;
    const rig::SiegeFigures figures = rig::besiege(kConnections, kAddresses, kSignIns);
    EXPECT_EQ(figures.answered, kSignIns);
    EXPECT_EQ(figures.closedEarly, 0) << "the server let some go before their time";
    expectMemoryBounded(figures.idleMegabytes, figures.peakMegabytes, 200);
    std::cout << fmt::format("beside {} stalled connections from {} addresses: the slowest of {} sign-ins {} ms; "
                             "the server's memory {:.0f} MB, at most {:.0f} MB, {:.0f} MB before them\n",
                             figures.held, kAddresses, kSignIns, figures.slowest.count(), figures.residentMegabytes,
                             figures.peakMegabytes, figures.idleMegabytes);
}

TEST(Transport, PlayersPausingInsideTheirRequestAreAnsweredBesideSilentConnectionsReopenedPastTheBound) {
    // 6,400 from 200 addresses, a third more than the bound; the players' own address holds none, then 31.
    for (const int beside : {0, 31}) {
        const rig::SilenceSiege siege{
            .addresses = 200, .each = 32, .besideThePlayers = beside, .signIns = beside == 0 ? 10 : 5, .pause = 1s};
        const rig::PausedFigures figures = rig::floodWithSilence(siege);
        EXPECT_EQ(figures.answered, siege.signIns) << beside << " beside the players";
        EXPECT_GT(figures.reopened, 0) << "the server was never at its bound";
        expectMemoryBounded(figures.idleMegabytes, figures.peakMegabytes, 200);
        std::cout << fmt::format("{} of {} sign-ins pausing 1 s answered, {} silent beside them, the slowest {} ms; "
                                 "{} silent ones closed meanwhile; the server's memory at most {:.0f} MB\n",
                                 figures.answered, figures.signIns, beside, figures.slowest.count(), figures.reopened,
                                 figures.peakMegabytes);
    }
}

TEST(Transport, SignInsOverHttpsAreAnsweredBesideAFloodOfHellos) {
    constexpr int kAddresses = 600, kThreads = 6;
    // Each address sends its next hello once the last is answered, so that the flood keeps pace with the server, and
    // however slow the machine, a sign-in waits for a round of them at most.
    const rig::FloodFigures figures = rig::floodWithHellos(kAddresses, kThreads, 10, kAddresses / kThreads);
    EXPECT_EQ(figures.answered, figures.signIns);
    EXPECT_GT(figures.floodAnswered, 0) << "the flood never reached the server";
    expectMemoryBounded(figures.idleMegabytes, figures.peakMegabytes, 250);
    std::cout << fmt::format("{} of {} sign-ins answered beside hellos from {} addresses, {} within 2 s, the slowest "
                             "{} ms; {} hellos answered meanwhile, {:.2f} ms of the server's processor each; the "
                             "server's memory at most {:.0f} MB\n",
                             figures.answered, figures.signIns, kAddresses, figures.answeredInTime,
                             figures.slowest.count(), figures.floodAnswered,
                             figures.cpuMilliseconds / std::max(1, figures.floodAnswered + figures.signIns),
                             figures.peakMegabytes);
}

TEST(Transport, ClientsThatStopHalfwayCostTheServerNoProcessorWhileTheyWait) {
    constexpr int kClients = 200, kSignIns = 3;
    const struct {
        const char* what;
        rig::FloodStart start;
    } cases[] = {
        {"inside their hello",
         [&](int port) {
             return std::make_unique<rig::PartialHellos>(port, rig::floodAddresses(kClients, 30), kClients, 29);
         }},
        {"at the last byte of their hello",
         [&](int port) {
             return std::make_unique<rig::PartialHellos>(port, rig::floodAddresses(kClients, 30), kClients,
                                                         rig::PartialHellos::kAllButTheLast);
         }},
        {"inside the hello that they were asked to send again",
         [&](int port) {
             return std::make_unique<rig::RetriedHellos>(port, rig::floodAddresses(kClients, 30), kClients, 4000);
         }},
        {"inside a record after their handshake",
         [&](int port) {
             return std::make_unique<rig::StoppedInsideARecord>(port, rig::floodAddresses(kClients, 30), kClients);
         }},
    };
    for (const auto& [what, start] : cases) {
        // The server's time is measured over the wait that follows.
        const rig::FloodFigures figures = rig::signInsBeside(start, "127.0.0.1", kSignIns, 2s);
        EXPECT_EQ(figures.answered, kSignIns) << what;
        // An idle server takes next to none at any speed of the machine; one that looks for the rest in a loop takes
        // whole cores.
        EXPECT_LT(figures.floodCores, 0.05) << what;
        std::cout << fmt::format("beside {} clients stopped {}, the server took {:.3f} cores\n", kClients, what,
                                 figures.floodCores);
    }
}

TEST(ServerProgram, ListeningOnEveryAddressItNamesTheMachinesAndHangUpsCannotEndIt) {
    const rig::ServerProgram server("0.0.0.0");
    const std::string loopback = fmt::format("https://127.0.0.1:{}/", server.port());
    EXPECT_THAT(server.printed(), Contains(loopback));
    EXPECT_EQ(server.printed().back(), loopback) << "the addresses that players can reach come first";
    EXPECT_THAT(server.printed(), testing::Each(testing::Not(HasSubstr("0.0.0.0"))));

    std::ifstream status(fmt::format("/proc/{}/status", server.pid()));
    std::string line;
    while (std::getline(status, line) && !line.starts_with("SigIgn:")) {
    }
    ASSERT_THAT(line, testing::StartsWith("SigIgn:"));
    EXPECT_TRUE(std::stoull(line.substr(7), nullptr, 16) >> (SIGPIPE - 1) & 1) << "a broken pipe would end it";
}

/// Certificates made as the README says, with the openssl command.
class Https : public testing::Test {
protected:
    void SetUp() override { fs::create_directory(folder); }
    void TearDown() override {
        engine::httpClient().setTrustedCertificates({});
        fs::remove_all(folder);
    }

    server::TlsFiles issue(const std::string& name, const std::string& names = "IP:127.0.0.1") const {
        return rig::issueCertificate(folder, name, names);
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
        rig::TestServer backend;
        backend.serveHttps(served);
        engine::httpClient().setTrustedCertificates(trusted);
        const engine::HttpResponse response = engine::httpClient().sendAndWait(
            {.method = engine::HttpRequest::Method::Post,
             .url = fmt::format("{}://127.0.0.1:{}/Account/CheckUUID", scheme, portOf(backend)),
             .body = "data=secret"});
        EXPECT_EQ(response.status != 0, reaches) << what << ": " << response.error;
        EXPECT_EQ(backend.requests().size(), reaches ? 1U : 0U) << what;
    }
}

TEST_F(Https, TheGameTellsOfAServerThatCannotBeVerified) {
    rig::Game game;
    game.backend.serveHttps(issue("server"));
    game.launch();
    EXPECT_TRUE(game.runUntil([&] { return !game.host.dialogs().empty(); }));
    EXPECT_THAT(game.host.dialogs(), Contains(2));
    EXPECT_TRUE(game.backend.requests().empty());
}

/// A hello's bytes as a client sends them, in parts.
using Parts = std::vector<std::string>;

/// In two parts, split inside its one record.
Parts halves(const std::string& hello) {
    return {hello.substr(0, hello.size() / 2), hello.substr(hello.size() / 2)};
}

/// Its handshake message carried in two records, the second sent apart, as TLS lets a client send it.
Parts inTwoRecords(const std::string& hello) {
    constexpr std::size_t kHeader = 5;
    const std::string message = hello.substr(kHeader);
    const auto record = [&](const std::string& payload) {
        return hello.substr(0, 3) + static_cast<char>(payload.size() >> 8) + static_cast<char>(payload.size() & 0xff) +
               payload;
    };
    return {record(message.substr(0, message.size() / 2)), record(message.substr(message.size() / 2))};
}

/// Its handshake message carried a byte to a record, each record sent apart: its type and its length too come in
/// records of their own.
Parts inOneByteRecords(const std::string& hello) {
    constexpr std::size_t kHeader = 5;
    Parts records;
    for (const char byte : hello.substr(kHeader))
        records.push_back(hello.substr(0, 3) + std::string{'\0', '\1', byte});
    return records;
}

/// A TLS handshake from 127.0.0.2 whose hello goes out in parts, `pause` apart; whether it was finished within 10 s.
bool handshakeWithAHelloIn(int port, Parts (*split)(const std::string&), std::chrono::milliseconds pause) {
    const RawClient client("127.0.0.2", port);
    const std::unique_ptr<SSL_CTX, void (*)(SSL_CTX*)> context(SSL_CTX_new(TLS_client_method()), SSL_CTX_free);
    const std::unique_ptr<SSL, void (*)(SSL*)> tls(SSL_new(context.get()), SSL_free);
    BIO* const received = BIO_new(BIO_s_mem());
    BIO* const toSend = BIO_new(BIO_s_mem());
    SSL_set_bio(tls.get(), received, toSend);
    const auto pending = [&] {
        std::string bytes(BIO_pending(toSend), '\0');
        BIO_read(toSend, bytes.data(), static_cast<int>(bytes.size()));
        return bytes;
    };
    SSL_connect(tls.get());
    const Parts parts = split(pending());
    for (std::size_t part = 0; part < parts.size(); ++part) {
        if (part > 0)
            std::this_thread::sleep_for(pause);
        client.say(parts[part]);
    }
    std::array<char, 4096> bytes{};
    for (const Clock::time_point giveUp = Clock::now() + 10s; Clock::now() < giveUp;) {
        const ssize_t got = ::recv(client.socket(), bytes.data(), bytes.size(), MSG_DONTWAIT);
        if (got == 0)
            return false;
        if (got > 0)
            BIO_write(received, bytes.data(), static_cast<int>(got));
        else
            std::this_thread::sleep_for(10ms);
        if (SSL_connect(tls.get()) == 1)
            return true;
        client.say(pending());
    }
    return false;
}

TEST_F(Https, AHelloThatComesInPartsIsWaitedForAndItsHandshakeFinished) {
    rig::TestServer backend;
    backend.serveHttps(issue("server"));
    for (const auto pause : {0ms, 300ms}) {
        EXPECT_TRUE(handshakeWithAHelloIn(portOf(backend), halves, pause)) << pause.count() << " ms between the halves";
        EXPECT_TRUE(handshakeWithAHelloIn(portOf(backend), inTwoRecords, pause))
            << pause.count() << " ms between the records";
    }
    EXPECT_TRUE(handshakeWithAHelloIn(portOf(backend), inOneByteRecords, 0ms)) << "a byte to a record";
}

TEST_F(Https, ClientsThatStopInsideTheirHelloHoldUpNoOnesHandshake) {
    // Their time is longer than a handshake's patience, so that only their close could let one through.
    const server::HttpListener listener("127.0.0.1", 0, [](auto, auto) { return server::Response{}; }, issue("server"),
                                        {.exchangeTime = 60s});
    // One whole record that holds only the first bytes of a hello: a hello's type and a length of 256.
    const std::string startOfAHello{'\x16', '\x03', '\x01', '\x00', '\x04', '\x01', '\x00', '\x01', '\x00'};
    std::vector<RawClient> stopped;
    for (int address = 1; address <= 64; ++address) {
        stopped.emplace_back(fmt::format("127.0.9.{}", address), listener.port());
        stopped.back().say(startOfAHello);
    }
    EXPECT_TRUE(handshakeWithAHelloIn(listener.port(), halves, 0ms));
    EXPECT_TRUE(handshakeWithAHelloIn(listener.port(), inTwoRecords, 0ms));
    EXPECT_FALSE(std::ranges::any_of(stopped, [](const RawClient& client) { return client.isClosed(); }))
        << "a hello that may yet come whole was refused";

    // One that begins a hello of 60,000 bytes, which no client sends, is not waited for.
    std::vector<RawClient> oversized;
    oversized.emplace_back("127.0.9.100", listener.port());
    oversized.back().say(std::string{'\x16', '\x03', '\x01', '\x00', '\x04', '\x01', '\x00', '\xea', '\x60'});
    EXPECT_THAT(closedOnce(oversized, 1), testing::ElementsAre(true));
}

/// While it lives, a write to a socket that the server has closed does not end the test.
struct IgnoredBrokenPipes {
    IgnoredBrokenPipes() : previous(std::signal(SIGPIPE, SIG_IGN)) {}
    ~IgnoredBrokenPipes() { std::signal(SIGPIPE, previous); }
    IgnoredBrokenPipes(const IgnoredBrokenPipes&) = delete;
    IgnoredBrokenPipes& operator=(const IgnoredBrokenPipes&) = delete;
    void (*previous)(int);
};

/// A TLS client from a loopback address of the test's choosing, which takes any certificate.
class TlsClient {
public:
    /// `groups` names the key exchanges that it offers, the first with a key share.
    TlsClient(const std::string& from, int port, const char* groups = nullptr)
        : raw(from, port), context(SSL_CTX_new(TLS_client_method()), SSL_CTX_free), tls(nullptr, SSL_free) {
        if (groups)
            SSL_CTX_set1_groups_list(context.get(), groups);
        const timeval patience{.tv_sec = 10, .tv_usec = 0};
        setsockopt(raw.socket(), SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
        setsockopt(raw.socket(), SOL_SOCKET, SO_SNDTIMEO, &patience, sizeof patience);
        tls.reset(SSL_new(context.get()));
        SSL_set_fd(tls.get(), raw.socket());
    }

    bool handshake() const { return SSL_connect(tls.get()) == 1; }
    bool say(std::string_view bytes) const {
        return SSL_write(tls.get(), bytes.data(), static_cast<int>(bytes.size())) == static_cast<int>(bytes.size());
    }
    /// Asks the server for new keys both ways.
    bool updateKeys() const {
        return SSL_key_update(tls.get(), SSL_KEY_UPDATE_REQUESTED) == 1 && SSL_do_handshake(tls.get()) == 1;
    }
    int keyExchange() const { return SSL_get_negotiated_group(tls.get()); }
    /// All that comes until the server closes.
    std::string readToEnd() const {
        std::string received;
        std::array<char, 4096> bytes{};
        for (int got = 0; (got = SSL_read(tls.get(), bytes.data(), static_cast<int>(bytes.size()))) > 0;)
            received.append(bytes.data(), static_cast<std::size_t>(got));
        return received;
    }

    const RawClient raw;

private:
    std::unique_ptr<SSL_CTX, void (*)(SSL_CTX*)> context;
    std::unique_ptr<SSL, void (*)(SSL*)> tls;
};

constexpr std::string_view kWholeRequest = "POST /Account/CheckUUID HTTP/1.1\r\nHost: game\r\nContent-Length: 6\r\n\r\n"
                                           "data=x";

TEST_F(Https, WhatIsNoWholeHelloIsClosedAtOnceAndHoldsNoTurn) {
    constexpr int kEach = 200, kBesideThePlayer = 8;
    const std::string hello = rig::paddedHello(0);
    const struct {
        const char* what;
        std::string bytes;
    } kinds[] = {
        {"a record that is no handshake", "\x17"},
        {"the start of plain HTTP", "GET "},
        {"a whole plain request", std::string(kWholeRequest)},
        {"a handshake message that is no hello",
         {'\x16', '\x03', '\x03', '\x00', '\x04', '\x02', '\x00', '\x00', '\x00'}},
        {"the first record of a hello, then an alert",
         inTwoRecords(hello)[0] + std::string{'\x15', '\x03', '\x03', '\x00', '\x02', '\x02', '\x28'}},
    };
    rig::allowFiles(2 * (std::size(kinds) * kEach + kBesideThePlayer) + 256);
    // Their time is longer than a handshake's patience, so that only their refusal could let the player through.
    const server::HttpListener listener("127.0.0.1", 0,
                                        [](auto, auto) {
                                            return server::Response{200, "answered"};
                                        },
                                        issue("server"), {.exchangeTime = 60s});
    std::vector<RawClient> clients;
    for (const auto& [what, bytes] : kinds) {
        for (int i = 0; i < kEach; ++i) {
            clients.emplace_back(fmt::format("127.0.{}.{}", 40 + clients.size() / 250, 1 + clients.size() % 250),
                                 listener.port());
            clients.back().say(bytes);
        }
    }
    // Some from the player's own address too.
    for (int i = 0; i < kBesideThePlayer; ++i) {
        clients.emplace_back("127.0.0.2", listener.port());
        clients.back().say(kinds[i % std::size(kinds)].bytes);
    }
    const TlsClient player("127.0.0.2", listener.port());
    ASSERT_TRUE(player.handshake());
    player.say(kWholeRequest);
    EXPECT_THAT(player.readToEnd(), testing::EndsWith("answered"));
    EXPECT_TRUE(handshakeWithAHelloIn(listener.port(), inTwoRecords, 0ms)) << "a hello in two records";
    const std::vector<bool> closed = closedOnce(clients, static_cast<long>(clients.size()));
    for (std::size_t kind = 0; kind < std::size(kinds); ++kind)
        EXPECT_EQ(std::count(closed.begin() + static_cast<long>(kind * kEach),
                             closed.begin() + static_cast<long>((kind + 1) * kEach), true),
                  kEach)
            << kinds[kind].what;
    EXPECT_THAT(std::vector(closed.end() - kBesideThePlayer, closed.end()), testing::Each(true))
        << "those beside the player";
}

TEST_F(Https, ARequestAtItsBoundsIsAnsweredInRecordsLargerThanWhatTheServerReadsAtOnce) {
    const server::HttpListener listener(
        "127.0.0.1", 0,
        [](auto, std::string_view body) {
            return server::Response{200, fmt::format("answered {}", body.size())};
        },
        issue("server"));
    const IgnoredBrokenPipes ignored;
    // Written at once, in records of 16 KB, of which the TLS session holds what the request has not yet taken.
    const struct {
        std::string bytes;
        const char* reply;
    } cases[] = {{requestOf(8192, 8192, 4000), "answered 8192"}, {requestOf(8192, 8192, 4400), "HTTP/1.1 413"}};
    for (const auto& [bytes, reply] : cases) {
        const TlsClient client("127.0.0.2", listener.port());
        ASSERT_TRUE(client.handshake());
        client.say(bytes);
        const std::string received = client.readToEnd();
        EXPECT_TRUE(received.starts_with(reply) || (received.starts_with("HTTP/1.1 200") && received.ends_with(reply)))
            << reply << ": " << received.substr(0, 40);
    }
}

TEST_F(Https, AConnectionThatAsksForMoreThanAFewKeyUpdatesIsClosed) {
    const server::HttpListener listener(
        "127.0.0.1", 0,
        [](auto, auto) {
            return server::Response{200, "answered"};
        },
        issue("server"));
    const IgnoredBrokenPipes ignored;
    for (const int updates : {1, server::kMostHandshakesAfterward, server::kMostHandshakesAfterward + 1, 200}) {
        const TlsClient client("127.0.0.2", listener.port());
        ASSERT_TRUE(client.handshake());
        int sent = 0;
        while (sent < updates && client.updateKeys())
            ++sent;
        client.say(kWholeRequest);
        const bool answered = client.readToEnd().starts_with("HTTP/1.1 200");
        EXPECT_EQ(answered, updates <= server::kMostHandshakesAfterward)
            << updates << " key updates, " << sent << " sent";
    }
}

TEST_F(Https, AClientWhoseKeyShareTheServerDoesNotTakeIsAskedForAnotherAndAnswered) {
    const server::HttpListener listener(
        "127.0.0.1", 0,
        [](auto, auto) {
            return server::Response{200, "answered"};
        },
        issue("server"));
    const struct {
        const char* offered;
        int taken;
    } cases[] = {{"P-384:X25519", NID_X25519}, {"P-521:P-256", NID_X9_62_prime256v1}, {"X25519", NID_X25519}};
    for (const auto& [offered, taken] : cases) {
        const TlsClient client("127.0.0.2", listener.port(), offered);
        ASSERT_TRUE(client.handshake()) << offered;
        EXPECT_EQ(client.keyExchange(), taken) << offered;
        client.say(kWholeRequest);
        EXPECT_THAT(client.readToEnd(), testing::StartsWith("HTTP/1.1 200")) << offered;
    }
}

TEST_F(Https, AHelloSentAgainForAnotherKeyShareIsWaitedForWithinTheSizeOfTheFirst) {
    const server::HttpListener listener("127.0.0.1", 0,
                                        [](auto, auto) {
                                            return server::Response{200, "answered"};
                                        },
                                        issue("server"), {.exchangeTime = 60s});
    constexpr int kEach = 8;
    // Each stops halfway through its second hello: one of 8 KB may yet come whole, one of 24 KB could not.
    const rig::RetriedHellos small(listener.port(), rig::floodAddresses(kEach, 9), kEach, 4000);
    const rig::RetriedHellos large(listener.port(), rig::floodAddresses(kEach, 10), kEach, 12000);
    ASSERT_EQ(small.answered(), kEach);
    ASSERT_EQ(large.answered(), kEach);
    for (const Clock::time_point giveUp = Clock::now() + 10s; large.openCount() > 0 && Clock::now() < giveUp;)
        std::this_thread::sleep_for(20ms);
    EXPECT_EQ(large.openCount(), 0) << "a second hello larger than any first one was waited for";
    EXPECT_EQ(small.openCount(), kEach) << "a second hello that may yet come whole was refused";
    // Beside them, a client asked for another key share is answered.
    const TlsClient client("127.0.0.2", listener.port(), "P-384:X25519");
    ASSERT_TRUE(client.handshake());
    client.say(kWholeRequest);
    EXPECT_THAT(client.readToEnd(), testing::StartsWith("HTTP/1.1 200"));
}

TEST_F(Https, PastItsBoundANewcomerOutlastsTheOlderOnesStoppedInsideTheirHellos) {
    const std::string stopped = rig::wholeHello().substr(0, rig::wholeHello().size() - 1);
    const struct {
        const char* what;
        std::vector<const char*> before, after; ///< stop inside their hellos before the player comes, and after
        std::vector<bool> closed;               ///< of those, in order
    } cases[] = {
        {"from other addresses",
         {"127.0.0.2", "127.0.0.3", "127.0.0.4", "127.0.0.5"},
         {"127.0.0.9", "127.0.0.10"},
         {true, true, true, false, false, false}},
        {"one of them behind the player's address",
         {"127.200.0.1", "127.0.0.2", "127.0.0.3", "127.0.0.4"},
         {"127.0.0.9"},
         {true, true, false, false, false}},
    };
    for (const auto& [what, before, after, closed] : cases) {
        const server::HttpListener listener("127.0.0.1", 0,
                                            [](auto, auto) {
                                                return server::Response{200, "answered"};
                                            },
                                            issue("server"), {.openConnections = 4, .exchangeTime = 60s});
        std::vector<RawClient> stalled;
        for (const char* from : before) {
            stalled.emplace_back(from, listener.port());
            stalled.back().say(stopped);
        }
        // Once the server has heard them, the player's connection is the only one that has said nothing.
        std::this_thread::sleep_for(200ms);
        const TlsClient player("127.200.0.1", listener.port());
        for (const char* from : after) {
            stalled.emplace_back(from, listener.port());
            stalled.back().say(stopped);
        }
        EXPECT_EQ(closedOnce(stalled, std::ranges::count(closed, true)), closed) << what;
        ASSERT_TRUE(player.handshake()) << what;
        ASSERT_TRUE(player.say(kWholeRequest)) << what;
        EXPECT_THAT(player.readToEnd(), testing::StartsWith("HTTP/1.1 200")) << what;
    }
}

TEST_F(Https, PastItsBoundAPlayersHelloOutlastsWholeHellosFromEveryAddressThatStallOnceAnswered) {
    // More whole hellos than the bound holds, each reopened once closed: none whose hello waits for its turn gives
    // way, newcomers wait for a place in the system's queue of accepts, and one that the server has answered has a
    // round of the turns to reply, which only the flood's own handshakes can use up, so the player is answered however
    // slow the handshakes, and however fast the flood comes back.
    constexpr std::size_t kBound = 16;
    const IgnoredBrokenPipes ignored;
    const server::HttpListener listener("127.0.0.1", 0,
                                        [](auto, auto) {
                                            return server::Response{200, "answered"};
                                        },
                                        issue("server"),
                                        {.ioThreads = 1, .openConnections = kBound, .exchangeTime = 60s});
    const rig::SilentFlood flood(listener.port(), rig::floodAddresses(2 * kBound, 10), rig::wholeHello());
    for (const Clock::time_point giveUp = Clock::now() + 10s; flood.reopened() == 0 && Clock::now() < giveUp;)
        std::this_thread::sleep_for(10ms);
    ASSERT_GT(flood.reopened(), 0) << "the flood never reached the bound";
    for (int signIn = 1; signIn <= 5; ++signIn) {
        const TlsClient player("127.200.0.1", listener.port());
        ASSERT_TRUE(player.handshake()) << signIn;
        ASSERT_TRUE(player.say(kWholeRequest)) << signIn;
        EXPECT_THAT(player.readToEnd(), testing::StartsWith("HTTP/1.1 200")) << signIn;
    }
}

TEST_F(Https, AServerWithoutACertificateAndItsKeyDoesNotStart) {
    const server::TlsFiles ours = issue("ours"), other = issue("other");
    const server::TlsFiles mistakes[] = {{folder / "missing.crt", ours.key},
                                         {ours.certificate, folder / "missing.key"},
                                         {ours.certificate, other.key},
                                         {ours.key, ours.key}};
    for (const server::TlsFiles& files : mistakes) {
        EXPECT_THROW(server::HttpListener(
                         "127.0.0.1", 0, [](auto, auto) { return server::Response{}; }, files),
                     std::runtime_error)
            << files.certificate << " " << files.key;
    }
}

} // namespace
