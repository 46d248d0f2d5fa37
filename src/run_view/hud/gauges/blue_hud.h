// The instruments beside the hero in the blue mode: the booster bar, the speed and the points collected.
#pragma once

#include "engine/nodes/progress_bar.h"
#include "run_view/hud/numbers/counters.h"

#include <array>
#include <vector>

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
    /// A word floats clear of these, as they stand when it is shown, of the rider beside the panel and of the panel
    /// itself; they must outlive the panel's use.
    void keepWordsClearOf(std::vector<const Node*> parts) { wordObstacles = std::move(parts); }

    ProgressBar* gaugeBar = nullptr;
    HUD_BlueScoreSprite* scoreNumber = nullptr;

private:
    void placeInstruments();
    std::array<Node*, 4> instruments() const { return {gaugeFrame, gaugeTop, speedNumber, scoreNumber}; }
    Vec2 wordPosition() const { return getContentSize().centre() + Vec2{0, 200}; }
    /// Rises, and gives way to the obstacles and the rider as the hero and the world's scale carry it along.
    void floatWord(float dt);
    /// How far the word must move to be clear of the obstacles, the rider and the panel.
    Vec2 clearance(const Sprite& word) const;

    int totalScore = 0;
    Sprite* gaugeFrame = nullptr;
    Sprite* gaugeTop = nullptr;
    HUD_BlueScoreSprite2* speedNumber = nullptr;
    std::array<Sprite*, 3> ratingWords{};
    std::vector<const Node*> wordObstacles;
    Sprite* floatingWord = nullptr;
    float wordTime = 0;
};

} // namespace jolvak
