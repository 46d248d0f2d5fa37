/*
 * Shows a bonus as a number with a plus beside it, over a turning glow. StartHulkNumber opens the
 * panel at 0, and setNumber then puts in each value with a pulse.
 */
#include "run_view/hero/hero_green_score.h"

#include "run_view/hud/numbers/digit_sprite.h"
#include "ui/layout.h"

namespace jolvak {

bool Hero_Green_Score::init() {
    backGlow = addPicture(this, "superchange_hulk_glow.png", {400, -200});
    plusMark = addPicture(this, "superchange_hulk_num_plus.png", {});
    addPicture(this, "superchange_hulk_num_p.png", {510, -220});
    addPicture(this, "superchange_hulk_num_bonus.png", {400, -130});
    number = addChildAt(FontGameHulkNumber::create(), {435, -220});
    number->setAnchorPoint(kAnchorRight);
    setVisible(false);
    return true;
}

void Hero_Green_Score::StartHulkNumber() {
    setVisible(true);
    showValue(0);
    // Without this, a second start would add another rotation to the one still running.
    backGlow->stopAllActions();
    backGlow->runAction(act::repeatForever(act::rotateBy(4, 360)));
}

void Hero_Green_Score::setNumber(int value) {
    showValue(value);
    // A value may arrive in the middle of a pulse, so the old one is stopped and the scale reset
    // before the next 0.4 s pulse.
    number->stopAllActions();
    number->setVisible(true);
    number->setScale(1);
    number->setOpacity(100);
    number->runAction(act::sequence({act::scaleTo(0.1f, 1.4f), act::scaleTo(0.1f, 0.7f), act::scaleTo(0.2f, 1)}));
}

void Hero_Green_Score::GreendNumberComplete() {
    number->stopAllActions();
    number->setScale(1);
    backGlow->stopAllActions();
    backGlow->setRotation(0);
}

void Hero_Green_Score::showValue(int value) {
    number->ViewNumberSprite(value);
    // The plus follows the width of the new number: with the number at x 435 and 90 wide, it goes
    // to 345.
    plusMark->setPosition(number->getPosition() - Vec2{number->getWidth(), 0});
}

} // namespace jolvak
