// A finger on a scrolling list: whether it drags, and how the list coasts on once it has let go.
#pragma once

#include <cmath>
#include <optional>

namespace jolvak {

/// Distances count upwards.
class Flick {
public:
    /// A finger trembles a little even when it means to tap.
    static bool isDragStep(float dy) { return std::abs(dy) > kLongestTremble; }

    /// A drag that lasts this many seconds stops dead.
    explicit Flick(float slowDragTime) : slowTime(slowDragTime) {}

    void begin(float y);
    void move(float dy) { dragged = dragged || isDragStep(dy); }
    /// For a list that follows even the smallest steps, so that they add up to a drag.
    void moveTo(float y) { move(y - startY.value_or(y)); }
    void hold(float dt) { heldTime += dt; }
    void end(float y);
    /// Forgets the touch, so that its end is ignored.
    void cancel() { startY.reset(); }

    bool isHeld() const { return startY.has_value(); }
    /// Of the current touch, or else the last.
    bool hasDragged() const { return dragged; }

    bool isCoasting() const { return speed != 0; }
    /// This frame's step. Each is shorter than the last.
    float coast();
    void stopCoasting() { speed = 0; }

private:
    static constexpr float kLongestTremble = 5;

    float slowTime = 0;
    std::optional<float> startY;
    bool dragged = false;
    float heldTime = 0;
    float speed = 0; ///< what is left of the drag's length
};

} // namespace jolvak
