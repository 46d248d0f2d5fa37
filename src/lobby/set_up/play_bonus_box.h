// The bonuses earned by playing runs in quick succession, and the time for which they last.
#pragma once

#include "engine/nodes/sprite.h"
#include "state/engine_names.h"

#include <vector>

namespace jolvak {

class StrokeText;

class PlayBonusBox : public Creatable<PlayBonusBox, Sprite> {
public:
    bool init();
    void onEnter() override;

    /// Shows the bubble of the bonus under the finger, and no other.
    void explainAt(Vec2 worldPoint);

private:
    struct Bonus {
        Sprite* icon = nullptr;
        Node* bubble = nullptr;
    };

    void addBonus(int level);
    /// Runs every second. When the time is up, the bonus is gone from the inventory too.
    void setTimer();

    std::vector<Bonus> bonuses;
    StrokeText* timeText = nullptr;
    long secondsLeft = 0;
};

} // namespace jolvak
