/*
 * Gives buttons their pressed state, their scaling and their click sound; the screen's code
 * decides when each happens.
 */
#include "ui/buttons/buttons.h"

#include "ui/sound_play.h"

namespace jolvak {
namespace {

void playClick() {
    SoundPlayClass::getInstance()->SoundStartEffect("sound/main_ui_touch_01.mp3");
}

} // namespace

void Button::setIsRunClick(bool isPressed) {
    pressed = isPressed;
    if (!pressed)
        playClick();
}

void Button::BtnClick() {
    pressed = true;
    node().runAction(act::scaleTo(0.2f, 0.8f));
}

void Button::BtnUnClick() {
    // Bounces only from a press, so letting go twice does not play it again. It ends at scale 1
    // after 0.3 seconds.
    if (pressed)
        node().runAction(act::sequence({act::scaleTo(0.1f, 1.05f), act::scaleTo(0.1f, 0.95f), act::scaleTo(0.1f, 1)}));
    pressed = false;
}

void Button::BtnRun() {
    // The click sounds even if the button was not pressed; the bounce does not.
    playClick();
    BtnUnClick();
}

bool BtnScale9Sprite::init(std::string_view frameName, Size size, Size insetsLeftTop, Size insetsRightBottom) {
    initWithSpriteFrameName(frameName);
    setPreferredSize(size);
    setInsets({insetsLeftTop.width, insetsLeftTop.height, insetsRightBottom.width, insetsRightBottom.height});
    return true;
}

} // namespace jolvak
