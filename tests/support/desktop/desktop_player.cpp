/*
 * Drives the game from outside: starts ./play on a virtual display, sends it clicks and keys, and
 * learns what happened from its log file and the colour of one button. The steps wait through
 * until, which tests a condition, acts, sleeps and tests again, so an act may happen several
 * times. launch must come first, because until asks the running process whether it has ended.
 * Steps then follow the game's screens: title, name or log-in, start page, and from there
 * purchases, runs or leaving.
 */
#include "tests/support/desktop/desktop_player.h"

#include "engine/platform/files.h"

#include <fmt/core.h>
#include <unistd.h>

#include <charconv>
#include <csignal>
#include <fstream>
#include <thread>

namespace rig {
namespace {

using namespace std::chrono_literals;
using engine::Rect;
using engine::Vec2;

// Places in the window, from its top left.
constexpr Vec2 kStart{568, 510};
constexpr Vec2 kOnlyButton{568, 528};
constexpr Vec2 kNameField{568, 293};
constexpr Vec2 kCreateName{728, 405};
constexpr Vec2 kYes{675, 528};
constexpr Vec2 kMainButton{860, 590}; // "ready" on the start page, "start" in the run set-up
constexpr Vec2 kShield{555, 185};
constexpr Vec2 kBuy{860, 425};
constexpr Vec2 kLeftOfTwo{456, 570}; // declines the offers after a run, and closes the prize box of every third
constexpr Vec2 kAcceptResult{568, 600};
// The patch of the main button whose average colour tells the start page from the run set-up.
constexpr Rect kMainButtonFace{703, 582, 10, 12};
constexpr Vec2 kAddGold{880, 33};
constexpr Vec2 kBuyInCashShop{695, 572};
constexpr Vec2 kConfirm{678, 495};
constexpr Vec2 kNoticeOk{568, 552};

// Time for the JVM to write its threads into the log before the log is copied into the exception.
constexpr auto kDumpTime = 2s;

} // namespace

void DesktopPlayer::launch(const std::string& environment) {
    // The old game ends before its log is removed, and the new one starts after that. A line left
    // from an earlier launch would satisfy logged and answers at once.
    game.reset();
    std::filesystem::remove(logFile);
    // With exec the shell becomes env and then ./play under one process id, which javaProcess
    // compares with process groups.
    game.emplace(
        fmt::format("exec env {} DISPLAY={} SDL_AUDIODRIVER=dummy '{}/play' --data-dir '{}' --verbose >'{}' 2>&1",
                    environment, desktop.display(), JOLVAK_SOURCE_DIR, data.path().string(), logFile.string()));
}

void DesktopPlayer::reachTitle() {
    until("the title", [&] { return logged("startLogin"); });
}

void DesktopPlayer::until(const std::string& what, const std::function<bool()>& shows,
                          const std::function<void()>& act) {
    const auto deadline = std::chrono::steady_clock::now() + patience;
    // The effect is tested before the first act, so a step whose effect already shows does
    // nothing.
    while (!shows()) {
        // An exit counts as failure only if the effect is still missing. The game may log its last
        // line and end between the two tests, so shows is asked again after the exit is seen.
        if ((game->exitCode() && !shows()) || std::chrono::steady_clock::now() > deadline) {
            // A JVM that is stuck says where, in the log, when it is asked.
            if (const std::optional<pid_t> java = javaProcess(); java && kill(*java, SIGQUIT) == 0)
                std::this_thread::sleep_for(kDumpTime);
            throw std::runtime_error(fmt::format("waited in vain for {}; the log:\n{}", what, log()));
        }
        if (act)
            act();
        std::this_thread::sleep_for(100ms);
    }
}

void DesktopPlayer::click(Vec2 place, std::chrono::milliseconds pause) const {
    desktop.click(place);
    std::this_thread::sleep_for(pause);
}

void DesktopPlayer::pressBack() const {
    desktop.pressKey("Escape");
    std::this_thread::sleep_for(700ms);
}

std::string DesktopPlayer::log() const {
    return engine::files::read(logFile).value_or("");
}

bool DesktopPlayer::logged(std::string_view text) const {
    return log().find(text) != std::string::npos;
}

std::optional<pid_t> DesktopPlayer::javaProcess() const {
    if (!game)
        return {};
    for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
        pid_t id = 0;
        std::string name;
        // The file begins with the process id and the name in brackets. Where an entry has no such
        // file, the name stays empty and does not match.
        std::ifstream(entry.path() / "stat") >> id >> name;
        // The process group tells this launch's JVM from others on the same machine.
        if (name == "(java)" && getpgid(id) == game->pid())
            return id;
    }
    return {};
}

std::size_t DesktopPlayer::answers(std::string_view path) const {
    const std::string text = log();
    // For "Game/GameEnd" this is server: "Game/GameEnd" 200, so replies with another status are
    // not counted.
    const std::string line = fmt::format("server: \"{}\" 200", path);
    std::size_t count = 0;
    for (std::size_t at = text.find(line); at != std::string::npos; at = text.find(line, at + line.size()))
        ++count;
    return count;
}

bool DesktopPlayer::answered(std::string_view path) const {
    return answers(path) > 0;
}

// The main button is red on the start page, jade in the run set-up, and dark under any pop-up.
bool DesktopPlayer::showsStartPage() const {
    const engine::Color3 face = desktop.averageColour(kMainButtonFace);
    return face.r > 180 && face.g < 150;
}

bool DesktopPlayer::showsSetUp() const {
    const engine::Color3 face = desktop.averageColour(kMainButtonFace);
    // Green has to exceed red here, while the start page needs red above 180 and green below 150,
    // so both can't hold at once. A face of (60, 160, 110) is the set-up, (200, 60, 50) the start
    // page, and a darkened (70, 40, 40) neither.
    return face.g > 120 && face.r < face.g;
}

void DesktopPlayer::chooseName() {
    until(
        "the name field", [&] { return logged("nickNameLayer"); }, [&] { click(kStart); });
    until(
        "the login", [&] { return logged("changeScene"); },
        [&] {
            click(kNameField);
            desktop.type(std::string(kName));
            click(kCreateName);
            click(kOnlyButton);
        });
}

void DesktopPlayer::reachStartPage() {
    until("the lobby", [&] { return showsStartPage(); });
    std::this_thread::sleep_for(1s); // its panels slide in
}

void DesktopPlayer::buyShield() {
    click(kMainButton);
    until("the run set-up", [&] { return showsSetUp(); });
    // The question darkens the main button, so losing the set-up's colour is the sign that it has
    // opened.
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

void DesktopPlayer::playRun() {
    // Both counts are taken before the first click, so replies from earlier runs do not end the
    // waits. After two runs, starts is 2 and the wait ends at the third reply.
    const std::size_t starts = answers("Game/GameStart2");
    const std::size_t ends = answers("Game/GameEnd");
    until(
        "the start", [&] { return answers("Game/GameStart2") > starts; }, [&] { click(kMainButton); });
    until(
        "the result", [&] { return answers("Game/GameEnd") > ends; },
        [&] {
            click(kLeftOfTwo, 400ms);
            click(kAcceptResult, 400ms);
        });
    // Both lines recur in the log when runs are repeated, so the last of each is compared: the
    // later one tells where the game is now.
    const auto isBackInLobby = [&] { return log().rfind("Scene: lobby") > log().rfind("Scene: run"); };
    until("the way back", isBackInLobby);
    std::this_thread::sleep_for(1s);
    // The prize box of every third run has two buttons, the other rewards one.
    bool isLeftNext = false;
    // The clicks alternate, beginning with the single button, because the colour of the main
    // button cannot tell which pop-up covers it.
    until(
        "the rewards to be dismissed", [&] { return showsStartPage(); },
        [&] {
            click(isLeftNext ? kLeftOfTwo : kOnlyButton);
            isLeftNext = !isLeftNext;
        });
    // The start page already shows, so this mainly adds the pause for its panels.
    reachStartPage();
}

void DesktopPlayer::buyGoldPack() {
    const std::string before = log();
    const auto count = [](const std::string& text) {
        std::size_t found = 0;
        for (std::size_t at = text.find("callPurchase"); at != std::string::npos;
             at = text.find("callPurchase", at + 1))
            ++found;
        return found;
    };
    // Counting from here lets the step be repeated in one launch: only a further callPurchase line
    // ends the wait. The method returns at that line, without waiting for the start page.
    const std::size_t purchases = count(before);
    until(
        "the cash shop", [&] { return !showsStartPage(); }, [&] { click(kAddGold, 1500ms); });
    until(
        "the purchase", [&] { return count(log()) > purchases; },
        [&] {
            click(kBuyInCashShop, 1500ms);
            click(kConfirm, 1500ms);
        });
}

void DesktopPlayer::dismissNotice(int kind) {
    // The newline ends the number, so waiting for kind 1 is not satisfied by a line for kind 12.
    until("the notice", [&] { return logged(fmt::format("popupSetting-popupKind:{}\n", kind)); });
    // The log line may come before the notice is drawn. If the button were still bright, the next
    // wait would end without a click.
    std::this_thread::sleep_for(1s);
    until(
        "the notice to close", [&] { return showsStartPage(); }, [&] { click(kNoticeOk, 1000ms); });
}

void DesktopPlayer::killServer() const {
    // The zeros close both arguments, so a folder /tmp/a does not match a server that runs on
    // /tmp/ab.
    const std::string ofThisFolder = std::string("--data-dir") + '\0' + data.path().string() + '\0';
    for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
        const std::string name = entry.path().filename().string();
        pid_t id = 0;
        // Entries such as "self" do not start with a number and are no process of their own.
        if (std::from_chars(name.data(), name.data() + name.size(), id).ec != std::errc())
            continue;
        // Its arguments, each ended by a zero.
        const std::string arguments = engine::files::read(entry.path() / "cmdline").value_or("");
        if (arguments.find("jolvak-server") != std::string::npos && arguments.find(ofThisFolder) != std::string::npos)
            kill(id, SIGKILL);
    }
}

void DesktopPlayer::killGame() {
    // Without a JVM nothing is killed, and the step just waits for ./play to end.
    if (const std::optional<pid_t> java = javaProcess())
        kill(*java, SIGKILL);
    until("the end", [&] { return game->exitCode().has_value(); });
}

void DesktopPlayer::logIn() {
    until(
        "the login", [&] { return logged("changeScene"); },
        [&] {
            click(kStart);
            click(kOnlyButton);
        });
}

void DesktopPlayer::quit() {
    // The page is looked at before each press, so back is pressed again only while the question
    // has not yet covered it.
    until(
        "the question", [&] { return !showsStartPage(); }, [&] { pressBack(); });
    until(
        "the end", [&] { return game->exitCode().has_value(); }, [&] { click(kYes); });
}

} // namespace rig
