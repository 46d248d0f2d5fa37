#include "run_view/hero/hero_gauges.h"

namespace jolvak {

bool Hero_Blue_Guage::init() {
    setDisplayFrame("superchange_02_gage_01.png");
    const Vec2 centre = getContentSize().centre();
    bar = addChildAt(ProgressBar::create(Sprite::createWithSpriteFrameName("superchange_02_gage_02.png")), centre);
    addChildAt(Sprite::createWithSpriteFrameName("superchange_02_gage_03.png"), centre);
    return true;
}

void Hero_Blue_Guage::hide() {
    runAction(act::sequence({act::delay(0.2f), act::hide()}));
}

bool Hero_Green_Guage::init() {
    setDisplayFrame("Ui_game_fever_hulk_gauge_03.png");
    const Vec2 centre = getContentSize().centre();

    bar = ProgressBar::create(Sprite::createWithSpriteFrameName("Ui_game_fever_hulk_gauge_04.png"));
    bar->setMidpoint({0.5f, 0});
    bar->setBarChangeRate({0, 1});
    addChildAt(bar, {centre.x, bar->getHeight() / 2 + 8});

    maxMark = addChildAt(Sprite::createWithSpriteFrameName("Ui_game_fever_hulk_gauge_max.png"), centre);
    maxMark->setVisible(false);
    addChildAt(Sprite::createWithSpriteFrameName("Ui_game_fever_hulk_gauge_05.png"), centre);
    return true;
}

} // namespace jolvak
