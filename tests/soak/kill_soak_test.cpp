#include "engine/platform/settings.h"
#include "state/setting_keys.h"
#include "store/database.h"
#include "tests/soak/monkey.h"
#include "tests/soak/rounds.h"
#include "tests/support/loaded_state.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <poll.h>
#include <sys/inotify.h>
#include <sys/prctl.h>
#include <sys/wait.h>

#include <csignal>
#include <thread>

namespace jolvak {
namespace {

using testing::Contains;
using testing::ContainsRegex;
using testing::Not;

/// Tells when files of a folder are made or written.
class FolderWatch {
public:
    explicit FolderWatch(const std::filesystem::path& folder) {
        inotify_add_watch(descriptor, folder.c_str(), IN_CREATE | IN_MODIFY);
    }
    ~FolderWatch() { close(descriptor); }

    /// False when the writes stop coming.
    bool awaitWrites(int count) const {
        constexpr int kPatienceMillis = 60'000;
        alignas(inotify_event) char events[4096];
        for (pollfd watched{descriptor, POLLIN}; count > 0 && poll(&watched, 1, kPatienceMillis) == 1;) {
            const char* end = events + read(descriptor, events, sizeof events);
            for (const char* next = events; next < end; --count)
                next += sizeof(inotify_event) + reinterpret_cast<const inotify_event*>(next)->len;
        }
        return count <= 0;
    }

    /// The kernel sends the signal from within the write, which leaves the writer no time to finish what it is doing.
    void killAtNextWrite(pid_t process) const {
        fcntl(descriptor, F_SETSIG, SIGKILL);
        fcntl(descriptor, F_SETOWN, process);
        fcntl(descriptor, F_SETFL, O_ASYNC);
    }

private:
    const int descriptor = inotify_init();
};

/// Kills a process that plays, again and again on one data folder, from its very first start on.
class KillSoak : public testing::TestWithParam<int> {
protected:
    static constexpr int kKills = 4;

    [[noreturn]] void playForEver() {
        rig::Monkey monkey(game, dice.another());
        for (;;) {
            game.restart();
            for (int move = 0; move < 20; ++move)
                monkey.move();
        }
    }

    /// The server stays in this process, and has no threads while it forks.
    pid_t startPlayer() {
        game.backend.stop();
        const pid_t owner = getpid();
        const pid_t player = fork();
        if (player == 0) {
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            // An owner that died before the line above sends no signal.
            if (getppid() != owner)
                _exit(EXIT_FAILURE);
            raise(SIGSTOP);
            // An exception must end the process, not return into its copy of the test.
            [this]() noexcept { playForEver(); }();
        }
        waitpid(player, nullptr, WUNTRACED);
        game.backend.start();
        return player;
    }

    /// A moment picked by the clock would hardly ever fall into a write, so most are picked among the writes.
    void playAndKill() {
        const FolderWatch watch(game.dataFolder());
        const pid_t player = startPlayer();
        ASSERT_GT(player, 0);
        kill(player, SIGCONT);
        const bool isWriting = watch.awaitWrites(dice.below(4 << dice.below(7)));
        EXPECT_TRUE(isWriting);
        if (isWriting && dice.chance(80)) {
            watch.killAtNextWrite(player);
        } else {
            std::this_thread::sleep_for(std::chrono::microseconds(dice.below(20'000)));
            kill(player, SIGKILL);
        }
        int status = 0;
        waitpid(player, &status, 0);
        ASSERT_TRUE(testing::KilledBySignal(SIGKILL)(status));
    }

    std::string askStore(const char* sql) const {
        std::string answer;
        Database::open(game.dataFolder() / "jolvak.sql").value().query(sql, [&](auto row) { answer = row.text(0); });
        return answer;
    }

    void expectASoundStart() {
        rig::forgetState();
        EXPECT_EQ(engine::settings().getString("keepsake"), "kept");
        game.enterLobby();
        EXPECT_THAT(game.logLines, Not(Contains(ContainsRegex("damaged|cannot be used|Can't open|Cannot write"))));
        EXPECT_EQ(askStore("PRAGMA integrity_check"), "ok");
        EXPECT_EQ(askStore("SELECT count(*) FROM MyHeroTable"), "185");
        EXPECT_EQ(askStore("SELECT nItemCount FROM MyHeroTable WHERE nItemID = 200"),
                  std::to_string(game.account().count(item::Coins)));
        game.quit();
    }

    rig::Dice dice{static_cast<unsigned>(GetParam())};
    rig::RunGame game;
};

TEST_P(KillSoak, TheNextStartFindsItsFilesSound) {
    game.backend.seed(game.host.deviceId, {{item::Gold, 300}, {item::Coins, 20'000}});
    setting::saveString("keepsake", "kept");
    for (int kills = 0; kills < kKills && !HasFailure(); ++kills) {
        ASSERT_NO_FATAL_FAILURE(playAndKill());
        expectASoundStart();
    }
}

INSTANTIATE_TEST_SUITE_P(Round, KillSoak, rig::soakRounds(3));

} // namespace
} // namespace jolvak
