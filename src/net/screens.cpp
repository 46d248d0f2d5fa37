/*
 * Looks screens up afresh in the running scene, the lobby and the login by tag and the run by
 * type, and gives null when there is none.
 */
#include "net/screens.h"

#include "engine/base/director.h"

namespace jolvak {
namespace {

template <class Screen>
Screen* findByTag(int tag) {
    const engine::Scene* scene = engine::director().getRunningScene();
    return scene ? scene->getChildByTag<Screen>(tag) : nullptr;
}

} // namespace

LobbyScreen* findLobbyScreen() {
    return findByTag<LobbyScreen>(scene_tag::kLobby);
}

LoginScreen* findLoginScreen() {
    return findByTag<LoginScreen>(scene_tag::kLogin);
}

RunScreen* findRunScreen() {
    engine::Scene* scene = engine::director().getRunningScene();
    if (!scene)
        return nullptr;
    // Children come first; the scene itself counts only when none of them is a RunScreen.
    for (const auto& child : scene->getChildren()) {
        if (auto* run = dynamic_cast<RunScreen*>(child.get()))
            return run;
    }
    return dynamic_cast<RunScreen*>(scene);
}

} // namespace jolvak
