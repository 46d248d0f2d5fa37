// Shows a share of a sprite's picture.
#pragma once

#include "engine/nodes/sprite.h"

namespace engine {

/// Anchored at its centre and as large as the picture. It starts at 0 and fills from left to right.
class ProgressBar : public Creatable<ProgressBar, Node> {
public:
    /// The sprite gives the picture and a tint; it does not become a child.
    bool init(Sprite* picture);

    /// The point, in fractions of the picture, from which the bar grows.
    void setMidpoint(Vec2 fraction) { midpoint = fraction; }
    /// (1, 0) grows sideways, (0, 1) up or down.
    void setBarChangeRate(Vec2 rate) { changeRate = rate; }

    /// Kept within 0 to 100.
    void setPercentage(float value);
    float getPercentage() const { return percentage; }

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    Ref<Sprite> sprite;
    Vec2 midpoint{0, 0.5f};
    Vec2 changeRate{1, 0};
    float percentage = 0;
};

} // namespace engine
