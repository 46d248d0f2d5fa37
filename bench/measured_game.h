// The whole game in the test rig, with every frame drawn and timed.
#pragma once

#include "engine/internal/renderer.h"
#include "tests/support/run_game.h"

namespace bench {

struct Frame {
    double cpuMillis = 0; ///< of the main thread
    double wallMillis = 0;
    /// The wall time of handing the frame's quads to SDL once more; only when rasterising.
    double replayMillis = 0;
    engine::Renderer::Statistics drawn;
    double textureMegabytes = 0;
    std::string reply; ///< the path of the request whose reply it handled, if any
    bool changedScene = false;
};

/// Unless it is told to rasterise, a frame does all but hand its quads to SDL: labels are rendered and textures come
/// and go as in play.
class MeasuredGame : public rig::RunGame {
public:
    static constexpr engine::Size kWindow{1137, 640};

    MeasuredGame();

    /// The frames that ran during `play`.
    std::vector<Frame> record(const std::function<void()>& play);

    /// Counts down.
    int framesToRasterise = 0;

protected:
    void runFrame(float dt) override;

private:
    double replay();
    void present() const;

    engine::Renderer& renderer = *engine::Renderer::current();
    std::vector<Frame>* recording = nullptr;
};

} // namespace bench
