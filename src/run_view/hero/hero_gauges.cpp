/*
 * Builds two small gauges, each from a base picture, a bar that is filled from outside, and a
 * picture added over it.
 */
#include "run_view/hero/hero_gauges.h"

#include "run_view/hud/parts.h"

namespace jolvak {

bool Hero_Blue_Guage::init() {
    setDisplayFrame("superchange_02_gage_01.png");
    const Vec2 centre = getContentSize().centre();
    bar = addBar(this, "superchange_02_gage_02.png", BarEdge::Left, centre);
    addPicture(this, "superchange_02_gage_03.png", centre);
    return true;
}

void Hero_Blue_Guage::hide() {
    runAction(act::sequence({act::delay(0.2f), act::hide()}));
}

bool Hero_Green_Guage::init() {
    setDisplayFrame("Ui_game_fever_hulk_gauge_03.png");
    const Vec2 centre = getContentSize().centre();

    bar = addBar(this, "Ui_game_fever_hulk_gauge_04.png", BarEdge::Bottom, centre);
    // The height comes from the bar itself and not from the base picture: a bar 60 high is placed
    // at 38.
    bar->setPositionY(bar->getHeight() / 2 + 8);

    maxMark = addHiddenPicture(this, "Ui_game_fever_hulk_gauge_max.png", centre);
    addPicture(this, "Ui_game_fever_hulk_gauge_05.png", centre);
    return true;
}

} // namespace jolvak
