// Timed actions. An `Action` is a cheap, copyable description: keep it, wrap it, and run it on any number of nodes,
// also while it is still running.
#pragma once

#include "engine/base/geometry.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Recipe;

class Action {
public:
    /// Does nothing and takes no time.
    Action();
    Action(std::shared_ptr<const Recipe> what, double seconds);

    float getDuration() const { return static_cast<float>(duration); }
    /// The same, stretched or squeezed.
    Action withDuration(float seconds) const { return {recipe, seconds}; }

    /// Backwards. An action towards an absolute target has no reverse and stays as it is.
    Action reverse() const;

private:
    friend class Recipe;

    std::shared_ptr<const Recipe> recipe;
    double duration = 0;
};

namespace act {

// Moves add up when they run together, and a move alone ends exactly on its target.
Action moveTo(float seconds, Vec2 target);
Action moveBy(float seconds, Vec2 offset);
Action jumpBy(float seconds, Vec2 offset, float height, int jumps);
/// Along a cubic curve whose two control points are, like `offset`, relative to the start.
Action bezierBy(float seconds, Vec2 first, Vec2 second, Vec2 offset);

Action scaleTo(float seconds, float scale);
Action scaleTo(float seconds, float scaleX, float scaleY);

/// The shorter way round.
Action rotateTo(float seconds, float degrees);
Action rotateBy(float seconds, float degrees);

/// From 0 to 255 and from 255 to 0, whatever the opacity was.
Action fadeIn(float seconds);
Action fadeOut(float seconds);
Action fadeTo(float seconds, std::uint8_t opacity);
Action tintTo(float seconds, Color3 color);
/// Ends visible.
Action blink(float seconds, int times);

Action delay(float seconds);
Action show();
Action hide();
Action place(Vec2 position);
Action call(std::function<void()> callBack);

enum class AtEnd { KeepLastFrame, RestoreFrame };

/// A frame animation for a `Sprite`. The frames are taken from the frame cache now, and kept.
Action animate(const std::vector<std::string>& frameNames, float secondsPerFrame, AtEnd atEnd = AtEnd::KeepLastFrame);

Action sequence(std::vector<Action> steps);
/// All at once, until the longest ends.
Action spawn(std::vector<Action> parts);
Action repeat(Action action, std::uint32_t times);
Action repeatForever(Action action);

/// Progress p becomes p^rate.
Action easeIn(Action action, float rate);
/// Progress p becomes p^(1 / rate).
Action easeOut(Action action, float rate);
Action easeSineOut(Action action);
Action easeSineInOut(Action action);
/// Progress p becomes `curve(p)`, which must rise from 0 to 1.
Action ease(Action action, std::function<float(float)> curve);

} // namespace act

/// The names that a pattern such as "flame_{:02}.png" gives for the numbers `first` to `last`, each `times` in a row.
std::vector<std::string> frameNames(const std::string& pattern, int first, int last, int times = 1);
/// The same for a list of numbers.
std::vector<std::string> frameNames(const std::string& pattern, const std::vector<int>& numbers);

} // namespace engine
