// The real engine and the baked resources, stepped by hand.
#pragma once

#include "engine/base/director.h"
#include "engine/text/label.h"
#include "tests/support/files/data_folder.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
class Window;
}

namespace rig {

/// Starts with an empty running scene, an empty data folder, a stopped clock that follows the frames, and a seeded
/// `lrand48`. A missing picture, frame, sound or glyph fails the test. Nothing is rasterised unless the test asks for
/// pixels or runs under tools/screens.
class Stage {
public:
    static constexpr float kFrameTime = 1.0f / 60;

    struct Options {
        engine::Size window{960, 640}; ///< tools/screens overrides it
        bool pixels = false;
    };

    Stage();
    explicit Stage(Options options);
    virtual ~Stage();

    engine::Scene& scene() const { return *engine::director().getRunningScene(); }
    /// Makes it the running scene now.
    void show(engine::Scene* next);
    template <class T>
    T* add(T* node, int z = 0, int tag = engine::Node::kNoTag) {
        return scene().addChild(node, z, tag);
    }
    /// By bare name: "Pet" is "Images/Pet.plist".
    void loadSheets(const std::vector<std::string>& names);

    // Time. Requests and texture loads that are under way arrive in the next frame.

    void step(float dt = kFrameTime);
    void run(float seconds);
    /// False when the condition still fails after `limit` seconds of game time.
    [[nodiscard]] bool runUntil(const std::function<bool()>& condition, float limit = 30);
    /// Moves the wall clock on without running a frame.
    void advanceClock(double seconds);
    /// With false, frames go on while the server keeps a reply back.
    /// Each frame waits for the file work beside the main thread, so that the frame after a change delivers its
    /// result, unless told otherwise, as a measure of the frames' own time is.
    void setWaitsForFiles(bool waits) { waitsForFiles = waits; }
    void setWaitsForReplies(bool waits) { waitsForReplies = waits; }
    /// For what the world around the game does between frames.
    std::function<void()> beforeFrame;

    // The player. Points are the window's design points; each event takes one frame.

    void touchDown(engine::Vec2 point);
    void touchMove(engine::Vec2 point);
    void touchUp(engine::Vec2 point);
    void tap(engine::Vec2 point);
    /// At the centre of the node's box.
    void tap(const engine::Node* node);
    void drag(engine::Vec2 from, engine::Vec2 to, float seconds = 0.2f);
    void pressBack();
    void type(std::string text);

    // What the player sees and hears. Only nodes that are shown count, and of several the one drawn last.

    engine::Node* find(const std::function<bool(engine::Node&)>& matches) const;
    template <class T>
    T* find() const {
        return dynamic_cast<T*>(find([](engine::Node& node) { return dynamic_cast<T*>(&node) != nullptr; }));
    }
    /// A label whose text contains `text`.
    engine::Label* findText(std::string_view text) const;
    /// A sprite or nine-slice that shows the frame.
    engine::Node* findPicture(std::string_view frameName) const;
    bool heard(std::string_view file) const;

    std::vector<std::string> sounds;
    std::vector<std::string> logLines;
    std::vector<std::string> messageBoxes;

    /// Under tools/screens writes "<name>-<width>x<height>.png"; otherwise does nothing.
    void capture(const std::string& name);
    /// Needs `Options::pixels`.
    engine::Color3 pixelAt(int x, int yFromTop);
    /// Needs `Options::pixels`.
    engine::Window& openedWindow() const { return *window; }
    /// The missing resources reported so far, which then do not fail the test.
    std::vector<std::string> takeMissing();

    const std::filesystem::path& dataFolder() const { return folder.path(); }

protected:
    /// As at the start of a process: no scene, and the settings read from the data folder.
    void restartEngine();
    /// The benchmarks draw and time it.
    virtual void runFrame(float dt) { engine::director().runFrame(dt); }

private:
    DataFolder folder;
    engine::Size windowSize;
    std::unique_ptr<engine::Window> window;
    std::vector<std::string> missing;
    double clockMillis = 0;
    bool waitsForReplies = true;
    bool waitsForFiles = true;
};

} // namespace rig
