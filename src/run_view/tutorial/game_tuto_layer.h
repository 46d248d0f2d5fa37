// The pages that explain the game inside a run. They only show; the run decides when, and turns them.
#pragma once

#include "engine/nodes/layer.h"
#include "run_view/tutorial/tuto_page.h"

#include <map>

namespace jolvak {

class Tuto_Page4;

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

class GameTutoLayer : public Creatable<GameTutoLayer, Layer> {
public:
    /// Every page starts hidden.
    bool init();

    TutoPage& page(TutorialPage which) const { return *pages.at(which); }
    /// Puts the coin-dash page's fever gauge over the real one.
    void placeFeverGauge(Vec2 position);
    /// Hides the pages and the layer.
    void hide();
    /// On the screen, the message box of the page that shows, if any.
    std::vector<engine::Rect> shownMessageBoxes() const;
    /// How far the run's world must rise so that the message box of `shown` leaves the hero whole in sight, and so
    /// that a card of it hides him whole or not at all; 0 while the page shows a figure in his place.
    float liftToShow(TutorialPage shown, const Node& hero) const;

private:
    std::map<TutorialPage, TutoPage*> pages;
    Tuto_Page4* coinFeverPage = nullptr;
};

} // namespace jolvak
