// The life gauge: the pursuer closes in on the hero's face as the life drains.
#pragma once

#include "engine/nodes/progress_bar.h"
#include "run_view/hud/gauges/life.h"
#include "run_view/run_types.h"
#include "state/engine_names.h"

namespace jolvak {

/// Where the pursuer's mark stands on a bar of `barWidth` whose main part is `mainPercent` full: as far along as the
/// life has drained, but not left of `startX`, and not past `stopX`, where he meets the hero's face.
float pursuerMarkX(float mainPercent, float barWidth, float startX, float stopX);

class HUD_EnemySprite : public Creatable<HUD_EnemySprite, Sprite> {
public:
    /// The bars stay empty until the life is first reset or edited.
    bool init(CharacterNumber hero, float startLife);

    /// Fills the gauge for a hero; `startLife` is what a full main bar stands for.
    void resetLife(CharacterNumber hero, float startLife);
    /// False when no life is left.
    bool editLife(float delta);
    /// Pops the pursuer back in after a mode.
    void showDosaFaceAction();

    float getLife() const { return life.value(); }
    float getLifePercent() const { return mainBar->getPercentage(); }
    /// What is added here fills the extra bar, and is lost once the life is back within the main bar.
    float getTotalCapacity() const { return life.getTotalCapacity(); }
    void setTotalCapacity(float capacity) { life.setTotalCapacity(capacity); }

    Sprite* dosaMark = nullptr;

private:
    void redraw();
    void stopPursuer();
    void enterWarning(LifeWarning level);
    void shake();
    void endShake();
    bool isExtraBarEmpty() const { return extraBar->getPercentage() <= 0; }

    Life life;
    CharacterNumber heroNumber = 1;
    LifeWarning warning = LifeWarning::None;
    /// Where the gauge belongs, while it shakes.
    std::optional<Vec2> savedPosition;
    ProgressBar* mainBar = nullptr;
    ProgressBar* extraBar = nullptr;
    Sprite* faceSprite = nullptr;
    Sprite* lockSprite = nullptr;
};

} // namespace jolvak
