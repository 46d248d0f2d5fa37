/*
 * Builds the actions that change one node out of small functions of progress. Starting a recipe
 * calls its begin function, which reads what it needs of the node at that moment and returns a
 * function that writes the node's state for a given progress. A runner adds up the frame times,
 * turns them into progress and calls that function, at the end with exactly 1. The recipe itself
 * stores nothing about a node, so one action can run on several nodes at once. The returned
 * functions refer to the node directly, so the node must outlive its runner.
 */
#include "engine/actions/action.h"

#include "engine/internal/recipe.h"
#include "engine/nodes/sprite.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
/// Frame times that add up to a duration but for rounding do end the action.
constexpr double kTimeTolerance = 1e-6;

/// Puts the node into its state at a progress of 0 to 1.
using Apply = std::function<void(float progress)>;

class TweenRunner : public Runner {
public:
    TweenRunner(Apply change, double seconds) : apply(std::move(change)), duration(seconds) {}

    // Gives no value while the action goes on, and at its end the part of `dt` that it did not
    // need. With a duration of 1 and 0.75 elapsed, a `dt` of 0.5 applies progress 1 and returns
    // 0.25.
    Rest advance(double dt) override {
        elapsed += dt;
        // A duration of 0 ends here even with a `dt` of 0, so the division below never has a zero
        // divisor.
        if (elapsed < duration - kTimeTolerance) {
            apply(static_cast<float>(elapsed / duration));
            return std::nullopt;
        }
        apply(1);
        // Within the tolerance the end can come slightly early; the clamp keeps that from handing
        // negative time on.
        return std::max(0.0, elapsed - duration);
    }

private:
    Apply apply;
    double duration;
    double elapsed = 0;
};

class Tween : public Recipe {
public:
    using Begin = std::function<Apply(Node&)>;
    using Reverse = std::function<Action()>;

    Tween(Begin first, Reverse backwards) : begin(std::move(first)), makeReverse(std::move(backwards)) {}

    std::unique_ptr<Runner> start(RunContext context, double duration) const override {
        // The node is read here, at each start, and not when the action is made.
        return std::make_unique<TweenRunner>(begin(context.node), duration);
    }
    std::optional<Action> reverse() const override { return makeReverse ? std::optional(makeReverse()) : std::nullopt; }

private:
    Begin begin;
    Reverse makeReverse;
};

// Negative times count as 0. Without `reverse`, the action has no way back.
Action tween(float seconds, Tween::Begin begin, Tween::Reverse reverse = {}) {
    return {std::make_shared<Tween>(std::move(begin), std::move(reverse)), std::max(0.0f, seconds)};
}

/// A tween that needs nothing of the node's state at its start.
template <class Change>
Action absolute(float seconds, Change change, Tween::Reverse reverse = {}) {
    return tween(
        seconds, [change](Node& node) { return [change, &node](float p) { change(node, p); }; }, std::move(reverse));
}

float mix(float from, float to, float progress) {
    // Adding the full difference can miss the target by rounding: from 1e8 to 0.1 it would give 0.
    // The end value is therefore returned as it is.
    return progress == 1 ? to : from + (to - from) * progress;
}

// Fractions are cut off: halfway from 0 to 255 is 127.5 and gives 127. Progress must stay within 0
// to 1, or the result may not fit a byte.
std::uint8_t mixByte(std::uint8_t from, std::uint8_t to, float progress) {
    return static_cast<std::uint8_t>(mix(from, to, progress));
}

/// Follows `path`, shifted by whatever else moves the node meanwhile.
template <class Path>
Apply follow(Node& node, Path path) {
    // `drift` sums up what others have done to the position since the last call, so it has to be
    // measured before the position is overwritten. If this move left the node at x = 10 and
    // another added 5, drift is 5, and a path value of 20 puts the node at 25.
    return [&node, path, last = node.getPosition(), drift = Vec2{}](float p) mutable {
        drift += node.getPosition() - last;
        last = path(p) + drift;
        node.setPosition(last);
    };
}

Apply moveStraight(Node& node, Vec2 to) {
    return follow(node, [from = node.getPosition(), to](float p) {
        return Vec2{mix(from.x, to.x, p), mix(from.y, to.y, p)};
    });
}

// Unlike a move, this overwrites the scale without regard to other changes, so two of them at once
// do not add up.
Apply scaleTowards(Node& node, Vec2 to) {
    return [&node, from = Vec2{node.getScaleX(), node.getScaleY()}, to](float p) {
        node.setScaleX(mix(from.x, to.x, p));
        node.setScaleY(mix(from.y, to.y, p));
    };
}

Apply turn(Node& node, float from, float to) {
    return [&node, from, to](float p) { node.setRotation(mix(from, to, p)); };
}

using Frames = std::vector<Ref<SpriteFrame>>;

Action playFrames(const std::shared_ptr<const Frames>& frames, float seconds, act::AtEnd atEnd) {
    // On a node that is not a `Sprite`, or without frames, the action only lets its time pass.
    const auto begin = [frames, atEnd](Node& node) -> Apply {
        auto* sprite = dynamic_cast<Sprite*>(&node);
        if (!sprite || frames->empty())
            return [](float) {};
        // `shown` starts at -1, which is no index, so the first frame is set as well; after that
        // the sprite is touched only when the index changes.
        return [frames, atEnd, sprite, before = Ref(sprite->getDisplayFrame()), shown = -1](float p) mutable {
            const int count = static_cast<int>(frames->size());
            // With 4 frames, progress 0.5 gives index 2. Progress 1 would give 4, one past the
            // end, hence the limit.
            const int index = std::min(count - 1, static_cast<int>(p * static_cast<float>(count)));
            if (p == 1 && atEnd == act::AtEnd::RestoreFrame)
                sprite->setDisplayFrame(before);
            else if (std::exchange(shown, index) != index)
                sprite->setDisplayFrame((*frames)[index]);
        };
    };
    // Made only on request, since an eager reverse would build its own reverse without end. The 0
    // seconds do not matter: Action::reverse takes just the recipe.
    return tween(seconds, begin, [frames, atEnd] {
        return playFrames(std::make_shared<Frames>(frames->rbegin(), frames->rend()), 0, atEnd);
    });
}

} // namespace

// Even an empty action has a recipe, so `reverse` can use it without a check.
Action::Action() : Action(act::delay(0)) {}

Action::Action(std::shared_ptr<const Recipe> what, double seconds) : recipe(std::move(what)), duration(seconds) {}

Action Action::reverse() const {
    const std::optional<Action> backwards = recipe->reverse();
    // The action's own duration is kept, so a move of 2 seconds stretched to 5 also goes back in
    // 5.
    return backwards ? Action(backwards->recipe, duration) : *this;
}

namespace act {

Action moveTo(float seconds, Vec2 target) {
    return tween(seconds, [target](Node& node) { return moveStraight(node, target); });
}

Action moveBy(float seconds, Vec2 offset) {
    return tween(
        seconds, [offset](Node& node) { return moveStraight(node, node.getPosition() + offset); },
        [=] { return moveBy(seconds, -offset); });
}

Action jumpBy(float seconds, Vec2 offset, float height, int jumps) {
    const auto begin = [=](Node& node) {
        return follow(node, [=, from = node.getPosition()](float p) {
            // Each jump is a parabola that is 0 at both ends of its phase and 1 in the middle.
            // With 2 jumps, progress 0.25 gives phase 0.5 and the full height; progress 1 gives
            // phase 0, so the node lands on the offset.
            const float phase = std::fmod(p * static_cast<float>(jumps), 1.0f);
            return from + offset * p + Vec2{0, height * 4 * phase * (1 - phase)};
        });
    };
    return tween(seconds, begin, [=] { return jumpBy(seconds, -offset, height, jumps); });
}

Action bezierBy(float seconds, Vec2 first, Vec2 second, Vec2 offset) {
    const auto begin = [=](Node& node) {
        return follow(node, [=, from = node.getPosition()](float p) {
            const float q = 1 - p;
            return from + first * (3 * q * q * p) + second * (3 * q * p * p) + offset * (p * p * p);
        });
    };
    // Seen from the far end, the control points swap places and are measured from there. For (0,
    // 10), (20, 10) and offset (20, 0) the way back has (0, 10), (-20, 10) and (-20, 0).
    return tween(seconds, begin, [=] { return bezierBy(seconds, second - offset, first - offset, -offset); });
}

Action scaleTo(float seconds, float scale) {
    return scaleTo(seconds, scale, scale);
}

Action scaleTo(float seconds, float scaleX, float scaleY) {
    return tween(seconds, [=](Node& node) { return scaleTowards(node, {scaleX, scaleY}); });
}

Action rotateTo(float seconds, float degrees) {
    return tween(seconds, [degrees](Node& node) {
        // Replaces the start by the same angle within half a turn of the target. From 350 to 10
        // the remainder of -340 is 20, so the node turns from -10 to 10.
        return turn(node, degrees - std::remainder(degrees - node.getRotation(), 360.0f), degrees);
    });
}

Action rotateBy(float seconds, float degrees) {
    // The angle is not wrapped, so 720 degrees make two full turns.
    return tween(
        seconds, [degrees](Node& node) { return turn(node, node.getRotation(), node.getRotation() + degrees); },
        [=] { return rotateBy(seconds, -degrees); });
}

Action fadeIn(float seconds) {
    return absolute(
        seconds, [](Node& node, float p) { node.setOpacity(mixByte(0, kOpaque, p)); },
        [=] { return fadeOut(seconds); });
}

Action fadeOut(float seconds) {
    return absolute(
        seconds, [](Node& node, float p) { node.setOpacity(mixByte(kOpaque, 0, p)); }, [=] { return fadeIn(seconds); });
}

Action fadeTo(float seconds, std::uint8_t opacity) {
    return tween(seconds, [opacity](Node& node) {
        return [&node, from = node.getOpacity(), opacity](float p) { node.setOpacity(mixByte(from, opacity, p)); };
    });
}

Action tintTo(float seconds, Color3 color) {
    return tween(seconds, [to = color](Node& node) {
        return [&node, from = node.getColor(), to](float p) {
            node.setColor({mixByte(from.r, to.r, p), mixByte(from.g, to.g, p), mixByte(from.b, to.b, p)});
        };
    });
}

Action blink(float seconds, int times) {
    return absolute(seconds, [times](Node& node, float p) {
        // Each blink is hidden in its first half and visible in its second: with 2 blinks,
        // progress 0.1 gives 0.2, hidden, and 0.4 gives 0.8, visible. Progress 1 gives 0 again and
        // needs its own test to end visible.
        node.setVisible(p == 1 || std::fmod(p * static_cast<float>(times), 1.0f) > 0.5f);
    });
}

Action delay(float seconds) {
    return absolute(seconds, [](Node&, float) {});
}

// `hide` is handed over uncalled, because the two would otherwise build each other without end.
Action show() {
    return absolute(
        0, [](Node& node, float) { node.setVisible(true); }, hide);
}

Action hide() {
    return absolute(
        0, [](Node& node, float) { node.setVisible(false); }, show);
}

// A move running at the same time takes the jump as drift and goes on from the new place.
Action place(Vec2 position) {
    return absolute(0, [position](Node& node, float) { node.setPosition(position); });
}

Action call(std::function<void()> callBack) {
    // If the action is stretched, the call waits for the end instead of coming every frame.
    return absolute(0, [callBack = std::move(callBack)](Node&, float p) {
        if (p == 1)
            callBack();
    });
}

Action animate(const std::vector<std::string>& frameNames, float secondsPerFrame, AtEnd atEnd) {
    auto frames = std::make_shared<Frames>();
    for (const std::string& name : frameNames)
        frames->emplace_back(frameCache().spriteFrameByName(name));
    return playFrames(frames, secondsPerFrame * static_cast<float>(frames->size()), atEnd);
}

Action easeIn(Action action, float rate) {
    return ease(std::move(action), [rate](float p) { return std::pow(p, rate); });
}

// With rate 2, progress 0.5 becomes about 0.71, where `easeIn` gives 0.25.
Action easeOut(Action action, float rate) {
    return easeIn(std::move(action), 1 / rate);
}

Action easeSineOut(Action action) {
    return ease(std::move(action), [](float p) { return std::sin(p * kPi / 2); });
}

// Slow at both ends: progress 0.25 becomes about 0.15, and 0.5 stays 0.5.
Action easeSineInOut(Action action) {
    return ease(std::move(action), [](float p) { return (1 - std::cos(p * kPi)) / 2; });
}

} // namespace act

// Numbers 1 to 2 with `times` 2 give 1, 1, 2, 2. If `first` is above `last`, the list is empty.
std::vector<std::string> frameNames(const std::string& pattern, int first, int last, int times) {
    std::vector<int> numbers;
    for (int number = first; number <= last; ++number)
        numbers.insert(numbers.end(), times, number);
    return frameNames(pattern, numbers);
}

std::vector<std::string> frameNames(const std::string& pattern, const std::vector<int>& numbers) {
    std::vector<std::string> names;
    names.reserve(numbers.size());
    // The pattern is known only at run time, so a malformed one throws here instead of failing to
    // compile.
    for (const int number : numbers)
        names.push_back(fmt::format(fmt::runtime(pattern), number));
    return names;
}

} // namespace engine
