#include "tests/support/stages/stage.h"

#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/nodes/scale9_sprite.h"
#include "engine/nodes/sprite.h"
#include "engine/platform/audio.h"
#include "engine/platform/file_worker.h"
#include "engine/platform/files.h"
#include "engine/platform/http_client.h"
#include "engine/platform/input.h"
#include "engine/platform/message_box.h"
#include "engine/platform/settings.h"
#include "engine/platform/window.h"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace engine;

namespace rig {
namespace {

constexpr double kStartMillis = 1'772'020'800'000; // a Wednesday noon, far from any change of day, week or month
constexpr auto kReplyPatience = std::chrono::seconds(30);

// Set by tools/screens.
const char* screensFolder() {
    return std::getenv("JOLVAK_SCREENS_DIR");
}

Size windowSizeFor(const Stage::Options& options) {
    const char* width = std::getenv("JOLVAK_SCREENS_WIDTH");
    return width ? Size(std::atoi(width), options.window.height) : options.window;
}

Node* findShown(Node& node, const std::function<bool(Node&)>& matches) {
    if (!node.isVisible())
        return nullptr;
    const auto& children = node.getChildren();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (Node* found = findShown(**child, matches))
            return found;
    }
    return matches(node) ? &node : nullptr;
}

const SpriteFrame* frameOf(const Node& node) {
    if (const auto* sprite = dynamic_cast<const Sprite*>(&node))
        return sprite->getDisplayFrame();
    const auto* nineSlice = dynamic_cast<const Scale9Sprite*>(&node);
    return nineSlice ? nineSlice->getSpriteFrame() : nullptr;
}

} // namespace

Stage::Stage() : Stage(Options{}) {}

Stage::Stage(Options options) : windowSize(windowSizeFor(options)), clockMillis(kStartMillis) {
    log::setSink([this](log::Level level, std::string_view line) {
        (level == log::Level::Missing ? missing : logLines).emplace_back(line);
    });
    audio::setListener([this](std::string_view file) { sounds.emplace_back(file); });
    setMessageBoxHandler([this](const MessageBox& box) {
        messageBoxes.push_back(box.text);
        return 0;
    });
    files::setResourceDirectory(JOLVAK_RESOURCE_DIR);
    advanceClock(0);
    srand48(1);

    if (options.pixels || screensFolder()) {
        std::string error;
        window = Window::open({"test", static_cast<int>(windowSize.width), static_cast<int>(windowSize.height), true},
                              error);
        if (!window)
            throw std::runtime_error(error);
    }
    restartEngine();
    show(Scene::create());
}

Stage::~Stage() {
    director().shutDown();
    for (const std::string& line : missing)
        ADD_FAILURE() << line;
    clock::set(std::nullopt);
    setMessageBoxHandler({});
    audio::setListener({});
    log::setSink({});
}

void Stage::restartEngine() {
    director().shutDown();
    director().setFrameSize(windowSize);
    files::setResolutionDirectories({"Images"});
    settings().load();
}

void Stage::show(Scene* next) {
    director().replaceScene(next);
    step(0);
}

void Stage::loadSheets(const std::vector<std::string>& names) {
    for (const std::string& name : names)
        frameCache().addSpriteFramesWithFile("Images/" + name + ".plist");
}

void Stage::step(float dt) {
    if (beforeFrame)
        beforeFrame();
    if (waitsForReplies && !httpClient().waitForReplies(kReplyPatience))
        throw std::runtime_error("a request is still unanswered; see setWaitsForReplies");
    textureCache().waitForLoads();
    if (waitsForFiles)
        fileWorker().waitUntilDone();
    advanceClock(dt);
    runFrame(dt);
}

void Stage::run(float seconds) {
    for (long frames = std::lround(seconds / kFrameTime); frames > 0; --frames)
        step();
}

bool Stage::runUntil(const std::function<bool()>& condition, float limit) {
    for (long frames = std::lround(limit / kFrameTime); !condition(); --frames) {
        if (frames == 0)
            return false;
        step();
    }
    return true;
}

void Stage::advanceClock(double seconds) {
    clockMillis += seconds * 1000;
    clock::set(static_cast<std::int64_t>(clockMillis));
}

void Stage::touchDown(Vec2 point) {
    input().touchDown(point);
    step();
}

void Stage::touchMove(Vec2 point) {
    input().touchMove(point);
    step();
}

void Stage::touchUp(Vec2 point) {
    input().touchUp(point);
    step();
}

void Stage::tap(Vec2 point) {
    touchDown(point);
    touchUp(point);
}

void Stage::tap(const Node* node) {
    if (!node)
        throw std::runtime_error("there is nothing to tap");
    tap(node->worldBoundingBox().centre());
}

void Stage::drag(Vec2 from, Vec2 to, float seconds) {
    touchDown(from);
    const float frames = std::max(1.0f, std::round(seconds / kFrameTime));
    for (int frame = 1; static_cast<float>(frame) <= frames; ++frame)
        touchMove(from + (to - from) * (static_cast<float>(frame) / frames));
    touchUp(to);
}

void Stage::pressBack() {
    input().pressBack();
    step();
}

void Stage::type(std::string text) {
    input().typeText(std::move(text));
    step();
}

Node* Stage::find(const std::function<bool(Node&)>& matches) const {
    return findShown(scene(), matches);
}

Label* Stage::findText(std::string_view text) const {
    return dynamic_cast<Label*>(find([&](Node& node) {
        const auto* label = dynamic_cast<Label*>(&node);
        return label && label->getString().find(text) != std::string::npos;
    }));
}

Node* Stage::findPicture(std::string_view frameName) const {
    return find([&](Node& node) {
        const SpriteFrame* frame = frameOf(node);
        return frame && frame->getName() == frameName;
    });
}

bool Stage::heard(std::string_view file) const {
    return std::ranges::find(sounds, file) != sounds.end();
}

void Stage::capture(const std::string& name) {
    if (!screensFolder())
        return;
    const auto file = fmt::format("{}/{}-{}x{}.png", screensFolder(), name, windowSize.width, windowSize.height);
    EXPECT_TRUE(window->saveScreenshot(file)) << "cannot write " << file;
}

Color3 Stage::pixelAt(int x, int yFromTop) {
    return window->readPixel(x, yFromTop);
}

std::vector<std::string> Stage::takeMissing() {
    return std::exchange(missing, {});
}

} // namespace rig

// The graphics driver keeps a few blocks for good. Were it unloaded, the leak checker would report them as ours.
extern "C" __attribute__((visibility("default"))) int dlclose(void*) noexcept {
    return 0;
}
