// The server program over HTTPS, beside connections from many addresses that say nothing, never finish, only say
// hello or ask for more than their request needs.
#include "bench/report.h"
#include "bench/sections.h"
#include "server/game/database.h"
#include "tests/support/server/request_flood.h"
#include "tests/support/server/siege.h"

#include <fmt/core.h>
#include <sqlite3.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <optional>
#include <thread>

namespace bench {
namespace {

using namespace std::chrono_literals;

constexpr int kConnections = 2000;
/// Under the cap of 32 for each.
constexpr int kAddresses = 63;
constexpr int kSignIns = 5;
constexpr double kSignInTarget = 2;
constexpr double kMemoryTarget = 200;
constexpr double kFloodMemoryTarget = 250;
/// A third more than the server's bound, reopened as soon as it closes them.
constexpr rig::SilenceSiege kSilence{.addresses = 200, .each = 32, .signIns = 10, .pause = 1s};
constexpr int kBesideThePlayer = 31;
constexpr int kHelloAddresses = 600, kHelloThreads = 6, kHelloSignIns = 20;
constexpr double kWaitingCoresTarget = 0.1, kAskingCoresTarget = 1;
/// The player of the attacks below signs in this many times, each on a fresh TLS connection.
constexpr int kAttackSignIns = 20;
/// Time for a flood to reach the state that it keeps, before the sign-ins.
constexpr auto kSettle = 2s;
const std::string kPlayer = "127.0.0.1";
/// Past every flood's addresses.
const std::string kFarPlayer = "127.200.0.1";
const std::string kLocalPrefix = "fd36::/48";
constexpr int kSignUpConnections = 3000, kSignUpAddresses = 1000, kSignUpThreads = 6;

/// An attack from other loopback addresses, and what is asked of the server beside it.
struct Attack {
    std::string what;
    rig::FloodStart start;
    std::string player = kPlayer;
    /// For the server's processor time beside the flood alone.
    double coresTarget = 0;
    /// Whether the row says how often the server answered the flood, or closed it, over the sign-ins.
    bool countsWhatIsAnswered = false;
    rig::ServerData data = {};
    /// When set, the flood comes from IPv6 addresses of this prefix, on a network of the bench's own.
    std::string localPrefix = {};
};

double seconds(std::chrono::milliseconds taken) {
    return static_cast<double>(taken.count()) / 1000;
}

void measureStalled() {
    const rig::SiegeFigures figures = rig::besiege(kConnections, kAddresses, kSignIns);
    printRow(fmt::format("a first sign-in beside {} stalled, slowest", kConnections), seconds(figures.slowest),
             kSignInTarget, "s",
             fmt::format("{} of {} answered; {} from {} addresses still open", figures.answered, figures.signIns,
                         figures.held, figures.addresses));
    printRow(
        "the server's resident memory beside them, peak", figures.peakMegabytes, kMemoryTarget, "MB",
        fmt::format("before them {:.0f}, after the sign-ins {:.0f}", figures.idleMegabytes, figures.residentMegabytes));
}

void measureSilence() {
    const int flood = kSilence.addresses * kSilence.each;
    for (const int beside : {0, kBesideThePlayer}) {
        rig::SilenceSiege siege = kSilence;
        siege.besideThePlayers = beside;
        const rig::PausedFigures figures = rig::floodWithSilence(siege);
        printRow(fmt::format("sign-ins pausing 1 s beside {} silent ones reopened, {} behind their address, not "
                             "answered",
                             flood, beside),
                 figures.signIns - figures.answered, 0, fmt::format("of {}", figures.signIns),
                 fmt::format("the slowest {:.2f} s; {} closed meanwhile; the server's memory at most {:.0f} MB",
                             seconds(figures.slowest), figures.reopened, figures.peakMegabytes));
    }
}

void measureHellos() {
    const rig::FloodFigures figures = rig::floodWithHellos(kHelloAddresses, kHelloThreads, kHelloSignIns);
    printRow(fmt::format("sign-ins beside hellos from {} addresses on {} threads, not answered within 2 s",
                         kHelloAddresses, kHelloThreads),
             figures.signIns - figures.answeredInTime, 0, fmt::format("of {}", figures.signIns),
             fmt::format("{} answered, the slowest {:.2f} s; {} hellos answered meanwhile, {:.2f} ms of the server's "
                         "processor each",
                         figures.answered, seconds(figures.slowest), figures.floodAnswered,
                         figures.cpuMilliseconds / std::max(1, figures.floodAnswered + figures.signIns)));
    printRow("the server's resident memory beside them, peak", figures.peakMegabytes, kFloodMemoryTarget, "MB",
             fmt::format("before them {:.0f}", figures.idleMegabytes));
}

/// Hellos from 500 addresses, each sent again once answered, and `neighbours` at once from the player's own address.
std::unique_ptr<rig::Flood> hellosBesideThePlayer(int port, int neighbours) {
    struct Both : rig::Flood {
        Both(int port, int neighbours)
            : others(port, rig::floodAddresses(500, 10), 4, 125), beside(port, {kPlayer}, 1, neighbours) {}
        int answered() const override { return others.answered() + beside.answered(); }
        rig::HelloFlood others, beside;
    };
    return std::make_unique<Both>(port, neighbours);
}

/// The places that a ranking is asked for: the first ten, the last ten, and the last that can be asked for.
struct RankingPage {
    std::string_view what;
    int first = 0;
    bool fromTheEnd = false;
};
constexpr RankingPage kRankingPages[] = {
    {"the first ten", 1},
    {"the last ten", 9, true},
    {"past the end", std::numeric_limits<int>::max() - 99},
};
constexpr int kFewAccounts = 1000, kManyAccounts = 100'000;
constexpr int kRankingAsks = 40, kRankingLooks = 200;
constexpr double kRankingGrowthTarget = 3;
/// After another program's write the order is read again off the lock: a ranking beside it waits for little of it.
constexpr double kRereadingShareTarget = 0.1;
/// For the reading to have begun on the other thread.
constexpr auto kRereadingStart = 10ms;

int firstPlace(const RankingPage& page, int accounts) {
    return page.fromTheEnd ? accounts - page.first : page.first;
}

/// 1,000 connections of seeded accounts from 500 addresses that ask for the ranking past its end, beside 100,000
/// scored accounts. Those at the end of the ranking ask, so that each has the most accounts ahead of him.
Attack rankingFlood() {
    constexpr int kConnections = 1000;
    const auto folder = std::make_shared<std::filesystem::path>();
    const auto start = [folder](int port) {
        const server::Cipher cipher = server::Cipher::fromKeyFile(*folder / "cipher.key");
        std::vector<std::string> requests;
        for (int i = 0; i < kConnections; ++i)
            requests.push_back(rig::rankingRequest(cipher, kManyAccounts - i, std::numeric_limits<int>::max() - 99,
                                                   std::numeric_limits<int>::max()));
        return std::make_unique<rig::RequestFlood>(port, rig::floodAddresses(500, 10), requests, 4);
    };
    return {"1,000 from 500 addresses that ask for the ranking past its end, beside 100,000 scored accounts",
            start,
            kPlayer,
            0,
            false,
            [folder](const std::filesystem::path& data) {
                *folder = data;
                rig::seedRankedAccounts(data, kManyAccounts);
            }};
}

/// Milliseconds, the median of `times` calls.
double medianMillis(int times, const std::function<void()>& work) {
    std::vector<double> taken;
    for (int i = 0; i < times; ++i) {
        const double began = wallMillis();
        work();
        taken.push_back(wallMillis() - began);
    }
    return percentile(taken, 0.5);
}

/// One ranking of the account in the last place, asked over HTTPS of the server program, for each page.
std::vector<double> rankingRequestMillis(int accounts) {
    const rig::ServerProgram server("127.0.0.1", [&](const auto& data) { rig::seedRankedAccounts(data, accounts); });
    std::vector<double> millis;
    for (const RankingPage& page : kRankingPages) {
        const int first = firstPlace(page, accounts);
        const std::string request = rig::rankingRequest(server.cipher(), accounts, first, first + 9);
        if (rig::exchangeOverTls(server, kPlayer, request).find("AES0000") == std::string::npos)
            throw std::runtime_error("the ranking was not answered");
        millis.push_back(medianMillis(kRankingAsks, [&] { rig::exchangeOverTls(server, kPlayer, request); }));
    }
    return millis;
}

/// The same work of the database alone, in this process, as a request holds its lock for it.
std::vector<double> rankingLookMillis(int accounts) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("jolvak-ranking-" + server::randomToken());
    rig::seedRankedAccounts(folder, accounts);
    std::vector<double> millis;
    {
        server::Database database(folder / "accounts.sqlite");
        const std::string last = fmt::format("ranked-{}", accounts);
        for (const RankingPage& page : kRankingPages) {
            const int first = firstPlace(page, accounts);
            millis.push_back(medianMillis(kRankingLooks, [&] {
                database.transact([&] {
                    const server::Account account = database.findByUserId(last).value();
                    database.placeOf(account);
                    database.ranking(first, first + 9);
                });
            }));
        }
    }
    std::filesystem::remove_all(folder);
    return millis;
}

/// What another thread's rankings waited while the order of `accounts` was read again after another program's write.
struct Rereading {
    double readMillis = 0, slowestMillis = 0, medianMillis = 0;
    int rankings = 0;
};

Rereading rankingsBesideRereading(int accounts) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("jolvak-rereading-" + server::randomToken());
    rig::seedRankedAccounts(folder, accounts);
    Rereading figures;
    std::vector<double> taken;
    {
        server::Database database(folder / "accounts.sqlite");
        sqlite3* other = nullptr;
        sqlite3_open((folder / "accounts.sqlite").c_str(), &other);
        sqlite3_exec(other, "UPDATE accounts SET results = results + 1 WHERE id = 1", nullptr, nullptr, nullptr);
        sqlite3_close(other);
        std::atomic<bool> isReading = true;
        // The next transaction sees the write, and reads the order again.
        std::thread reader([&] {
            const double began = wallMillis();
            database.transact([] {});
            figures.readMillis = wallMillis() - began;
            isReading = false;
        });
        const std::string first = "ranked-1";
        std::this_thread::sleep_for(kRereadingStart);
        while (isReading) {
            const double began = wallMillis();
            database.transact([&] {
                database.placeOf(database.findByUserId(first).value());
                database.ranking(1, 10);
            });
            taken.push_back(wallMillis() - began);
        }
        reader.join();
    }
    std::filesystem::remove_all(folder);
    if (taken.empty())
        throw std::runtime_error("no ranking was asked beside the reading");
    figures.rankings = static_cast<int>(taken.size());
    figures.slowestMillis = percentile(taken, 1);
    figures.medianMillis = percentile(taken, 0.5);
    return figures;
}

void measureRankings() {
    const std::vector<double> asked[] = {rankingRequestMillis(kFewAccounts), rankingRequestMillis(kManyAccounts)};
    const std::vector<double> looked[] = {rankingLookMillis(kFewAccounts), rankingLookMillis(kManyAccounts)};
    for (std::size_t i = 0; i < std::size(kRankingPages); ++i) {
        printRow(fmt::format("one ranking over HTTPS, {}, at 100,000 accounts against 1,000", kRankingPages[i].what),
                 asked[1][i] / asked[0][i], kRankingGrowthTarget, "times",
                 fmt::format("{:.2f} ms against {:.2f} ms, medians of {}", asked[1][i], asked[0][i], kRankingAsks));
        printRow("  the database's part of it, under its lock", looked[1][i] / looked[0][i], kRankingGrowthTarget,
                 "times",
                 fmt::format("{:.3f} ms against {:.3f} ms, medians of {}", looked[1][i], looked[0][i], kRankingLooks));
    }
    const Rereading reread = rankingsBesideRereading(kManyAccounts);
    printRow("another thread's slowest ranking while the order of 100,000 accounts is read again, of that reading",
             reread.slowestMillis / reread.readMillis, kRereadingShareTarget, "times",
             fmt::format("{:.2f} ms beside {:.1f} ms, {} rankings, their median {:.3f} ms", reread.slowestMillis,
                         reread.readMillis, reread.rankings, reread.medianMillis));
}

/// 100 addresses, each twice: the sources of 200 connections.
std::vector<std::string> twoFromEach() {
    const std::vector<std::string> addresses = rig::floodAddresses(100, 10);
    std::vector<std::string> sources = addresses;
    sources.insert(sources.end(), addresses.begin(), addresses.end());
    return sources;
}

/// 200 connections from 100 addresses that each send `said` and stop, opened again as soon as the server closes them.
std::unique_ptr<rig::Flood> saying(int port, std::string said) {
    return std::make_unique<rig::SilentFlood>(port, twoFromEach(), std::move(said));
}

/// A chunked request a byte short of the server's bound of 20 KB on a request: a header of nearly 8 KB, its bound,
/// then a chunk's extension that has not ended.
std::string requestShortOfTheBound() {
    constexpr std::size_t kHeaderBytes = 8000, kRequestBound = 20 * 1024;
    std::string request = "POST /Account/CheckUUID HTTP/1.1\r\nTransfer-Encoding: chunked\r\nX-Padding: ";
    request.resize(kHeaderBytes - 4, 'x');
    request += "\r\n\r\n1;";
    request.resize(kRequestBound - 1, 'a');
    return request;
}

std::unique_ptr<rig::Flood> endlessChunks(int port, rig::EndlessChunks::Part part) {
    return std::make_unique<rig::EndlessChunks>(port, rig::floodAddresses(16, 10), 16, 4, part);
}

/// All of a hello but its last byte.
std::string stoppedHello() {
    const std::string hello = rig::wholeHello();
    return hello.substr(0, hello.size() - 1);
}

/// One address of each of `count` /64s of `kLocalPrefix`.
std::vector<std::string> slash64s(int count) {
    std::vector<std::string> addresses;
    for (int i = 1; i <= count; ++i)
        addresses.push_back(fmt::format("fd36:0:0:{:x}::1", i));
    return addresses;
}

/// What costs the server its processor or its memory while it waits, or holds up a player's turn.
std::vector<Attack> attacks() {
    using rig::floodAddresses;
    return {
        {"no flood, for comparison", [](int /*port*/) { return std::make_unique<rig::Flood>(); }},
        {"200 that send the first 29 bytes of a hello and stop",
         [](int port) { return std::make_unique<rig::PartialHellos>(port, floodAddresses(200, 10), 200, 29); }, kPlayer,
         kWaitingCoresTarget},
        {"200 that send all of a hello but its last byte and stop",
         [](int port) {
             return std::make_unique<rig::PartialHellos>(port, floodAddresses(200, 10), 200,
                                                         rig::PartialHellos::kAllButTheLast);
         },
         kPlayer, kWaitingCoresTarget},
        {"200 that finish their handshake and stop inside a record",
         [](int port) { return std::make_unique<rig::StoppedInsideARecord>(port, floodAddresses(200, 10), 200); },
         kPlayer, kWaitingCoresTarget},
        {"200 asked for another hello, which stops halfway",
         [](int port) { return std::make_unique<rig::RetriedHellos>(port, floodAddresses(200, 10), 200, 4000); },
         kPlayer, kWaitingCoresTarget},
        {"200 that send a request a byte at a time, each 50 bytes a second",
         [](int port) { return std::make_unique<rig::ByteByByte>(port, floodAddresses(200, 10), 200, 20ms); }, kPlayer,
         kAskingCoresTarget},
        {"1,000 from 500 addresses that ask for key updates without end",
         [](int port) { return std::make_unique<rig::KeyUpdateFlood>(port, floodAddresses(500, 10), 1000, 8); },
         kPlayer, kAskingCoresTarget},
        // As large as a hello can be in records of one byte each: 16 KB with their headers.
        {"200 from 100 addresses that send a hello a byte to a record, as fast as it is taken, all but its last "
         "record, and open again",
         [](int port) { return std::make_unique<rig::TrickledHellos>(port, twoFromEach(), 2600); }, kPlayer,
         kAskingCoresTarget},
        {"hellos from 500 addresses, and one that keeps a hello waiting from the player's",
         [](int port) { return hellosBesideThePlayer(port, 1); }},
        {"hellos from 500 addresses, and 31 at once from the player's",
         [](int port) { return hellosBesideThePlayer(port, 31); }},
        {"5,000 addresses that hold one silent each, reopened when closed; the player at 127.200.0.1",
         [](int port) { return std::make_unique<rig::SilentFlood>(port, floodAddresses(5000, 20)); }, "127.200.0.1"},
        {"4,000 from 1,000 addresses that send a whole hello and then nothing, half of them 60 KB",
         [](int port) { return std::make_unique<rig::WholeHellos>(port, floodAddresses(1000, 10), 4000, 60000); }},
        {"4,000 from 1,000 addresses that send a whole hello and then nothing",
         [](int port) { return std::make_unique<rig::WholeHellos>(port, floodAddresses(1000, 10), 4000, 0); }},
        {"4,000 from 1,000 addresses asked for another hello, which stops halfway through 16 KB",
         [](int port) { return std::make_unique<rig::RetriedHellos>(port, floodAddresses(1000, 10), 4000, 8000); }},
        {"4,000 from 1,000 addresses that send 8 KB of a request and stop halfway through a record of 16 KB",
         [](int port) {
             return std::make_unique<rig::StoppedInsideARecord>(port, floodAddresses(1000, 10), 4000, 8000, 16384);
         }},
        {"5,000 addresses at the bound that each hold one stopped at the last byte of its hello, reopened when closed",
         [](int port) { return std::make_unique<rig::SilentFlood>(port, floodAddresses(5000, 20), stoppedHello()); },
         kFarPlayer},
        {"5,000 addresses at the bound that each hold one that has sent a whole hello, reopened when closed",
         [](int port) { return std::make_unique<rig::SilentFlood>(port, floodAddresses(5000, 20), rig::wholeHello()); },
         kFarPlayer},
        {"5,000 IPv6 /64s of one /48 at the bound that each hold one stopped at the last byte of its hello, reopened",
         [](int port) { return std::make_unique<rig::SilentFlood>(port, slash64s(5000), stoppedHello()); },
         kFarPlayer,
         0,
         false,
         {},
         kLocalPrefix},
        {"4,000 from 1,000 addresses that send a chunked request a byte short of its bound and stop halfway through a "
         "record of 16 KB",
         [](int port) {
             return std::make_unique<rig::StoppedInsideARecord>(port, floodAddresses(1000, 10), 4000,
                                                                requestShortOfTheBound(), 16384);
         }},
        {"hellos from 2,000 addresses, each sent again once answered",
         [](int port) { return std::make_unique<rig::HelloFlood>(port, floodAddresses(2000, 10), 8, 250); }},
        rankingFlood(),
        {"200 from 100 addresses that send one byte, 0x17, a record that is no handshake, and stop, reopened when "
         "closed",
         [](int port) { return saying(port, "\x17"); }, kPlayer, 0, true},
        {"200 from 100 addresses that send `GET ` to the HTTPS port and stop, reopened when closed",
         [](int port) { return saying(port, "GET "); }, kPlayer, 0, true},
        {"16 that send a chunked request whose first chunk's extension never ends, as fast as it is taken",
         [](int port) { return endlessChunks(port, rig::EndlessChunks::Part::Extension); }},
        {"16 that send a chunked request whose last chunk's trailer never ends, as fast as it is taken",
         [](int port) { return endlessChunks(port, rig::EndlessChunks::Part::Trailer); }},
    };
}

void printAttack(const std::string& what, const rig::FloodFigures& figures, double coresTarget,
                 bool countsWhatIsAnswered = false) {
    printRow(fmt::format("sign-ins beside {}, not answered within 2 s", what), figures.signIns - figures.answeredInTime,
             0, fmt::format("of {}", figures.signIns),
             fmt::format("{} answered, the slowest {:.2f} s; the server's memory at most {:.0f} MB, {:.2f} cores{}",
                         figures.answered, seconds(figures.slowest), figures.peakMegabytes, figures.cores,
                         countsWhatIsAnswered
                             ? fmt::format(", the flood answered or closed {} times meanwhile", figures.floodAnswered)
                             : ""));
    printRow("  the server's resident memory beside them, peak", figures.peakMegabytes, kFloodMemoryTarget, "MB",
             fmt::format("before them {:.0f}; {}", figures.idleMegabytes,
                         figures.survived ? "alive after them" : "ended by them"));
    if (!figures.survived)
        printRow("  the server ended by them", 1, 0, "times");
    if (coresTarget > 0)
        printRow("  the server's processor beside them before the sign-ins", figures.floodCores, coresTarget, "cores",
                 fmt::format("{:.2f} over the sign-ins", figures.cores));
}

void measureAttack(const Attack& attack) {
    const auto print = [&](const rig::FloodFigures& figures) {
        printAttack(attack.what, figures, attack.coresTarget, attack.countsWhatIsAnswered);
    };
    if (attack.localPrefix.empty())
        return print(rig::signInsBeside(attack.start, attack.player, kAttackSignIns, kSettle, kPlayer, attack.data));
    std::optional<rig::PrivateNetwork> network;
    try {
        network.emplace(attack.localPrefix);
    } catch (const std::runtime_error& error) {
        fmt::print("sign-ins beside {}: not measured, {}\n", attack.what, error.what());
        return;
    }
    // On every address, so that the player's IPv4 comes in too.
    print(rig::signInsBeside(attack.start, attack.player, kAttackSignIns, kSettle, "::", attack.data));
}
/// Whole and valid requests, which the handlers and the database take in turn.
void measureSignUps() {
    printAttack("3,000 from 1,000 addresses that sign up new accounts as fast as answered",
                rig::signInsBeside(
                    [](const rig::ServerProgram& server) {
                        return std::make_unique<rig::SignUpFlood>(server, rig::floodAddresses(kSignUpAddresses, 10),
                                                                  kSignUpConnections, kSignUpThreads);
                    },
                    kFarPlayer, kAttackSignIns, kSettle),
                0);
}

} // namespace

void measureServer() {
    // JOLVAK_SERVER_ROWS=TEXT measures only the attacks whose rows hold TEXT.
    const char* const only = std::getenv("JOLVAK_SERVER_ROWS");
    if (!only) {
        measureStalled();
        measureSilence();
        measureHellos();
        measureRankings();
    }
    for (const Attack& attack : attacks()) {
        if (!only || attack.what.find(only) != std::string::npos)
            measureAttack(attack);
    }
    if (!only)
        measureSignUps();
}

} // namespace bench
