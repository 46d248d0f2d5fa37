// The game as ./play starts it, in a real window, driven by the mouse and the keyboard and watched from outside.
#include "engine/platform/files.h"
#include "net/notice.h"
#include "server/database.h"
#include "state/items/inventory.h"
#include "store/jolvak_sql.h"
#include "tests/support/desktop/desktop_player.h"
#include "tests/support/files/store_holder.h"
#include "tests/support/loaded_state.h"

#include <gmock/gmock.h>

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
