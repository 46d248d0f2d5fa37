// The server program over HTTPS, beside connections from many addresses that say nothing, never finish, only say
// hello or ask for more than their request needs.
#include "bench/report.h"
#include "bench/sections.h"
#include "tests/support/server/siege.h"

#include <fmt/core.h>

#include <optional>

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
         [](int port) { return std::make_unique<rig::SilentFlood>(port, slash64s(5000), stoppedHello()); }, kFarPlayer,
         0, kLocalPrefix},
        {"hellos from 2,000 addresses, each sent again once answered",
         [](int port) { return std::make_unique<rig::HelloFlood>(port, floodAddresses(2000, 10), 8, 250); }},
    };
}

void printAttack(const std::string& what, const rig::FloodFigures& figures, double coresTarget) {
    printRow(fmt::format("sign-ins beside {}, not answered within 2 s", what), figures.signIns - figures.answeredInTime,
             0, fmt::format("of {}", figures.signIns),
             fmt::format("{} answered, the slowest {:.2f} s; the server's memory at most {:.0f} MB, {:.2f} cores",
                         figures.answered, seconds(figures.slowest), figures.peakMegabytes, figures.cores));
    printRow("  the server's resident memory beside them, peak", figures.peakMegabytes, kFloodMemoryTarget, "MB",
             fmt::format("before them {:.0f}", figures.idleMegabytes));
    if (coresTarget > 0)
        printRow("  the server's processor beside them before the sign-ins", figures.floodCores, coresTarget, "cores",
                 fmt::format("{:.2f} over the sign-ins", figures.cores));
}

void measureAttack(const Attack& attack) {
    if (attack.localPrefix.empty())
        return printAttack(attack.what, rig::signInsBeside(attack.start, attack.player, kAttackSignIns, kSettle),
                           attack.coresTarget);
    std::optional<rig::PrivateNetwork> network;
    try {
        network.emplace(attack.localPrefix);
    } catch (const std::runtime_error& error) {
        fmt::print("sign-ins beside {}: not measured, {}\n", attack.what, error.what());
        return;
    }
    // On every address, so that the player's IPv4 comes in too.
    printAttack(attack.what, rig::signInsBeside(attack.start, attack.player, kAttackSignIns, kSettle, "::"),
                attack.coresTarget);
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
    measureStalled();
    measureSilence();
    measureHellos();
    for (const Attack& attack : attacks())
        measureAttack(attack);
    measureSignUps();
}

} // namespace bench
