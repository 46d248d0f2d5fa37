// The way from one scene to another, for code that cannot know the scenes themselves.
#pragma once

namespace jolvak {

/// What the loading scene leads to.
enum class LoadingMode {
    Login = 0, ///< the lobby, by way of the login chain
    Intro = 2,
    Run = 3,
    Lobby = 4,
};

/// Each replaces the running scene at the end of the frame.
class SceneRouter {
public:
    virtual ~SceneRouter() = default;

    virtual void toTitle() = 0;
    virtual void toLoading(LoadingMode mode) = 0;
    virtual void toLobby() = 0;
    virtual void toIntro() = 0;
    /// The run that the global state's set-up record describes.
    virtual void toRun() = 0;
};

/// The application installs its router at launch, and keeps it alive until it installs null.
void installRouter(SceneRouter* sceneRouter);
SceneRouter& router();

} // namespace jolvak
