// The priest who chases the hero: at full size on the hero's level, and small in the distant sky.
#pragma once

#include "engine/nodes/sprite.h"
#include "state/engine_names.h"

namespace jolvak {

/// Its position is the ground under his feet.
class DosaSprite : public Creatable<DosaSprite, Sprite> {
public:
    bool init();

    // These loop.
    void showRun();
    void showFly();
    void showHold();
    void showSliding();
    /// The flying coffin that carries the catch in the air.
    void showCoffin();

    // These play once and raise `isActionComplete`.
    void showMiss();
    void showStand();
    void showFlyMiss();
    void showJump() { showJump(0); }
    /// The leap over the hero, its arc flattened by `lowering` at the top to pass under what stands above.
    void showJump(float lowering);
    /// How high the leap reaches above the figure's place, in the figure's points, and how high he stands.
    float leapTop() const;
    float standingTop() const;
    void showCharm();

    /// Puts away the figures of the catch, so that the chase can begin again after a relay.
    void resetCatch();

    /// Lowered by whoever waits for it.
    bool isActionComplete = false;

private:
    Sprite* addFigure(std::string_view frameName, Vec2 point);
    void chooseFigure(bool flies);
    void playOnce(Sprite* figure, const Action& animation);
    void showActionComplete();

    Sprite* flyFigure = nullptr;
    Sprite* coffinFigure = nullptr;
    Sprite* runFigure = nullptr;
    Sprite* endingFigure = nullptr;
    Sprite* charmFigure = nullptr;
};

class DosaSmallSprite : public Creatable<DosaSmallSprite, Sprite> {
public:
    bool init();
};

} // namespace jolvak
