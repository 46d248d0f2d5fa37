#include "engine/settings.h"
#include "state/setting_keys.h"
#include "store/database.h"
#include "tests/soak/monkey.h"
#include "tests/soak/rounds.h"
#include "tests/support/loaded_state.h"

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

constexpr std::string_view kStoreFile = "jolvak.sql";

/// Tells when files of a folder are made or written.
class FolderWatch {
public:
    explicit FolderWatch(const std::filesystem::path& folder) {
        inotify_add_watch(descriptor, folder.c_str(), IN_CREATE | IN_MODIFY);
    }
    ~FolderWatch() { close(descriptor); }

    /// Counts journals and temporary files too. False when the writes stop coming.
    bool awaitWrites(std::string_view file, int count) const {
        constexpr int kPatienceMillis = 120'000;
        alignas(inotify_event) char events[4096];
        for (pollfd watched{descriptor, POLLIN}; count > 0 && poll(&watched, 1, kPatienceMillis) == 1;) {
            const char* end = events + read(descriptor, events, sizeof events);
            for (const char* next = events; next < end;) {
                const auto* event = reinterpret_cast<const inotify_event*>(next);
                count -= std::string_view(event->name).starts_with(file);
                next += sizeof *event + event->len;
            }
        }
        return count <= 0;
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
        const pid_t player = fork();
        if (player == 0) {
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            raise(SIGSTOP);
            // An exception must end the process, not return into its copy of the test.
            [this]() noexcept { playForEver(); }();
        }
        waitpid(player, nullptr, WUNTRACED);
        game.backend.start();
        return player;
    }

    /// A moment picked by the clock would hardly ever fall into a write, so it is picked among the writes.
    void killWhileWriting(std::string_view file, int writes) {
        const FolderWatch watch(game.dataFolder());
        const pid_t player = startPlayer();
        ASSERT_GT(player, 0);
        kill(player, SIGCONT);
        EXPECT_TRUE(watch.awaitWrites(file, writes));
        if (dice.chance(30))
            std::this_thread::sleep_for(std::chrono::microseconds(dice.below(2000)));
        kill(player, SIGKILL);
        int status = 0;
        waitpid(player, &status, 0);
        ASSERT_TRUE(testing::KilledBySignal(SIGKILL)(status));
    }

    std::string askStore(const char* sql) const {
        std::string answer;
        Database::open(game.dataFolder() / kStoreFile).value().query(sql, [&](auto row) { answer = row.text(0); });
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
    for (int kills = 0; kills < kKills; ++kills) {
        if (dice.chance(50))
            ASSERT_NO_FATAL_FAILURE(killWhileWriting(kStoreFile, dice.between(1, 4 << dice.below(6))));
        else
            ASSERT_NO_FATAL_FAILURE(killWhileWriting(engine::Settings::kFileName, dice.between(1, 16)));
        expectASoundStart();
    }
}

INSTANTIATE_TEST_SUITE_P(Round, KillSoak, rig::soakRounds(3));

} // namespace
} // namespace jolvak
