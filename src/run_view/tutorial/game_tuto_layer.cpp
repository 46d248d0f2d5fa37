/*
 * Holds ten tutorial pages in front of one backdrop picture and looks them up by enumerator.
 * `init` hides them all; whoever runs the tutorial reaches a page through `page` and clears the
 * screen with `hide`, which leaves every page hidden for the next turn.
 */
#include "run_view/tutorial/game_tuto_layer.h"

#include "engine/base/director.h"
#include "run_view/hud/gauges/fever_gauge.h"
#include "run_view/hud/parts.h"
#include "run_view/tutorial/tuto_pages.h"

#include <algorithm>

namespace jolvak {

bool GameTutoLayer::init() {
    addChildAt(Sprite::create("Images/game_ui_popup_screen.png"), engine::winCentre())->setScale(1.5f);

    using enum TutorialPage;
    // Kept by its own type too, because `placeFeverGauge` needs a member that the map's `TutoPage`
    // pointers do not offer.
    coinFeverPage = Tuto_Page4::create();
    pages = {
        {Hud, Tuto_Page1::create()},       {Timing, Tuto_Page2::create()},     {SuperPlates, Tuto_Page3::create()},
        {RedMode, Tuto_Page3_1::create()}, {BlueMode, Tuto_Page3_2::create()}, {GreenMode, Tuto_Page3_3::create()},
        {CoinFever, coinFeverPage},        {ItemPlates, Tuto_Page5::create()}, {SpeedPlates, Tuto_Page6::create()},
        {Traps, Tuto_Page7::create()},
    };
    for (const auto& [which, added] : pages)
        addChild(added)->setVisible(false);
    return true;
}

void GameTutoLayer::placeFeverGauge(Vec2 position) {
    coinFeverPage->feverGauge->setPosition(position);
}

float GameTutoLayer::liftToShow(TutorialPage shown, const Node& hero) const {
    constexpr float kMargin = 8;
    const TutoPage& over = page(shown);
    // A figure of the page stands in for him.
    if (over.showsHeroFigure())
        return 0;
    std::vector<Rect> parts;
    addInkedBoxes(hero, parts);
    // Message boxes have to stay clear of the hero, while a card may also cover him whole; the
    // layer's height limits the rise.
    return liftWholeOrClear(parts, over.messageBoxes(), over.cardBoxes(), kMargin, getHeight());
}

std::vector<Rect> GameTutoLayer::shownMessageBoxes() const {
    std::vector<Rect> boxes;
    // Under a hidden layer a page may still be marked visible.
    if (!isVisible())
        return boxes;
    for (const auto& [which, shown] : pages)
        if (shown->isVisible())
            for (const Rect& box : shown->messageBoxes())
                boxes.push_back(box);
    return boxes;
}

void GameTutoLayer::hide() {
    for (const auto& [which, shown] : pages)
        shown->setVisible(false);
    setVisible(false);
}

} // namespace jolvak
