/*
 * Drives the game frame by frame and changes its scenes. A frame hands out input, advances
 * activities and timers, delivers finished background work, brings in a waiting scene, draws, and
 * then drains the autorelease pool. While paused, time and deliveries stand still, but input,
 * scene changes and drawing go on.
 */
#include "engine/base/director.h"

#include "engine/base/notification_centre.h"
#include "engine/internal/activity.h"
#include "engine/internal/font.h"
#include "engine/internal/renderer.h"
#include "engine/pictures/texture.h"
#include "engine/platform/audio.h"
#include "engine/platform/file_worker.h"
#include "engine/platform/files.h"
#include "engine/platform/http_client.h"
#include "engine/platform/input.h"

#include <fmt/core.h>
#include <malloc.h>

#include <algorithm>

namespace engine {

Director& director() {
    // Never destroyed: `shutDown` ends the scene while all that it may touch still exists.
    static Director& instance = *new Director;
    return instance;
}

Affine Director::designToPixels() const {
    const Size design = getWinSize();
    // The smaller ratio lets the whole design fit, and the rest becomes equal bars. A 100 by 100
    // design in a 300 by 200 frame gets scale 2 and bars of 50 at the left and right. The y axis
    // is flipped, so design y = 0 lies at pixel row 200.
    const float scale = std::min(frameSize.width / design.width, frameSize.height / design.height);
    const Vec2 bars = frameSize.centre() - design.centre() * scale;
    return {scale, 0, 0, -scale, bars.x, frameSize.height - bars.y};
}

void Director::startAnimation() {
    animating = true;
    skipsTime = true;
}

void Director::resume() {
    paused = false;
    skipsTime = true;
}

void Director::purgeCachedData() {
    textureCache().removeUnusedTextures();
    Font::purgeGlyphs();
}

std::string Director::describeMemory() {
    constexpr double kMegabyte = 1 << 20;
    const struct mallinfo2 heap = mallinfo2();
    return fmt::format("heap in use {:.1f} MB, glyphs {:.1f} MB, {} textures",
                       static_cast<double>(heap.uordblks + heap.hblkhd) / kMegabyte,
                       static_cast<double>(Font::glyphBytes()) / kMegabyte, Texture::liveCount());
}

void Director::runFrame(float dt, Renderer* renderer) {
    if (!animating)
        return;
    input().dispatch();
    if (!paused) {
        // The first step after a start or resume is 0, because its `dt` may contain the whole
        // break.
        const float step = std::exchange(skipsTime, false) ? 0 : dt;
        Activity::tickAll(step);
        tickTimers(step);
        httpClient().deliverReplies();
        textureCache().deliverLoads();
        fileWorker().deliver();
    }
    if (nextScene)
        changeScene();
    if (renderer)
        drawScene(*renderer);
    // Comes last, so that objects released into the pool during the frame last until it is drawn.
    drainAutoreleasePool();
}

// Waits in steps of `runFrame`, so the time stands still during a pause.
void Director::runAfter(float seconds, std::function<void()> callBack) {
    timers.push_back({seconds, std::move(callBack)});
}

void Director::tickTimers(float dt) {
    std::vector<Timer> due;
    for (auto timer = timers.begin(); timer != timers.end();) {
        timer->remaining -= dt;
        if (timer->remaining > 0) {
            ++timer;
            continue;
        }
        // Timers due in the same frame are called in the order they were added, whichever ran out
        // first.
        due.push_back(std::move(*timer));
        timer = timers.erase(timer);
    }
    // After the list is settled, since a call-back may add a timer.
    for (const Timer& timer : due)
        timer.callBack();
}

void Director::drawScene(Renderer& renderer, Node* overlay) {
    renderer.beginFrame(designToPixels(), getWinSize());
    if (runningScene)
        runningScene->visit(renderer, {renderer.designToPixels()});
    if (overlay)
        overlay->visit(renderer, {renderer.designToPixels()});
    renderer.endFrame();
}

void Director::changeScene() {
    // Emptied first, so that a scene requested during the change stays waiting for the next frame.
    const Ref<Scene> incoming = std::exchange(nextScene, nullptr);
    if (runningScene) {
        runningScene->onExit();
        runningScene->cleanup();
    }
    runningScene = incoming;
    if (runningScene) {
        runningScene->onEnter();
        runningScene->onEnterTransitionDidFinish();
        notificationCentre().postNotification(kSceneChanged);
    }
}

void Director::shutDown() {
    nextScene = nullptr;
    // With no next scene, this only takes down the running one.
    changeScene();
    *this = {};
    httpClient().cancelAll();
    // What is written is what the player has done: it is not cancelled, nor what its results give to write next.
    while (!fileWorker().isIdle()) {
        fileWorker().waitUntilDone();
        fileWorker().deliver();
    }
    textureCache().cancelLoads();
    drainAutoreleasePool();
    input().reset();
    frameCache().removeSpriteFrames();
    textureCache().removeAllTextures();
    audio::close();
    files::setResolutionDirectories({});
}

} // namespace engine
