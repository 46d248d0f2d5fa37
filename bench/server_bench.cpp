// The server program over HTTPS, beside connections from many addresses that say nothing, never finish or only say
// hello.
#include "bench/report.h"
#include "bench/sections.h"
#include "tests/support/server/siege.h"

#include <fmt/core.h>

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
                         figures.answered, seconds(figures.slowest), figures.hellosAnswered,
                         figures.cpuMillisecondsPerHello));
    printRow("the server's resident memory beside them, peak", figures.peakMegabytes, kFloodMemoryTarget, "MB",
             fmt::format("before them {:.0f}", figures.idleMegabytes));
}

} // namespace

void measureServer() {
    measureStalled();
    measureSilence();
    measureHellos();
}

} // namespace bench
