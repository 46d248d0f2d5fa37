// The desktop window: the graphics device, the mouse as the finger, the keyboard, and the pace of the frames.
#pragma once

#include "engine/base/geometry.h"

#include <filesystem>
#include <memory>
#include <string>

namespace engine {

class Application;
struct MessageBox;

class Window {
public:
    struct Options {
        std::string title;
        int width = 0;
        int height = 0;
        bool offscreen = false; ///< draws with no display, for tests and tools
    };

    /// Sets the director's frame size. Null, with the reason in `error`, when there is no display or device.
    static std::unique_ptr<Window> open(const Options& options, std::string& error);
    ~Window();

    /// Waits for the frame's turn, hands over the window's events and runs one frame. Minimising is going to the
    /// background. False once the window is closed or the director has ended.
    bool runFrame(Application& application);

    /// Shows the box over the scene, which stands still, until a button is clicked. Return stands for the first
    /// button; Escape closes the box, and so does closing the window.
    int ask(const MessageBox& box, Application& application);

    /// Acts as the window's close button. Safe on any thread.
    static void postClose();
    /// Whether the display has gone (its server ended or closed the connection), which ends the game as the window's
    /// close does. Nothing may touch the display after that, the libraries' finalizers at the process's exit included.
    static bool hasDisplayGone();

    /// Puts every texture on the device again, and posts "event_come_to_foreground".
    void restoreDevice();

    /// Draws the running scene into a PNG file.
    bool saveScreenshot(const std::filesystem::path& file);
    /// Draws the running scene and reads one pixel back.
    Color3 readPixel(int x, int yFromTop);

private:
    struct State;

    explicit Window(std::unique_ptr<State> opened);

    std::unique_ptr<State> state;
};

} // namespace engine
