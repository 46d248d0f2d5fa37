#include "run_view/tutorial/game_tuto_layer.h"

namespace jolvak {

// TODO(story): the shade and the ten pages' contents. These blank pages only count their phases.
bool GameTutoLayer::init() {
    using enum TutorialPage;
    for (const TutorialPage which :
         {Hud, Timing, SuperPlates, RedMode, BlueMode, GreenMode, CoinFever, ItemPlates, SpeedPlates, Traps}) {
        pages[which] = addChild(TutoPage::create());
        pages[which]->setVisible(false);
    }
    return true;
}

// TODO(story): move the fever gauge of Tuto_Page4.
void GameTutoLayer::placeFeverGauge(Vec2 /*position*/) {}

void GameTutoLayer::hide() {
    for (const auto& [which, shown] : pages)
        shown->setVisible(false);
    setVisible(false);
}

} // namespace jolvak
