// The pages that explain the game inside a run. They only show; the run decides when, and turns them.
#pragma once

#include "engine/layer.h"
#include "engine/sprite.h"
#include "state/engine_names.h"

#include <map>

namespace jolvak {

enum class TutorialPage {
    Hud = 10,
    Timing = 20,
    SuperPlates = 30,
    RedMode = 31,
    BlueMode = 32,
    GreenMode = 33,
    CoinFever = 40,
    ItemPlates = 50,
    SpeedPlates = 60,
    Traps = 70,
};

class TutoPage : public Creatable<TutoPage, Sprite> {
public:
    /// The phase that is shown next, from 1.
    int phase() const { return nextPhase; }
    void showNextPhase() { showPhase(nextPhase++); }

protected:
    /// A phase that the page does not have shows nothing.
    virtual void showPhase(int /*phase*/) {}

private:
    int nextPhase = 1;
};

class GameTutoLayer : public Creatable<GameTutoLayer, Layer> {
public:
    /// Every page starts hidden.
    bool init();

    TutoPage& page(TutorialPage which) const { return *pages.at(which); }
    /// Puts the coin-dash page's fever gauge over the real one.
    void placeFeverGauge(Vec2 position);
    /// Hides the pages and the layer.
    void hide();

private:
    std::map<TutorialPage, TutoPage*> pages;
};

} // namespace jolvak
