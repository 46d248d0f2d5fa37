// The whole game as a player meets it: launched in a scripted host, against the real server.
#pragma once

#include "tests/support/scripted_host.h"
#include "tests/support/server/test_server.h"
#include "tests/support/stages/stage.h"

#include <map>

namespace jolvak {
class AppDelegate;
}

namespace rig {

/// Nothing is launched until `launch` or `login`. The steps below throw when the game does not get there.
class Game : public Stage {
public:
    enum class Player {
        New,      ///< gets the story, the tutorial and the lobby's guide
        Seasoned, ///< has seen them all
    };

    Game();
    explicit Game(Options options);
    ~Game() override;

    /// Starts the application and gives it the device's id, as the host does.
    void launch();
    /// Launches if need be, and waits for the title's start button.
    void reachTitle();
    /// From the title of a device with an account into the lobby.
    void enterLobby();

    /// Opens an account with these counts by item code, e.g. `{{item::Gold, 250}, {1003, 1}}`, and enters the lobby.
    /// Rows that only the device keeps, such as counters, are set there.
    void login(const std::map<int, int>& items = {}, Player player = Player::Seasoned);
    /// Ends the process as a crash would: only what was stored is left.
    void quit();
    /// `quit`, then back into the lobby.
    void restart();

    bool isInLobby() const;
    /// Runs until the lobby takes input again: the button has acted, and the server has answered.
    void settle();
    /// Taps, then settles.
    void press(const engine::Node* node);
    void pressText(std::string_view text) { press(findText(text)); }
    void pressPicture(std::string_view frameName) { press(findPicture(frameName)); }
    /// `runUntil`, throwing with `what` when it does not happen.
    void await(const std::string& what, const std::function<bool()>& condition, float limit = 30);

    /// On the device.
    int count(int code) const;
    /// On the server.
    server::Account account() const { return backend.account(host.deviceId); }

    TestServer backend;
    ScriptedHost host{backend.cipher()};

private:
    std::unique_ptr<jolvak::AppDelegate> application;
};

} // namespace rig
