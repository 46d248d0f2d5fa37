// The game process with its JVM, watched from outside.
#include "bench/holdings.h"
#include "bench/report.h"
#include "bench/sections.h"
#include "server/game/database.h"
#include "state/items/item_codes.h"
#include "tests/support/desktop/desktop_player.h"

#include <fmt/core.h>
#include <unistd.h>

#include <algorithm>
#include <optional>
#include <thread>
#include <vector>

namespace bench {
namespace {

constexpr int kLaunches = 5;
constexpr int kRuns = 50;
constexpr double kMemoryTarget = 350;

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

/// A player has five charms and wins one back every five minutes, so 50 runs in one sitting take bought ones. The
/// server's store of the account is given them while the game is closed, as a purchase of charm packs would.
void giveCharms(const rig::DataFolder& data, int count) {
    server::Database accounts(data.path() / "accounts.sqlite");
    accounts.transact([&] {
        std::optional<server::Account> account = accounts.findByName(rig::DesktopPlayer::kName);
        if (!account)
            throw std::runtime_error("the server has no account of the player");
        account->items[jolvak::item::SingleCharms] = count;
        accounts.update(*account);
    });
}

pid_t javaOf(const rig::DesktopPlayer& player) {
    const std::optional<pid_t> java = player.javaProcess();
    if (!java)
        throw std::runtime_error("./play has started no java");
    return *java;
}

/// What the game logged of its memory when it last entered `scene`.
std::string lastNote(const rig::DesktopPlayer& player, std::string_view scene) {
    const std::string log = player.log();
    const std::string mark = fmt::format("Scene: {}; ", scene);
    const std::size_t at = log.rfind(mark);
    if (at == std::string::npos)
        throw std::runtime_error(fmt::format("the game has not logged entering the {}", scene));
    const std::size_t from = at + mark.size();
    return log.substr(from, log.find('\n', from) - from);
}

/// The JVM back in the lobby after each run, in one launch of a player who has finished the tutorial. The game's own
/// figures are those that it logged as the run began, in the lobby after the run before.
void measureRunAfterRun(rig::DesktopPlayer& player) {
    giveCharms(player.data, kRuns);
    player.launch();
    player.reachTitle();
    player.logIn();
    player.reachStartPage();
    const pid_t java = javaOf(player);
    std::vector<Holdings> inLobby;
    const double start = wallMillis();
    for (int run = 1; run <= kRuns; ++run) {
        player.playRun();
        inLobby.push_back(Holdings::of(java, lastNote(player, "run")));
    }
    printGrowth(fmt::format("resident memory over {} runs, growth", kRuns), inLobby);
    const double peak = statusMegabytes(java, "VmHWM");
    printRow(fmt::format("resident memory over {} runs, peak", kRuns), peak, kMemoryTarget, "MB",
             fmt::format("after run 1 {:.0f}, highest after a run {:.0f}; {:.0f} min", inLobby.front().resident,
                         std::ranges::max(inLobby, {}, &Holdings::resident).resident, (wallMillis() - start) / 60e3));
    player.quit();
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
    const pid_t java = javaOf(player);
    const double atTitle = statusMegabytes(java, "VmRSS");
    player.chooseName();
    player.reachStartPage();
    const double inLobby = statusMegabytes(java, "VmRSS");
    player.buyShield();
    player.playRun();
    printRow("resident memory, peak of a first session", statusMegabytes(java, "VmHWM"), kMemoryTarget, "MB",
             fmt::format("title {:.0f}, lobby {:.0f}, lobby after the run {:.0f}", atTitle, inLobby,
                         statusMegabytes(java, "VmRSS")));
    player.quit();
    measureRunAfterRun(player);
}

} // namespace bench
