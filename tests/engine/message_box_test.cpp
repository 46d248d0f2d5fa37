/*
 * Checks which input answers a message box. All events are put into SDL's queue beforehand, and
 * each call of ask() consumes them up to the one that settles its box, so the order of pushing
 * decides which call gets which answer.
 */
#include "engine/application.h"
#include "engine/message_box.h"
#include "engine/window.h"
#include "tests/support/stage.h"

#include <SDL2/SDL_events.h>
#include <gtest/gtest.h>

namespace {

using namespace engine;

class IdleApplication : public Application {
    bool applicationDidFinishLaunching() override { return true; }
    void applicationDidEnterBackground() override {}
    void applicationWillEnterForeground() override {}
};

void pressKey(SDL_Keycode key) {
    SDL_Event event{.key = {.type = SDL_KEYDOWN, .keysym = {.sym = key}}};
    SDL_PushEvent(&event);
}

void mouse(Uint32 type, int x, int y) {
    SDL_Event event{.button = {.type = type, .button = SDL_BUTTON_LEFT, .x = x, .y = y}};
    SDL_PushEvent(&event);
}

TEST(WindowMessageBox, IsAnsweredByAWholeClickAKeyOrClosingTheWindow) {
    rig::Stage stage({.pixels = true});
    IdleApplication application;
    setMessageBoxFont("fonts/Dorun_SemiBold.ttf");
    const auto ask = [&] { return stage.openedWindow().ask({"Title", "Text", {"Yes", "No"}}, application); };
    // Window pixels: the middle of each button's area across, and the height that both share.
    constexpr int kYes = 360, kNo = 600, kRow = 385;

    // Neither a release without a press nor a press on No released over Yes is an answer. The
    // first box is settled by the whole click on No, which is button 1.
    mouse(SDL_MOUSEBUTTONUP, kYes, kRow);
    mouse(SDL_MOUSEBUTTONDOWN, kNo, kRow);
    mouse(SDL_MOUSEBUTTONUP, kYes, kRow);
    mouse(SDL_MOUSEBUTTONDOWN, kNo, kRow);
    mouse(SDL_MOUSEBUTTONUP, kNo, kRow);
    pressKey(SDLK_RETURN);
    pressKey(SDLK_ESCAPE);
    Window::postClose();

    EXPECT_EQ(ask(), 1);
    // Return picks button 0. Escape then closes a box without ending the program, while closing
    // the window gives the same answer and also ends the director.
    EXPECT_EQ(ask(), 0);
    EXPECT_EQ(ask(), MessageBox::kClosed);
    EXPECT_FALSE(director().isEnding());
    EXPECT_EQ(ask(), MessageBox::kClosed);
    EXPECT_TRUE(director().isEnding());
}

} // namespace
