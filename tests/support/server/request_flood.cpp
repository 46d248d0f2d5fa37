#include "tests/support/server/request_flood.h"

#include "server/game/database.h"
#include "server/game/nickname.h"

#include <fmt/core.h>
#include <openssl/err.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <sqlite3.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <csignal>

namespace rig {
namespace {

using Clock = std::chrono::steady_clock;

/// A flood stops by itself at the latest after this, should its owner never stop it.
constexpr auto kFloodLife = std::chrono::minutes(5);
constexpr int kFloodTick = 20; // ms
constexpr std::chrono::seconds kPatience{10};

void check(sqlite3* connection, int status) {
    if (status != SQLITE_OK && status != SQLITE_DONE && status != SQLITE_ROW)
        throw std::runtime_error(fmt::format("seeding: {}", sqlite3_errmsg(connection)));
}

} // namespace

void seedRankedAccounts(const std::filesystem::path& dataFolder, int count) {
    std::filesystem::create_directories(dataFolder);
    const std::filesystem::path file = dataFolder / "accounts.sqlite";
    // Made by the server's own code, as it makes a new file.
    { const server::Database schema(file); }
    sqlite3* connection = nullptr;
    const std::unique_ptr<sqlite3, int (*)(sqlite3*)> opened((sqlite3_open(file.c_str(), &connection), connection),
                                                             sqlite3_close);
    check(connection, sqlite3_exec(connection, "BEGIN", nullptr, nullptr, nullptr));
    sqlite3_stmt* statement = nullptr;
    check(connection,
          sqlite3_prepare_v2(connection,
                             "INSERT INTO accounts (device, user_id, account_key, name, name_skeleton, "
                             "next_charm_time, results, last_result, best_score, picture, hero, pet, run_open) "
                             "VALUES (?1, ?2, ?3, ?4, ?5, 0, 1, '', ?6, 1, 1001, 0, 0)",
                             -1, &statement, nullptr));
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> insert(statement, sqlite3_finalize);
    for (int n = 1; n <= count; ++n) {
        const std::string name = fmt::format("Ranked{}", n);
        const std::string texts[] = {server::digest(fmt::format("ranked-device-{}", n)), fmt::format("ranked-{}", n),
                                     fmt::format("key-{}-", n), name, server::skeletonOf(name)};
        for (int i = 0; i < 5; ++i)
            sqlite3_bind_text(statement, i + 1, texts[i].c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_int(statement, 6, 1 + (count - n) / 3);
        check(connection, sqlite3_step(statement));
        sqlite3_reset(statement);
    }
    check(connection, sqlite3_exec(connection, "COMMIT", nullptr, nullptr, nullptr));
}

std::string rankingRequest(const server::Cipher& cipher, int account, int first, int last) {
    const std::string text =
        fmt::format(R"({{"clientStatus":"AEC0000","userId":"ranked-{0}","requestCode":"key-{0}-00000001",)"
                    R"("requestDate":"1","startRank":{1},"endRank":{2}}})",
                    account, first, last);
    const std::string body = "data=" + cipher.encrypt(text);
    return fmt::format("POST /User/GlobalRankingList HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: "
                       "application/x-www-form-urlencoded\r\nContent-Length: {}\r\n\r\n{}",
                       body.size(), body);
}

std::string exchangeOverTls(const ServerProgram& server, const std::string& from, const std::string& request) {
    const auto previousPipeHandler = std::signal(SIGPIPE, SIG_IGN);
    const std::unique_ptr<SSL_CTX, void (*)(SSL_CTX*)> context(SSL_CTX_new(TLS_client_method()), SSL_CTX_free);
    SSL_CTX_load_verify_locations(context.get(), server.certificate().c_str(), nullptr);
    SSL_CTX_set_verify(context.get(), SSL_VERIFY_PEER, nullptr);
    const int fd = connectFrom(from, server.port());
    const timeval patience{.tv_sec = kPatience.count(), .tv_usec = 0};
    setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &patience, sizeof patience);
    const std::unique_ptr<SSL, void (*)(SSL*)> tls(SSL_new(context.get()), SSL_free);
    SSL_set_fd(tls.get(), fd);
    std::string reply;
    if (SSL_connect(tls.get()) == 1 &&
        SSL_write(tls.get(), request.data(), static_cast<int>(request.size())) == static_cast<int>(request.size())) {
        std::array<char, 4096> bytes{};
        for (int got = 0; (got = SSL_read(tls.get(), bytes.data(), static_cast<int>(bytes.size()))) > 0;)
            reply.append(bytes.data(), static_cast<std::size_t>(got));
    }
    ::close(fd);
    std::signal(SIGPIPE, previousPipeHandler);
    const std::size_t headerEnd = reply.find("\r\n\r\n");
    if (!reply.starts_with("HTTP/1.1 200") || headerEnd == std::string::npos)
        return {};
    return server.cipher().decrypt(reply.substr(headerEnd + 4)).value_or("");
}

struct RequestFlood::Exchange {
    enum class Step { Handshake, Request, Reply };

    int fd = -1;
    SSL* tls = nullptr;
    Step step = Step::Handshake;
    std::string reply;
};

RequestFlood::RequestFlood(int port, const std::vector<std::string>& sources, const std::vector<std::string>& requests,
                           int threads)
    : context(SSL_CTX_new(TLS_client_method()), SSL_CTX_free),
      // The server may close while a request is on its way.
      previousPipeHandler(std::signal(SIGPIPE, SIG_IGN)) {
    allowFiles(requests.size() + kSpareFiles);
    for (int thread = 0; thread < threads; ++thread) {
        std::vector<std::string> ownSources, ownRequests;
        for (auto i = static_cast<std::size_t>(thread); i < requests.size(); i += static_cast<std::size_t>(threads)) {
            ownSources.push_back(sources[i % sources.size()]);
            ownRequests.push_back(requests[i]);
        }
        runners.emplace_back([this, port, ownSources = std::move(ownSources), ownRequests = std::move(ownRequests)] {
            run(port, ownSources, ownRequests);
        });
    }
}

RequestFlood::~RequestFlood() {
    stopping = true;
    for (std::thread& runner : runners)
        runner.join();
    std::signal(SIGPIPE, previousPipeHandler);
}

/// Takes the exchange as far as its socket lets it; false once it is over, answered or not.
bool RequestFlood::advance(Exchange& exchange, const std::string& request) {
    ERR_clear_error();
    int result = 1;
    if (exchange.step == Exchange::Step::Handshake && (result = SSL_connect(exchange.tls)) == 1)
        exchange.step = Exchange::Step::Request;
    if (exchange.step == Exchange::Step::Request && result == 1 &&
        (result = SSL_write(exchange.tls, request.data(), static_cast<int>(request.size()))) > 0)
        exchange.step = Exchange::Step::Reply;
    if (exchange.step == Exchange::Step::Reply && result > 0) {
        std::array<char, 4096> bytes{};
        while ((result = SSL_read(exchange.tls, bytes.data(), static_cast<int>(bytes.size()))) > 0)
            exchange.reply.append(bytes.data(), static_cast<std::size_t>(result));
    }
    const int error = SSL_get_error(exchange.tls, result);
    if (error == SSL_ERROR_WANT_READ || error == SSL_ERROR_WANT_WRITE)
        return true;
    if (exchange.reply.starts_with("HTTP/1.1 200"))
        ++answers;
    return false;
}

void RequestFlood::run(int port, std::vector<std::string> sources, std::vector<std::string> requests) {
    std::vector<Exchange> exchanges(requests.size());
    std::vector<pollfd> watched(requests.size(), pollfd{.fd = -1, .events = 0, .revents = 0});
    const auto reopen = [&](std::size_t i) {
        Exchange& exchange = exchanges[i];
        SSL_free(exchange.tls);
        if (exchange.fd >= 0)
            ::close(exchange.fd);
        exchange = {.fd = floodFrom(sources[i], port)};
        if (exchange.fd >= 0) {
            exchange.tls = SSL_new(context.get());
            SSL_set_fd(exchange.tls, exchange.fd);
        }
        watched[i] = {.fd = exchange.fd, .events = POLLOUT, .revents = 0};
    };
    for (std::size_t i = 0; i < exchanges.size(); ++i)
        reopen(i);
    const Clock::time_point giveUp = Clock::now() + kFloodLife;
    while (!stopping && Clock::now() < giveUp) {
        poll(watched.data(), watched.size(), kFloodTick);
        for (std::size_t i = 0; i < exchanges.size() && !stopping; ++i) {
            if (watched[i].fd >= 0 && watched[i].revents == 0)
                continue;
            if (watched[i].fd < 0 || !advance(exchanges[i], requests[i])) {
                reopen(i);
                continue;
            }
            watched[i].events = SSL_want_write(exchanges[i].tls) ? POLLOUT : POLLIN;
        }
    }
    for (Exchange& exchange : exchanges) {
        SSL_free(exchange.tls);
        ::close(exchange.fd);
    }
}

} // namespace rig
