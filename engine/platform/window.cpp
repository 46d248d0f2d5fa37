#include "engine/platform/window.h"

#include "engine/base/director.h"
#include "engine/base/log.h"
#include "engine/base/notification_centre.h"
#include "engine/internal/message_box_panel.h"
#include "engine/internal/renderer.h"
#include "engine/internal/sdl.h"
#include "engine/platform/application.h"
#include "engine/platform/audio.h"
#include "engine/platform/input.h"
#include "engine/text/edit_box.h"

#include <SDL_image.h>
#include <SDL_syswm.h>
#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <thread>

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<float>;

constexpr SDL_Point kSmallestWindow{480, 320};
/// After a hitch the game loses time rather than leaping past what the player could react to.
constexpr float kLongestFrame = 0.1f;
/// Touch screens' lists ignore steps this short. A slow mouse makes no others, so they are saved up into longer ones.
constexpr float kTremble = 5;

/// Gives each frame its turn and its dt, sleeping in between.
class Pacer {
public:
    float nextFrame(float interval) {
        const auto period = std::chrono::duration_cast<Clock::duration>(Seconds(interval));
        std::this_thread::sleep_until(due);
        const Clock::time_point now = Clock::now();
        due = std::max(due + period, now + period / 2);

        // Wake-up jitter is not passed on: an even dt is what makes scrolling smooth.
        const float elapsed = Seconds(now - std::exchange(last, now)).count();
        owed += std::min(elapsed, kLongestFrame);
        const float dt = std::abs(owed - interval) < interval / 2 ? interval : std::max(owed, 0.0f);
        owed -= dt;
        return dt;
    }

private:
    Clock::time_point due = Clock::now();
    Clock::time_point last = Clock::now();
    float owed = 0;
};

struct Video {
    Video() = default;
    Video(const Video&) = delete;
    ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

/// Left to itself, malloc learns to keep freed blocks of a picture's size, in the arena of each thread that had one.
void returnLargeBlocksWhenFreed() {
    constexpr int kLargeBlock = 1 << 20;
    mallopt(M_MMAP_THRESHOLD, kLargeBlock);
    mallopt(M_TRIM_THRESHOLD, 2 * kLargeBlock);
}

bool isHeadless(std::string_view driver) {
    return driver == "offscreen" || driver == "dummy";
}

/// Set once the connection to the display has ended: its server has ended or crashed, or has closed the connection.
/// Any later call on the display could wait on it for ever, so none is made, and the game ends as at the window's
/// close.
std::atomic<bool> displayGone = false;

/// Xlib's own handlers of a broken connection would exit in the middle of a frame, and the exit's finalizers would then
/// wait on the display. Returning from both lets the game end as it normally does; Xlib sends nothing more.
int noteDisplayGone(Display*) {
    displayGone = true;
    return 0;
}

void keepRunning(Display*, void*) {}

/// A display of another kind reports its end as the window's close.
void watchForTheDisplaysEnd(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11)
        return;
    XSetIOErrorHandler(noteDisplayGone);
    XSetIOErrorExitHandler(info.info.x11.display, keepRunning, nullptr);
}

/// Whether the game is to end with its display, which it then no longer touches.
bool endsWithTheDisplay() {
    if (!displayGone)
        return false;
    if (!director().isEnding()) {
        log::error("The display has gone: the game ends");
        director().end();
    }
    return true;
}

} // namespace

struct Window::State {
    void readFrameSize() const {
        int width = 0;
        int height = 0;
        SDL_GetRendererOutputSize(device.get(), &width, &height);
        director().setFrameSize({std::max(1, width), std::max(1, height)});
    }

    /// The mouse counts in window units, which on a dense screen are not pixels.
    Affine designToWindow() const {
        int width = 0;
        SDL_GetWindowSize(window.get(), &width, nullptr);
        const float scale = static_cast<float>(width) / director().getFrameSize().width;
        return Affine{scale, 0, 0, scale} * director().designToPixels();
    }

    Vec2 toDesign(int x, int y) const { return designToWindow().inverse().apply({x, y}); }

    void setBackground(bool hidden, Application& application) {
        if (std::exchange(inBackground, hidden) == hidden)
            return;
        if (hidden)
            application.applicationDidEnterBackground();
        else
            application.applicationWillEnterForeground();
    }

    void handleWindow(const SDL_WindowEvent& event, Application& application) {
        switch (event.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED: readFrameSize(); break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN: setBackground(true, application); break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN: setBackground(false, application); break;
        default: break;
        }
    }

    static void handleKey(const SDL_KeyboardEvent& event) {
        const SDL_Keycode key = event.keysym.sym;
        if (key == SDLK_BACKSPACE)
            input().pressBackspace();
        else if (key == SDLK_RETURN || key == SDLK_KP_ENTER)
            input().pressReturn();
        else if (key == SDLK_ESCAPE && !event.repeat)
            input().pressBack();
        else if (key == SDLK_APPLICATION && !event.repeat)
            input().pressMenu();
    }

    void handleButton(const SDL_MouseButtonEvent& event) {
        if (event.button != SDL_BUTTON_LEFT)
            return;
        finger = toDesign(event.x, event.y);
        if (event.state == SDL_PRESSED)
            input().touchDown(finger);
        else
            input().touchUp(finger);
    }

    void handleMove(Vec2 point) {
        if (std::abs(point.x - finger.x) <= kTremble && std::abs(point.y - finger.y) <= kTremble)
            return;
        finger = point;
        input().touchMove(finger);
    }

    /// A click counts when it began on the same button, so that a tap meant for the game answers nothing.
    std::optional<int> answerTo(const SDL_Event& event, MessageBoxPanel& panel, std::optional<int>& pressed) {
        if (event.type == SDL_KEYDOWN && !event.key.repeat) {
            if (event.key.keysym.sym == SDLK_RETURN)
                return 0;
            if (event.key.keysym.sym == SDLK_ESCAPE)
                return MessageBox::kClosed;
        } else if (event.type == SDL_MOUSEMOTION) {
            panel.pointAt(toDesign(event.motion.x, event.motion.y));
        } else if (event.type == SDL_MOUSEBUTTONDOWN) {
            pressed = panel.pointAt(toDesign(event.button.x, event.button.y));
        } else if (event.type == SDL_MOUSEBUTTONUP) {
            handleButton(event.button); // the game may have seen this finger come down
            if (pressed == panel.pointAt(toDesign(event.button.x, event.button.y)))
                return pressed;
        }
        return std::nullopt;
    }

    /// The input method is on only while an edit box is typed in, with its candidates beside the box.
    void followFocus() const {
        const EditBox* focus = input().getFocus();
        if ((focus != nullptr) == static_cast<bool>(SDL_IsTextInputActive()))
            return;
        if (!focus) {
            SDL_StopTextInput();
            return;
        }
        const Rect box = designToWindow().bounds(focus->worldBoundingBox());
        const SDL_Rect area{static_cast<int>(box.minX()), static_cast<int>(box.minY()),
                            static_cast<int>(box.size.width), static_cast<int>(box.size.height)};
        SDL_SetTextInputRect(&area);
        SDL_StartTextInput();
    }

    Surface drawAndRead() const {
        director().drawScene(*renderer);
        const Size size = director().getFrameSize();
        Surface pixels(SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(size.width), static_cast<int>(size.height), 0,
                                                      SDL_PIXELFORMAT_RGB24));
        SDL_RenderReadPixels(device.get(), nullptr, SDL_PIXELFORMAT_RGB24, pixels->pixels, pixels->pitch);
        return pixels;
    }

    Video video;
    Owned<SDL_Window, SDL_DestroyWindow> window;
    Owned<SDL_Renderer, SDL_DestroyRenderer> device;
    std::unique_ptr<Renderer> renderer;
    Pacer pacer;
    Vec2 finger; ///< as last reported
    bool inBackground = false;
};

std::unique_ptr<Window> Window::open(const Options& options, std::string& error) {
    returnLargeBlocksWhenFreed();
    if (options.offscreen)
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0"); // a windowed game must not switch it off
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    const auto fail = [&](const std::string& what) {
        error = what + ": " + SDL_GetError();
        return nullptr;
    };
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        return fail("no display");
    auto state = std::make_unique<State>();
    if (isHeadless(SDL_GetCurrentVideoDriver()) && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
        error = "no display to open the window on";
        return nullptr;
    }

    state->window.reset(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                         options.width, options.height,
                                         SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!state->window)
        return fail("cannot open the window");
    if (!options.offscreen)
        SDL_SetWindowMinimumSize(state->window.get(), kSmallestWindow.x, kSmallestWindow.y);
    watchForTheDisplaysEnd(state->window.get());
    const Uint32 vsync = options.offscreen ? 0 : SDL_RENDERER_PRESENTVSYNC;
    state->device.reset(
        SDL_CreateRenderer(state->window.get(), -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE | vsync));
    if (!state->device)
        return fail("no OpenGL renderer");

    state->renderer = std::make_unique<Renderer>(state->device.get());
    state->readFrameSize();
    if (!options.offscreen)
        audio::open();
    return std::unique_ptr<Window>(new Window(std::move(state)));
}

Window::Window(std::unique_ptr<State> opened) : state(std::move(opened)) {}

Window::~Window() {
    // Letting go of what lies on a display that has gone would wait on it; the process is ending.
    if (displayGone)
        static_cast<void>(state.release());
}

bool Window::runFrame(Application& application) {
    const float dt = state->pacer.nextFrame(director().getAnimationInterval());
    if (endsWithTheDisplay())
        return false;
    state->followFocus();
    // A mouse reports many tiny moves where a touch screen reports one a frame, and lists ignore tiny moves.
    std::optional<Vec2> movedTo;
    const auto reportMove = [&] {
        if (const auto point = std::exchange(movedTo, std::nullopt))
            state->handleMove(*point);
    };
    for (SDL_Event event; !endsWithTheDisplay() && SDL_PollEvent(&event);) {
        switch (event.type) {
        case SDL_QUIT: director().end(); break;
        case SDL_WINDOWEVENT: state->handleWindow(event.window, application); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            reportMove();
            state->handleButton(event.button);
            break;
        case SDL_MOUSEMOTION: movedTo = state->toDesign(event.motion.x, event.motion.y); break;
        case SDL_KEYDOWN: State::handleKey(event.key); break;
        case SDL_TEXTINPUT: input().typeText(event.text.text); break;
        case SDL_TEXTEDITING: input().composeText(event.edit.text); break;
        case SDL_RENDER_DEVICE_RESET: restoreDevice(); break;
        default: break;
        }
    }
    reportMove();
    if (director().isAnimating() && !director().isEnding()) {
        director().runFrame(dt, state->renderer.get());
        if (!endsWithTheDisplay())
            SDL_RenderPresent(state->device.get());
    }
    return !director().isEnding();
}

int Window::ask(const MessageBox& box, Application& application) {
    const Ref<MessageBoxPanel> panel = MessageBoxPanel::create(box, messageBoxFont());
    std::optional<int> pressed;
    while (!director().isEnding()) {
        state->pacer.nextFrame(director().getAnimationInterval());
        for (SDL_Event event; !endsWithTheDisplay() && SDL_PollEvent(&event);) {
            if (event.type == SDL_QUIT)
                director().end();
            else if (event.type == SDL_WINDOWEVENT)
                state->handleWindow(event.window, application);
            else if (const std::optional<int> answer = state->answerTo(event, *panel, pressed))
                return *answer;
        }
        if (director().isAnimating() && !director().isEnding()) {
            director().drawScene(*state->renderer, panel);
            if (!endsWithTheDisplay())
                SDL_RenderPresent(state->device.get());
        }
    }
    return MessageBox::kClosed;
}

bool Window::hasDisplayGone() {
    return displayGone;
}

void Window::postClose() {
    SDL_Event event{.type = SDL_QUIT};
    SDL_PushEvent(&event);
}

void Window::restoreDevice() {
    state->renderer->loseDevice();
    notificationCentre().postNotification("event_come_to_foreground");
}

bool Window::saveScreenshot(const std::filesystem::path& file) {
    return IMG_SavePNG(state->drawAndRead().get(), file.c_str()) == 0;
}

Color3 Window::readPixel(int x, int yFromTop) {
    const Surface pixels = state->drawAndRead();
    const auto* pixel = static_cast<const std::uint8_t*>(pixels->pixels) + std::ptrdiff_t{yFromTop} * pixels->pitch +
                        std::ptrdiff_t{x} * pixels->format->BytesPerPixel;
    return {pixel[0], pixel[1], pixel[2]};
}

} // namespace engine
