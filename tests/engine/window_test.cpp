/*
 * Checks how the window turns SDL events into touches, application callbacks and message box
 * answers. The helpers push synthetic events into SDL's queue, and runFrame() or ask() then takes
 * them out in the same order. What came of them is read from the lists that the noting application
 * and layer keep. Since everything is queued before the window looks at it, one frame can be given
 * a whole series of events.
 */
#include "engine/platform/application.h"
#include "engine/platform/message_box.h"
#include "engine/platform/window.h"
#include "tests/support/stages/stage.h"

#include <SDL2/SDL_events.h>
#include <fmt/core.h>
#include <gmock/gmock.h>

namespace {

using namespace engine;

struct NotingApplication : Application {
    bool applicationDidFinishLaunching() override { return true; }
    void applicationDidEnterBackground() override { events.emplace_back("background"); }
    void applicationWillEnterForeground() override { events.emplace_back("foreground"); }

    std::vector<std::string> events;
};

struct NotingLayer : Creatable<NotingLayer, Layer> {
    void ccTouchesBegan(const Touch& touch) override { note("began", touch); }
    void ccTouchesMoved(const Touch& touch) override { note("moved", touch); }
    void ccTouchesEnded(const Touch& touch) override { note("ended", touch); }
    void note(std::string_view what, const Touch& touch) {
        events.push_back(fmt::format("{} {} {}", what, touch.location.x, touch.location.y));
    }

    std::vector<std::string> events;
};

void pressKey(SDL_Keycode key) {
    SDL_Event event{.key = {.type = SDL_KEYDOWN, .keysym = {.sym = key}}};
    SDL_PushEvent(&event);
}

void mouse(Uint32 type, int x, int y) {
    const Uint8 state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    SDL_Event event{.button = {.type = type, .button = SDL_BUTTON_LEFT, .state = state, .x = x, .y = y}};
    SDL_PushEvent(&event);
}

void moveMouse(int x, int y) {
    SDL_Event event{.motion = {.type = SDL_MOUSEMOTION, .x = x, .y = y}};
    SDL_PushEvent(&event);
}

void windowEvent(Uint8 what) {
    SDL_Event event{.window = {.type = SDL_WINDOWEVENT, .event = what}};
    SDL_PushEvent(&event);
}

TEST(WindowEvents, TheMouseIsAFingerInDesignPointsThatMovesOnceAFrameAndOnlyWhileDown) {
    // A square design in a window of 400 by 200 is drawn at twice its size, with 100 pixels free
    // on either side. SDL counts y from the top and the design from the bottom, so the press at
    // (120, 180) becomes ((120 - 100) / 2, (200 - 180) / 2) = (10, 10).
    rig::Stage stage({.window = {400, 200}, .pixels = true});
    director().setDesignResolutionSize({100, 100});
    NotingApplication application;
    NotingLayer* layer = stage.add(NotingLayer::create());
    layer->setTouchEnabled(true);

    // No button is down yet, so this gives no touch; nor does the move after the release.
    moveMouse(110, 190);
    mouse(SDL_MOUSEBUTTONDOWN, 120, 180);
    // Two moves in one frame are told as one, with the last position: 140 gives x = 20, and the 11
    // from 122 does not appear.
    moveMouse(122, 180);
    moveMouse(140, 180);
    mouse(SDL_MOUSEBUTTONUP, 140, 20);
    moveMouse(200, 100);
    EXPECT_TRUE(stage.openedWindow().runFrame(application));
    EXPECT_THAT(layer->events, testing::ElementsAre("began 10 10", "moved 20 10", "ended 20 90"));
}

TEST(WindowEvents, MinimisingAndRestoringAreToldOnceEachAndClosingEndsTheFrames) {
    rig::Stage stage({.pixels = true});
    NotingApplication application;
    // Hiding and minimising both mean the background, and showing and restoring both mean the
    // foreground. Each pair may reach the application once.
    for (const Uint8 what :
         {SDL_WINDOWEVENT_HIDDEN, SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_SHOWN, SDL_WINDOWEVENT_RESTORED})
        windowEvent(what);
    EXPECT_TRUE(stage.openedWindow().runFrame(application));
    EXPECT_THAT(application.events, testing::ElementsAre("background", "foreground"));

    Window::postClose();
    // False tells the caller to stop running frames.
    EXPECT_FALSE(stage.openedWindow().runFrame(application));
}

TEST(WindowMessageBox, IsAnsweredByAWholeClickAKeyOrClosingTheWindow) {
    rig::Stage stage({.pixels = true});
    NotingApplication application;
    setMessageBoxFont("fonts/Dorun_SemiBold.ttf");
    const auto ask = [&] { return stage.openedWindow().ask({"Title", "Text", {"Yes", "No"}}, application); };
    constexpr int kYes = 360, kNo = 600, kRow = 385;

    // The stray release and the press on No that is released over Yes must be passed over. The
    // first answer is the whole click on No, button 1.
    mouse(SDL_MOUSEBUTTONUP, kYes, kRow);
    mouse(SDL_MOUSEBUTTONDOWN, kNo, kRow);
    mouse(SDL_MOUSEBUTTONUP, kYes, kRow);
    mouse(SDL_MOUSEBUTTONDOWN, kNo, kRow);
    mouse(SDL_MOUSEBUTTONUP, kNo, kRow);
    pressKey(SDLK_RETURN);
    pressKey(SDLK_ESCAPE);
    Window::postClose();

    EXPECT_EQ(ask(), 1);
    // Return gives button 0, and Escape closes the third box while the director runs on. The
    // posted close is left for the fourth, which reports the same answer but also ends the
    // director.
    EXPECT_EQ(ask(), 0);
    EXPECT_EQ(ask(), MessageBox::kClosed);
    EXPECT_FALSE(director().isEnding());
    EXPECT_EQ(ask(), MessageBox::kClosed);
    EXPECT_TRUE(director().isEnding());
}

} // namespace
