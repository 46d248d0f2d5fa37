// A player of the game as ./play starts it: in a real window, with the mouse and the keyboard.
#pragma once

#include "tests/support/desktop/virtual_desktop.h"
#include "tests/support/files/data_folder.h"

#include <chrono>
#include <functional>

namespace rig {

/// It follows the game by its log and its pixels. Each step throws when the game does not get there.
class DesktopPlayer {
public:
    /// The nickname that `chooseName` gives.
    static constexpr std::string_view kName = "Hopper";

    /// `environment` is what env(1) takes before the command: "NAME=value ...", after any of its options.
    void launch(const std::string& environment = {});
    void reachTitle();
    void chooseName();
    /// For a player who has a name.
    void logIn();
    void reachStartPage();
    void buyShield();
    /// The first gold pack of the cash shop, from the start page.
    void buyGoldPack();
    /// Waits for the notice of that kind, which has only OK, on the start page, and closes it.
    void dismissNotice(int kind);
    /// Ends the server that ./play started, as a crash would.
    void killServer() const;
    /// Ends the JVM as a crash would, and waits for ./play to end.
    void killGame();
    /// The same two taps turn the story's pages, jump, decline the offers and accept the result. It may be repeated
    /// within one launch.
    void playRun();
    void quit();

    std::string log() const;
    bool logged(std::string_view text) const;
    /// The host's JVM, which ./play starts in its process group; none before it has started.
    std::optional<pid_t> javaProcess() const;

    /// How long each step waits for its effect to show.
    std::chrono::seconds patience{240};
    DataFolder data;
    VirtualDesktop desktop{1136, 640, data.path()};
    std::optional<Process> game;

private:
    /// Repeats what the player does until its effect shows. The machine may be slow, so each act is safe to repeat.
    void until(const std::string& what, const std::function<bool()>& shows, const std::function<void()>& act = {});
    void click(engine::Vec2 place, std::chrono::milliseconds pause = std::chrono::milliseconds(700)) const;
    void pressBack() const;
    /// How many replies to `path` have come in this launch.
    std::size_t answers(std::string_view path) const;
    bool answered(std::string_view path) const;
    bool showsStartPage() const;
    bool showsSetUp() const;

    std::filesystem::path logFile = data.path() / "play.log";
};

} // namespace rig
