// The instruments beside the hero in the blue mode: the booster bar, the speed and the points collected.
#pragma once

#include "engine/progress_bar.h"
#include "run_view/hud/counters.h"

namespace jolvak {

class FX_Blue_HUD_Sprite : public Creatable<FX_Blue_HUD_Sprite, Sprite> {
public:
    bool init();

    /// Shows the panel with no points, and sets its instruments trembling.
    void startHudAction();
    void ActionComplete();

    void setScoreValue(int delta);
    void setSpeedValue(float speed) { speedNumber->setNumber(speed); }
    /// Floats the word for a tap: 1 Miss, 2 Good, 3 Perfect.
    void showTextAction(int rating);

    ProgressBar* gaugeBar = nullptr;
    HUD_BlueScoreSprite* scoreNumber = nullptr;

private:
    void placeInstruments();
    Vec2 wordPosition() const { return getContentSize().centre() + Vec2{0, 255}; }

    int totalScore = 0;
    Sprite* gaugeFrame = nullptr;
    Sprite* gaugeTop = nullptr;
    HUD_BlueScoreSprite2* speedNumber = nullptr;
    std::array<Sprite*, 3> ratingWords{};
};

} // namespace jolvak
