/*
 * Takes the application through its screens by tapping, running frames and waiting on conditions.
 * Login seeds the server and the local store first, then restarts, so that the new application
 * finds both as already stored. Quitting clears the application and the global state but leaves
 * the backend and the host, which the next launch uses again.
 */
#include "tests/support/game.h"

#include "app/app_delegate.h"
#include "engine/platform/settings.h"
#include "net/screens.h"
#include "net/server_loading_layer.h"
#include "state/dao.h"
#include "state/setting_keys.h"
#include "store/item_changes.h"
#include "store/jolvak_sql.h"
#include "tests/support/loaded_state.h"
#include "ui/sound_play.h"

using namespace jolvak;

namespace rig {
namespace {

/// A button's delay, the lobby's lock and a page's slide all fit in this.
constexpr float kSettlingTime = 0.45f;

void skipIntroductions() {
    setting::saveBool(setting::kFirstGame, false);
    setting::saveBool(setting::kShowUiGuide, false);
    DAO::getInstance()->setIsCheckTuto(false);
}

} // namespace

Game::Game() : Game(Options{}) {}

Game::Game(Options options) : Stage(options) {
    forgetState();
}

Game::~Game() {
    quit();
}

void Game::launch() {
    restartEngine();
    // Set at each launch, before the delegate starts, because quitting rereads the settings.
    engine::settings().setString(setting::kServerUrl, backend.url());
    application = std::make_unique<AppDelegate>();
    application->applicationDidFinishLaunching();
    // A test's window size is the design size that it wants to see, whatever profile such a window would get.
    if (const engine::Size window = engine::director().getFrameSize(); window != engine::winSize()) {
        engine::director().setDesignResolutionSize(window);
        // The title is entered again so that it is made under the new design size.
        router().toTitle();
    }
    host.sendDeviceInfo();
    // The host outlives a quit, so purchases not yet reported as kept come again here.
    host.tellUnkeptPurchases();
    step();
}

void Game::reachTitle() {
    if (!application)
        launch();
    await("the start button", [this] { return findText("开 始") && findPicture("logo_single.png"); });
}

void Game::enterLobby() {
    reachTitle();
    pressText("开 始");
    pressText("确 认");
    await("the lobby", [this] { return isInLobby(); });
    settle();
}

void Game::login(const std::map<int, int>& items, Player player) {
    backend.seed(host.deviceId, items);
    JolvakSQL::getInstance()->selectMyInfoArray();
    {
        // The inner block ends the batch before the restart drops the store object.
        const ItemBatch batch;
        for (const auto& [code, amount] : items)
            setItemCount(code, amount);
    }
    if (player == Player::Seasoned)
        skipIntroductions();
    restart();
}

void Game::quit() {
    restartEngine();
    // A null application is what makes `reachTitle` launch again.
    application.reset();
    SoundPlayClass::reset();
    forgetState();
}

void Game::restart() {
    quit();
    enterLobby();
}

bool Game::isInLobby() const {
    return findLobbyScreen() != nullptr;
}

void Game::settle() {
    run(kSettlingTime);
    // The layer is looked up at each check, and having none counts as not waiting. Without a
    // request a press costs 0.45 s; with one it costs 0.45 s, the wait, and 0.45 s more for what
    // the answer sets off.
    const auto isWaiting = [] { return findServerLayer() && findServerLayer()->isVisible(); };
    if (!isWaiting())
        return;
    await("the server's answer", [&] { return !isWaiting(); });
    run(kSettlingTime);
}

void Game::press(const engine::Node* node) {
    tap(node);
    settle();
}

void Game::await(const std::string& what, const std::function<bool()>& condition, float limit) {
    if (!runUntil(condition, limit))
        throw std::runtime_error("waited in vain for " + what);
}

int Game::count(int code) const {
    return inventory().count(code);
}

} // namespace rig
