/*
 * Runs the game a frame at a time and notes what each frame cost. While `record` plays, runFrame
 * appends its figures to the list that `recording` points to; outside of it frames run the same
 * way but are not kept. As long as framesToRasterise lasts, quads reach the device and are then
 * drawn a second time to time that part alone.
 */
#include "bench/measured_game.h"

#include "bench/report.h"

namespace bench {

using engine::director;
using engine::Renderer;

MeasuredGame::MeasuredGame() : RunGame({.window = kWindow, .pixels = true}) {}

std::vector<Frame> MeasuredGame::record(const std::function<void()>& play) {
    std::vector<Frame> frames;
    // The list is local, so the pointer is cleared before returning. Calls cannot be nested: the
    // inner one would end the outer one's recording.
    recording = &frames;
    play();
    recording = nullptr;
    return frames;
}

void MeasuredGame::runFrame(float dt) {
    Frame frame;
    // What the server has received is answered by now. Nor may the rig's notes pile up and pass for a leak.
    if (const std::vector<std::string> paths = backend.paths(); !paths.empty())
        frame.reply = paths.back();
    backend.forgetRequests();
    sounds.clear();
    logLines.clear();

    // Decided before the counter drops, so a count of 1 still rasterises this frame and leaves 0
    // for the next.
    const bool rasterises = framesToRasterise > 0;
    framesToRasterise -= rasterises ? 1 : 0;
    renderer.divert({});
    if (!rasterises) {
        // Asking for the device's texture keeps the cost of uploads in the frame although no quad
        // is drawn.
        renderer.divert([this](const Renderer::Batch& batch) {
            if (batch.texture)
                batch.texture->onDevice(renderer);
        });
    }
    const engine::Scene* before = director().getRunningScene();
    const double wallStart = wallMillis();
    const double cpuStart = threadCpuMillis();
    director().runFrame(dt, &renderer);
    if (rasterises)
        present();
    frame.cpuMillis = threadCpuMillis() - cpuStart;
    frame.wallMillis = wallMillis() - wallStart;

    // Read before `replay`, which draws the scene again.
    frame.drawn = renderer.statistics();
    frame.textureMegabytes = static_cast<double>(engine::Texture::deviceBytes()) / kBytesPerMegabyte;
    frame.changedScene = director().getRunningScene() != before;
    if (rasterises)
        frame.replayMillis = replay();
    if (recording)
        recording->push_back(std::move(frame));
}

// The first pass only collects copies of the batches; the clock starts afterwards, so walking the
// scene is not counted.
double MeasuredGame::replay() {
    std::vector<Renderer::Batch> batches;
    renderer.divert([&](const Renderer::Batch& batch) { batches.push_back(batch); });
    director().drawScene(renderer);
    renderer.divert({});

    const double start = wallMillis();
    // A clip rectangle left over from the frame could cut off the quads that are drawn again.
    SDL_RenderSetClipRect(renderer.device(), nullptr);
    SDL_RenderClear(renderer.device());
    for (const Renderer::Batch& batch : batches)
        renderer.submit(batch);
    present();
    return wallMillis() - start;
}

void MeasuredGame::present() const {
    // Reading a pixel waits until the device has drawn everything.
    const SDL_Rect corner{0, 0, 1, 1};
    Uint32 pixel = 0;
    // Read before presenting, as SDL leaves the back buffer's contents undefined afterwards.
    SDL_RenderReadPixels(renderer.device(), &corner, SDL_PIXELFORMAT_ARGB8888, &pixel, sizeof pixel);
    SDL_RenderPresent(renderer.device());
}

} // namespace bench
