// The server program over HTTPS, with connections from many addresses that say nothing or never finish.
#include "bench/report.h"
#include "bench/sections.h"
#include "tests/support/siege.h"

#include <fmt/core.h>

namespace bench {
namespace {

constexpr int kConnections = 2000;
/// Under the cap of 32 for each.
constexpr int kAddresses = 63;
constexpr int kSignIns = 5;
constexpr double kSignInTarget = 2;
constexpr double kMemoryTarget = 200;

} // namespace

void measureServer() {
    const rig::SiegeFigures figures = rig::besiege(kConnections, kAddresses, kSignIns);
    printRow(fmt::format("a first sign-in beside {} stalled, slowest", kConnections),
             static_cast<double>(figures.slowest.count()) / 1000, kSignInTarget, "s",
             fmt::format("{} of {} answered; {} from {} addresses still open", figures.answered, figures.signIns,
                         figures.held, figures.addresses));
    printRow(
        "the server's resident memory beside them, peak", figures.peakMegabytes, kMemoryTarget, "MB",
        fmt::format("before them {:.0f}, after the sign-ins {:.0f}", figures.idleMegabytes, figures.residentMegabytes));
}

} // namespace bench
