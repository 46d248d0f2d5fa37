// The game as ./play starts it, in a real window, driven by the mouse and the keyboard and watched from outside.
#include "engine/files.h"
#include "server/database.h"
#include "state/inventory.h"
#include "store/jolvak_sql.h"
#include "tests/desktop/virtual_desktop.h"
#include "tests/support/loaded_state.h"

#include <gmock/gmock.h>

#include <thread>

namespace {

using namespace std::chrono_literals;
using engine::Rect;
using engine::Vec2;
using testing::HasSubstr;
using testing::Not;
namespace item = jolvak::item;

// Places in the window of 1136 x 640, from its top left.
constexpr Vec2 kStart{568, 510};
constexpr Vec2 kNameField{568, 293};
constexpr Vec2 kCreateName{728, 405};
constexpr Vec2 kOnlyButton{568, 528};
constexpr Vec2 kYes{675, 528};
constexpr Vec2 kMainButton{860, 590}; // "ready" on the start page, "start" in the run set-up
constexpr Vec2 kShield{555, 185};
constexpr Vec2 kBuy{860, 425};
constexpr Vec2 kDeclineOffers{456, 570};
constexpr Vec2 kAcceptResult{568, 600};
constexpr Rect kMainButtonFace{703, 582, 10, 12};
constexpr Rect kCoinBalance{960, 15, 115, 35};
constexpr Rect kBestScore{290, 240, 140, 26};

constexpr int kCoinsAtFirst = 500;
constexpr auto kPatience = 240s;

class EndToEnd : public testing::Test {
protected:
    void play() {
        game.reset();
        std::filesystem::remove(logFile);
        game.emplace(fmt::format("DISPLAY={} SDL_AUDIODRIVER=dummy JAVA_TOOL_OPTIONS=-Xcheck:jni JOLVAK_BIN='{}/..' "
                                 "ASAN_OPTIONS=handle_segv=0:detect_leaks=0 exec env LD_PRELOAD='{}' '{}/play' "
                                 "--data-dir '{}' --verbose >'{}' 2>&1",
                                 desktop.display(), JOLVAK_RESOURCE_DIR, JOLVAK_SANITIZER_RUNTIME, JOLVAK_SOURCE_DIR,
                                 data.path().string(), logFile.string()));
        until("the title", [&] { return logged("startLogin"); });
    }

    /// Repeats what the player does until its effect shows. The machine may be slow, so each act is safe to repeat.
    void until(const std::string& what, const std::function<bool()>& shows, const std::function<void()>& act = {}) {
        const auto deadline = std::chrono::steady_clock::now() + kPatience;
        while (!shows()) {
            if ((game->exitCode() && !shows()) || std::chrono::steady_clock::now() > deadline)
                throw std::runtime_error(fmt::format("waited in vain for {}; the log:\n{}", what, log()));
            if (act)
                act();
            std::this_thread::sleep_for(100ms);
        }
    }

    void click(Vec2 place, std::chrono::milliseconds pause = 700ms) const {
        desktop.click(place);
        std::this_thread::sleep_for(pause);
    }

    void pressBack() const {
        desktop.pressKey("Escape");
        std::this_thread::sleep_for(700ms);
    }

    std::string log() const { return engine::files::read(logFile).value_or(""); }
    bool logged(std::string_view text) const { return log().find(text) != std::string::npos; }
    bool answered(std::string_view path) const { return logged(fmt::format("server: \"{}\" 200", path)); }

    // The main button is red on the start page, jade in the run set-up, and dark under any pop-up.
    bool showsStartPage() const {
        const engine::Color3 face = desktop.averageColour(kMainButtonFace);
        return face.r > 180 && face.g < 150;
    }
    bool showsSetUp() const {
        const engine::Color3 face = desktop.averageColour(kMainButtonFace);
        return face.g > 120 && face.r < face.g;
    }

    void chooseName() {
        until(
            "the name field", [&] { return logged("nickNameLayer"); }, [&] { click(kStart); });
        until(
            "the login", [&] { return logged("changeScene"); },
            [&] {
                click(kNameField);
                desktop.type("Hopper");
                click(kCreateName);
                click(kOnlyButton);
            });
    }

    void reachStartPage() {
        until("the lobby", [&] { return showsStartPage(); });
        std::this_thread::sleep_for(1s); // its panels slide in
    }

    void buyShield() {
        click(kMainButton);
        until("the run set-up", [&] { return showsSetUp(); });
        until(
            "the question", [&] { return !showsSetUp(); },
            [&] {
                click(kShield);
                click(kBuy, 1500ms);
            });
        until(
            "the purchase", [&] { return answered("Shop/PurchaseGameItem"); }, [&] { click(kYes); });
        until(
            "the set-up again", [&] { return showsSetUp(); }, [&] { click(kOnlyButton); });
    }

    /// The same two taps turn the story's pages, jump, decline the offers and accept the result.
    void playRun() {
        until(
            "the start", [&] { return answered("Game/GameStart2"); }, [&] { click(kMainButton); });
        until(
            "the result", [&] { return answered("Game/GameEnd"); },
            [&] {
                click(kDeclineOffers, 400ms);
                click(kAcceptResult, 400ms);
            });
        const auto isBackInLobby = [&] { return log().rfind("Scene: lobby") > log().rfind("Scene: run"); };
        until("the way back", isBackInLobby);
        std::this_thread::sleep_for(1s);
        until(
            "the rewards to be dismissed", [&] { return showsStartPage(); }, [&] { click(kOnlyButton); });
        reachStartPage();
    }

    void quit() {
        until(
            "the question", [&] { return !showsStartPage(); }, [&] { pressBack(); });
        until(
            "the end", [&] { return game->exitCode().has_value(); }, [&] { click(kYes); });
        EXPECT_EQ(game->exitCode(), 0);
        EXPECT_FALSE(game->hasSurvivors());
        for (const char* trouble : {"WARNING", "Missing ", "Exception", "runtime error"})
            EXPECT_THAT(log(), Not(HasSubstr(trouble)));
    }

    rig::DataFolder data;
    std::filesystem::path logFile = data.path() / "play.log";
    rig::VirtualDesktop desktop{1136, 640, data.path()};
    std::optional<rig::Process> game;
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
    until(
        "the login", [&] { return logged("changeScene"); },
        [&] {
            click(kStart);
            click(kOnlyButton);
        });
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

} // namespace
