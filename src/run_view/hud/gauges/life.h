// The arithmetic of the life gauge: a main bar that holds the start life, and an extra bar for what items add.
#pragma once

namespace jolvak {

/// How close the pursuer is, by the main bar's fill.
enum class LifeWarning { None = 0, Far = 1, Near = 2, Close = 3 };

LifeWarning lifeWarningFor(float mainPercent);

class Life {
public:
    /// Full, with no extra part.
    explicit Life(float start = 0) : mainCapacity(start), totalCapacity(start), life(start) {}

    /// False when no life is left. The extra part is gone for good once the life lies within the main bar.
    bool edit(float delta);

    float value() const { return life; }
    float getTotalCapacity() const { return totalCapacity; }
    void setTotalCapacity(float capacity) { totalCapacity = capacity; }

    float mainPercent() const;
    float extraPercent() const;

private:
    float mainCapacity = 0;
    float totalCapacity = 0;
    float life = 0;
    /// What fills the extra bar; 0 until the total has been raised.
    float extraCapacity = 0;
};

} // namespace jolvak
