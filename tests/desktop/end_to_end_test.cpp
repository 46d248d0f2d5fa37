// The game as ./play starts it, in a real window, driven by the mouse and the keyboard and watched from outside.
#include "engine/platform/files.h"
#include "net/notice.h"
#include "server/game/database.h"
#include "state/items/inventory.h"
#include "store/database.h"
#include "store/jolvak_sql.h"
#include "tests/support/desktop/desktop_player.h"
#include "tests/support/files/store_holder.h"
#include "tests/support/loaded_state.h"

#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include <csignal>
#include <cstdlib>
#include <thread>

namespace {

using engine::Rect;
using namespace std::chrono_literals;
using testing::Contains;
using testing::HasSubstr;
using testing::Not;
namespace item = jolvak::item;

// Places in the window of 1136 x 640, from its top left.
constexpr Rect kCoinBalance{960, 15, 115, 35};
constexpr Rect kBestScore{290, 240, 140, 26};
constexpr Rect kGoldBalance{740, 15, 115, 35};

constexpr int kCoinsAtFirst = 500;

/// For env(1): the game of this build, which has the sanitizers.
std::string checkBuild() {
    return fmt::format("JAVA_TOOL_OPTIONS=-Xcheck:jni JOLVAK_BIN='{}/..' ASAN_OPTIONS=handle_segv=0:detect_leaks=0 "
                       "LD_PRELOAD='{}'",
                       JOLVAK_RESOURCE_DIR, JOLVAK_SANITIZER_RUNTIME);
}

class EndToEnd : public testing::Test, protected rig::DesktopPlayer {
protected:
    void play() {
        launch(checkBuild());
        reachTitle();
    }

    /// A new player who reaches the lobby and quits; gives the gold that the server holds then.
    int firstLogin() {
        play();
        chooseName();
        reachStartPage();
        quit();
        return serverGold();
    }

    /// A player who has a name, to the lobby, past the notice of a store set aside and made afresh.
    void comeBack(bool isStoreRenewed) {
        play();
        logIn();
        if (isStoreRenewed)
            dismissNotice(static_cast<int>(jolvak::Notice::StoreRenewed));
        reachStartPage();
    }

    static void overwriteWithNoise(const std::filesystem::path& file) {
        std::string noise(4096, 0);
        std::ranges::generate(noise, [] { return static_cast<char>(lrand48()); });
        ASSERT_TRUE(engine::files::writeAtomically(file, noise));
    }

    /// Whether a pack waits in a file of the data folder for the server: in the store's record, the game's journal or
    /// the local store.
    bool isHeldForTheServer() const {
        const std::string record = engine::files::read(data.path() / "store.purchases").value_or("");
        const std::string journal = engine::files::read(data.path() / "purchases.journal").value_or("");
        int rows = 0;
        if (auto table = jolvak::Database::open(data.path() / jolvak::JolvakSQL::kFileName))
            table->query("SELECT count(*) FROM PendingPurchase;",
                         [&](jolvak::Database::Row row) { rows = row.integer(0); });
        const auto lines = [](const std::string& text) { return std::ranges::count(text, '\n'); };
        return lines(record) > 1 || lines(journal) > 1 || rows > 0;
    }

    int serverGold() const {
        return server::Database(data.path() / "accounts.sqlite")
            .findByName(std::string(kName))
            .value()
            .count(item::Gold);
    }

    void quit() {
        DesktopPlayer::quit();
        EXPECT_EQ(game->exitCode(), 0);
        EXPECT_FALSE(game->hasSurvivors());
        for (const char* trouble : {"WARNING", "Missing ", "Exception", "runtime error"})
            EXPECT_THAT(log(), Not(HasSubstr(trouble)));
    }
};

TEST_F(EndToEnd, ANewPlayerPlaysARunAndFindsItSavedAtTheNextStart) {
    play();
    chooseName();
    reachStartPage();
    const auto coinsAtFirst = desktop.pixels(kCoinBalance);
    const auto scoreAtFirst = desktop.pixels(kBestScore);

    buyShield();
    playRun();
    EXPECT_TRUE(logged("Scene: intro"));
    const auto coins = desktop.pixels(kCoinBalance);
    const auto score = desktop.pixels(kBestScore);
    EXPECT_TRUE(coins != coinsAtFirst);
    EXPECT_TRUE(score != scoreAtFirst);
    quit();

    play();
    logIn();
    reachStartPage();
    EXPECT_FALSE(logged("nickNameLayer"));
    EXPECT_TRUE(desktop.pixels(kCoinBalance) == coins);
    EXPECT_TRUE(desktop.pixels(kBestScore) == score);
    quit();

    const server::Account account = server::Database(data.path() / "accounts.sqlite").ranking(1, 1).at(0);
    rig::forgetState();
    jolvak::JolvakSQL::getInstance()->selectMyInfoArray();
    EXPECT_EQ(jolvak::inventory().count(item::MaxSingleScore), account.bestScore);
    EXPECT_LT(jolvak::inventory().count(item::Coins), kCoinsAtFirst);
    rig::forgetState();
}

// Bought while the store is held by another program, or after it was overwritten, with the server gone; the game is
// killed 8 s later; then the file is free, the server back, and a start credits the gold once.
TEST_F(EndToEnd, GoldPaidWhileTheStoreCannotTakeItIsCreditedOnceAfterAKill) {
    const std::filesystem::path store = data.path() / jolvak::JolvakSQL::kFileName;
    const int goldAtFirst = firstLogin();

    for (const bool isHeld : {true, false}) {
        SCOPED_TRACE(isHeld ? "held for the whole launch" : "overwritten by random bytes");
        std::optional<rig::StoreHolder> holder;
        if (isHeld) {
            holder.emplace(store);
        } else {
            overwriteWithNoise(store);
        }
        comeBack(!isHeld);
        const auto goldBefore = desktop.pixels(kGoldBalance);
        killServer();
        buyGoldPack();
        std::this_thread::sleep_for(8s);
        killGame();
        holder.reset();

        play();
        logIn();
        reachStartPage();
        EXPECT_EQ(serverGold(), goldAtFirst + (isHeld ? 20 : 40));
        EXPECT_TRUE(desktop.pixels(kGoldBalance) != goldBefore) << "the lobby shows the credit";
        quit();
    }
    play();
    logIn();
    reachStartPage();
    quit();
    EXPECT_EQ(serverGold(), goldAtFirst + 40) << "once";
}

// Bought with the server gone, the game killed, and then the file that holds the purchase damaged: the local store
// overwritten by random bytes, or the second of two entries of the journal (bought while the store was held).
TEST_F(EndToEnd, GoldWaitingInAFileThatIsThenDamagedIsCreditedOnce) {
    const std::filesystem::path store = data.path() / jolvak::JolvakSQL::kFileName;
    const std::filesystem::path journal = data.path() / "purchases.journal";
    const int goldAtFirst = firstLogin();

    for (const bool isJournal : {false, true}) {
        SCOPED_TRACE(isJournal ? "the journal's second entry damaged" : "the store overwritten");
        std::optional<rig::StoreHolder> holder;
        if (isJournal)
            holder.emplace(store);
        play();
        logIn();
        reachStartPage();
        killServer();
        buyGoldPack();
        if (isJournal)
            buyGoldPack();
        std::this_thread::sleep_for(8s);
        killGame();
        holder.reset();
        if (isJournal) {
            std::string text = engine::files::read(journal).value();
            const std::size_t second = text.find('\n') + 1;
            ASSERT_LT(second, text.size()) << text;
            text[second] = text[second] == '9' ? '8' : static_cast<char>(text[second] + 1);
            ASSERT_TRUE(engine::files::writeAtomically(journal, text));
        } else {
            overwriteWithNoise(store);
        }

        comeBack(!isJournal);
        EXPECT_GE(serverGold(), goldAtFirst + (isJournal ? 40 : 20));
        quit();
    }
    play();
    logIn();
    reachStartPage();
    quit();
    const int gold = serverGold();
    EXPECT_TRUE(gold == goldAtFirst + 40 || gold == goldAtFirst + 60) << gold << " from " << goldAtFirst << ", once";
}

/// The files of one purchase, in the data folder: the store's record of it, the local store's and the game's journal.
struct FilesOfAPurchase {
    const char* name;
    std::vector<std::string> files;
};

const FilesOfAPurchase kStoreRecord{"the store's record", {"store.purchases", "store.purchases.new"}};
const FilesOfAPurchase kTable{"the local store", {"jolvak.sql", "jolvak.sql-journal"}};
const FilesOfAPurchase kJournal{"the game's journal", {"purchases.journal", "purchases.journal.new"}};
const FilesOfAPurchase kTableJournal{"the local store's own journal", {"jolvak.sql-journal"}};

/// The `count`th call of `call` on those files, by the thread that makes it: strace counts for each thread apart.
struct FileOperation {
    const FilesOfAPurchase* files;
    std::string call;
    int count = 1;
};

/// Of one call on the files of one purchase, more than its purchase makes.
constexpr int kMostCounts = 8;

/// The calls of the file operations, as strace names them.
const std::vector<std::string> kFileCalls = {"openat", "write", "pwrite64", "fsync", "fdatasync", "rename"};

/// strace on the JVM's calls on the files of a purchase, which it changes as `injection` says.
class FileTracer {
public:
    FileTracer(pid_t java, const std::filesystem::path& folder, const FilesOfAPurchase& files,
               const std::string& injection)
        : messages(folder / "strace.log") {
        std::string paths;
        for (const std::string& file : files.files)
            paths += fmt::format(" -P '{}'", (folder / file).string());
        tracer.emplace(fmt::format("exec strace -f -p {} -o /dev/null -e trace={}{} -e inject={} 2>'{}'", java,
                                   fmt::join(kFileCalls, ","), paths, injection, messages.string()));
        // Each thread of the JVM, then a moment for the last.
        const auto deadline = std::chrono::steady_clock::now() + 60s;
        while (engine::files::read(messages).value_or("").find("attached") == std::string::npos &&
               std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(50ms);
        std::this_thread::sleep_for(1s);
    }

private:
    std::filesystem::path messages;
    std::optional<rig::Process> tracer;
};

/// Kills the JVM at a file operation, as a crash or a power cut would.
class KillAtOperation : FileTracer {
public:
    KillAtOperation(pid_t java, const std::filesystem::path& folder, const FileOperation& operation)
        : FileTracer(java, folder, *operation.files,
                     fmt::format("{}:signal=KILL:when={}", operation.call, operation.count)) {}
};

/// The whole matrix takes an hour or so, so ./check plays a few of it; tools/kill-matrix plays the rest.
bool playsWholeMatrix() {
    const char* whole = std::getenv("JOLVAK_WHOLE_KILL_MATRIX");
    return whole && std::string_view(whole) == "1";
}

// A pack bought with the server gone, and the game killed at one file operation of the purchase: of the store's
// record, of the local store or of the journal. The next start credits it exactly once if the store had sold it, that
// is once its record was in place; else nothing.
TEST_F(EndToEnd, APackWhoseGameIsKilledAtAFileOperationOfItsPurchaseIsCreditedOnceAtTheNextStart) {
    struct Case {
        FileOperation operation;
        std::optional<bool> isSold; ///< what the case must show; none in the whole matrix
    };
    std::vector<Case> cases = {
        {{&kTableJournal, "openat", 1}, true}, // the local store's first write for the pack
        {{&kJournal, "fdatasync", 1}, true},   // the game's journal on its way to the disk
        {{&kStoreRecord, "fsync", 2}, true},   // the store's record once the game has said that it keeps the pack
        {{&kStoreRecord, "write", 1}, false},  // the store's record of the sale, half written
    };
    const int goldAtFirst = firstLogin();
    int credits = 0;
    const auto kill = [&](const FileOperation& operation) {
        SCOPED_TRACE(fmt::format("{}: {} {}", operation.files->name, operation.call, operation.count));
        comeBack(false);
        EXPECT_EQ(serverGold(), goldAtFirst + 20 * credits) << "each pack sold once";
        killServer();
        bool isKilled = false;
        {
            const KillAtOperation tracer(javaProcess().value(), data.path(), operation);
            buyGoldPack();
            isKilled = game->wait(20s).has_value();
        }
        if (!isKilled)
            killGame();
        const bool isSold = isHeldForTheServer();
        credits += isSold;
        if (playsWholeMatrix())
            fmt::print("{}, {} {}: {}, {}\n", operation.files->name, operation.call, operation.count,
                       isKilled ? "killed" : "not reached", isSold ? "sold" : "never sold");
        return std::pair(isKilled, isSold);
    };
    if (playsWholeMatrix()) {
        for (const FilesOfAPurchase* files : {&kStoreRecord, &kTable, &kJournal}) {
            for (const std::string& call : kFileCalls) {
                // Until the purchase is kept before the count is reached; the lobby's own writes to the local store
                // would go on for ever.
                for (int count = 1; count <= kMostCounts && kill({files, call, count}).first; ++count) {
                }
            }
        }
    } else {
        for (const auto& [operation, isSold] : cases) {
            const auto [isKilled, wasSold] = kill(operation);
            EXPECT_TRUE(isKilled) << operation.files->name << " " << operation.call;
            EXPECT_EQ(wasSold, isSold) << operation.files->name << " " << operation.call;
        }
    }
    comeBack(false);
    EXPECT_EQ(serverGold(), goldAtFirst + 20 * credits);
    quit();
    play();
    logIn();
    reachStartPage();
    quit();
    EXPECT_EQ(serverGold(), goldAtFirst + 20 * credits) << "once";
}

// The display ends under the game in the lobby, just after a purchase, in each way that it can end: its server
// crashes, ends as at a log-out, or closes the game's connection. Every process of the game ends (./play, the JVM and
// the server that it started), as at the window's close, and the pack is credited once at the next start.
TEST_F(EndToEnd, TheGameEndsWithItsDisplayAndKeepsWhatThePlayerHad) {
    struct Way {
        const char* name;
        std::function<void()> end;
        bool isDisplayGone = true; ///< the display's server with it
    };
    const auto closeConnection = [&] {
        rig::Process tool(fmt::format("DISPLAY={} exec xdotool search --class jolvak windowkill", desktop.display()));
        EXPECT_EQ(tool.wait(patience), 0);
    };
    const Way ways[] = {
        {"its server crashes", [&] { kill(desktop.displayServer().pid(), SIGKILL); }},
        {"its server ends", [&] { kill(desktop.displayServer().pid(), SIGTERM); }},
        {"its server closes the connection", closeConnection, false},
    };
    const int goldAtFirst = firstLogin();
    int packs = 0;
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        comeBack(false);
        buyGoldPack();
        ++packs;
        way.end();
        ASSERT_TRUE(game->wait(patience)) << log();
        EXPECT_FALSE(game->hasSurvivors());
        EXPECT_TRUE(logged("The display has gone: the game ends"));
        for (const char* trouble : {"WARNING", "Missing ", "Exception", "runtime error"})
            EXPECT_THAT(log(), Not(HasSubstr(trouble)));
        if (way.isDisplayGone)
            desktop.restart();
    }
    comeBack(false);
    EXPECT_EQ(serverGold(), goldAtFirst + 20 * packs) << "each once";
    quit();
}

// A normal end (SIGTERM) while the journal's sync of a fresh purchase is slow, with the local store held by another
// program: the game's word that it keeps the pack, handed back as it ends, finds the host's store still open, and the
// pack is credited once at the next start.
TEST_F(EndToEnd, AGameEndedWhileItsJournalIsSyncedTellsTheStoreThatItKeepsThePack) {
    const int goldAtFirst = firstLogin();
    {
        const rig::StoreHolder holder(data.path() / jolvak::JolvakSQL::kFileName);
        comeBack(false);
        killServer();
        const FileTracer slowSyncs(javaProcess().value(), data.path(), kJournal, "fdatasync:delay_exit=2000000");
        buyGoldPack();
        // Made just before the sync, and renamed once it is done.
        const auto deadline = std::chrono::steady_clock::now() + patience;
        while (!std::filesystem::exists(data.path() / kJournal.files[1]) && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(10ms);
        kill(javaProcess().value(), SIGTERM);
        ASSERT_TRUE(game->wait(patience));
    }
    EXPECT_TRUE(logged("host: purchaseKept"));
    EXPECT_FALSE(logged("threw an exception"));
    comeBack(false);
    EXPECT_EQ(serverGold(), goldAtFirst + 20) << "once";
    quit();
}

// A game whose JVM ignores SIGTERM, as one stuck in its renderer's start does, and a step that waits in vain: nothing
// of the launch outlives the player.
TEST(DesktopLaunch, AFailedWaitLeavesNoProcessOfItRunning) {
    std::vector<pid_t> launched;
    {
        rig::DesktopPlayer stuck;
        stuck.launch("--ignore-signal=TERM " + checkBuild());
        stuck.reachTitle();
        stuck.patience = 5s;
        launched = stuck.game->members();
        ASSERT_TRUE(stuck.javaProcess());
        EXPECT_THAT(launched, Contains(*stuck.javaProcess()));
        const std::vector<pid_t> display = stuck.desktop.displayServer().members();
        launched.insert(launched.end(), display.begin(), display.end());
        EXPECT_THROW(stuck.reachStartPage(), std::runtime_error) << "a new player has no way past the title";
    }
    for (const pid_t process : launched)
        EXPECT_FALSE(rig::statusOf(process)) << process;
}

} // namespace
