// The game process with its JVM, watched from outside.
#include "bench/report.h"
#include "bench/sections.h"
#include "tests/support/desktop_player.h"

#include <fmt/core.h>
#include <unistd.h>

#include <algorithm>
#include <thread>

namespace bench {
namespace {

constexpr int kLaunches = 5;

/// From the start of ./play, its build check and the server's start included, until the window shows a picture.
double secondsToFirstFrame() {
    constexpr engine::Rect kMiddle{558, 310, 20, 20};
    rig::DesktopPlayer player;
    const double start = wallMillis();
    player.launch();
    while (player.desktop.averageColour(kMiddle) == engine::kBlack) {
        if (player.game->exitCode())
            throw std::runtime_error("./play has failed:\n" + player.log());
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return (wallMillis() - start) / 1000;
}

} // namespace

void measureProcess() {
    std::vector<double> launches(kLaunches);
    std::ranges::generate(launches, secondsToFirstFrame);
    printRow("launch to the first frame, median", percentile(launches, 0.5), 1, "s",
             fmt::format("longest of {}: {:.2f}", kLaunches, percentile(launches, 1)));

    // A new player's first session, with the story and the tutorial, loads every kind of scene.
    rig::DesktopPlayer player;
    player.launch();
    player.reachTitle();
    const std::optional<pid_t> java = player.javaProcess();
    if (!java)
        throw std::runtime_error("./play has started no java");
    const double atTitle = statusMegabytes(*java, "VmRSS");
    player.chooseName();
    player.reachStartPage();
    const double inLobby = statusMegabytes(*java, "VmRSS");
    player.buyShield();
    player.playRun();
    printRow("resident memory, peak of a first session", statusMegabytes(*java, "VmHWM"), 350, "MB",
             fmt::format("title {:.0f}, lobby {:.0f}, lobby after the run {:.0f}", atTitle, inLobby,
                         statusMegabytes(*java, "VmRSS")));
}

} // namespace bench
