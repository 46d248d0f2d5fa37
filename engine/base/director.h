// Runs the current scene frame by frame and fits the design area into the window.
#pragma once

#include "engine/nodes/layer.h"

namespace engine {

class Director {
public:
    /// The notification posted once a new scene is running.
    static constexpr std::string_view kSceneChanged = "event_scene_changed";

    /// The window's size in pixels.
    Size getFrameSize() const { return frameSize; }
    void setFrameSize(Size pixels) { frameSize = pixels; }

    /// The whole design area is shown, scaled evenly, with bars where the window's shape differs.
    void setDesignResolutionSize(Size design) { designSize = design; }
    /// The design area; until one is set, the window itself.
    Size getWinSize() const { return designSize.value_or(frameSize); }
    /// From design points to the window's pixels, whose y is down.
    Affine designToPixels() const;

    /// Takes effect at the end of the frame. Also starts the first scene.
    void replaceScene(Scene* scene) { nextScene = scene; }
    Scene* getRunningScene() const { return runningScene; }

    float getAnimationInterval() const { return animationInterval; }
    void setAnimationInterval(float seconds) { animationInterval = seconds; }
    /// While stopped there are no frames at all. The first one afterwards takes no time.
    void stopAnimation() { animating = false; }
    void startAnimation();
    bool isAnimating() const { return animating; }
    /// While paused the scene is drawn but stands still.
    void pause() { paused = true; }
    void resume();

    /// Calls back once so many seconds have run, whatever scene runs then. A node's timers end with its scene;
    /// this is for what must outlive it. `shutDown` forgets it.
    void runAfter(float seconds, std::function<void()> callBack);

    /// Asks the host to close the application after this frame.
    void end() { ending = true; }
    bool isEnding() const { return ending; }

    void purgeCachedData();
    /// What the process holds, for the log: "heap in use 12.3 MB, glyphs 1.2 MB, 345 textures".
    static std::string describeMemory();

    /// Touches; actions; schedules; HTTP replies and texture loads; scene change; drawing, if there is a renderer;
    /// autorelease.
    void runFrame(float dt, Renderer* renderer = nullptr);
    void drawScene(Renderer& renderer, Node* overlay = nullptr);

    /// Ends the scene and returns the whole engine to its state before the launch.
    void shutDown();

private:
    struct Timer {
        float remaining = 0;
        std::function<void()> callBack;
    };

    void changeScene();
    void tickTimers(float dt);

    Size frameSize{960, 640};
    std::optional<Size> designSize;
    Ref<Scene> runningScene;
    Ref<Scene> nextScene;
    float animationInterval = 1.0f / 60;
    bool animating = true;
    bool paused = false;
    bool skipsTime = false;
    bool ending = false;
    std::vector<Timer> timers;
};

Director& director();

inline Size winSize() {
    return director().getWinSize();
}

inline Vec2 winCentre() {
    return winSize().centre();
}

} // namespace engine
