// Makes each of the game's scenes and puts it on the screen.
#pragma once

#include "net/scene_router.h"
#include "state/engine_names.h"

namespace jolvak {

class MainUiScene {
public:
    /// The lobby root with a server layer.
    static Scene* scene();
};

/// The game's router, for as long as it lives.
class Scenes : public SceneRouter {
public:
    Scenes() { installRouter(this); }
    ~Scenes() override { installRouter(nullptr); }
    Scenes(const Scenes&) = delete;
    Scenes& operator=(const Scenes&) = delete;

    void toTitle() override;
    void toLoading(LoadingMode mode) override;
    void toLobby() override;
    void toIntro() override;
    void toRun() override;
};

} // namespace jolvak
