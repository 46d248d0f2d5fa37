// The rows that every scene has.
#pragma once

#include "bench/measured_game.h"

namespace bench {

/// Gathers a scene's frames and judges them.
class SceneRows {
public:
    explicit SceneRows(MeasuredGame& measured) : game(measured) {}

    /// `play` gives so many frames of the scene's ordinary play.
    void measurePlay(const std::function<std::vector<Frame>(std::size_t count)>& play);
    /// `open` opens a pop-up, or does what the server must answer. Its own work counts towards the next frame.
    void measureEvent(const std::string& name, const std::function<void()>& open, const std::function<void()>& follow);

    void print(int drawCallTarget) const;
    /// The draw calls and pixels of the frames that follow each pop-up and reply, which `print` leaves out.
    void printEventful(int drawCallTarget) const;

private:
    MeasuredGame& game;
    std::vector<Frame> plain;
    std::vector<Frame> rasterised;
    /// Each under the name of its event.
    std::vector<std::pair<std::string, Frame>> eventful;
};

} // namespace bench
