/*
 * Shows the waiting text with its flower, or a toast in the same label. The flower turns one step
 * per call, for as long as the caller keeps asking for the next. Each mode cancels the other:
 * turnOnce stops the label's actions and showToast the flower's, so the callback of whatever is
 * cut short is not called.
 */
#include "net/waiting_indicator.h"

#include "engine/base/director.h"
#include "engine/nodes/sprite.h"
#include "engine/text/label.h"

namespace jolvak {
namespace {

constexpr std::string_view kWaitingText = "连接服务器";
constexpr Color3 kToastColour{255, 0, 0};
constexpr float kToastTime = 2;
constexpr float kStepTime = 0.1f;
constexpr float kStepDegrees = 30;

} // namespace

bool WaitingIndicator::init() {
    const Vec2 centre = engine::winCentre();
    Sprite* shade = addChildAt(Sprite::create("Images/game_ui_popup_screen.png"), centre);
    shade->setOpacity(100);
    shade->setScaleX(engine::winSize().width / shade->getWidth());
    shade->setScaleY(engine::winSize().height / shade->getHeight());
    addChildAt(Sprite::create("Images/loading_band.png"), centre);

    flower = Sprite::create("Images/loading_flower.png");
    // The flower's size sets the font size and the offset, so it is created first. It is added
    // only after the label, whose width decides its place.
    label = addChildAt(Label::create(kWaitingText, "fonts/Dorun_SemiBold.ttf", 0.5f * flower->getHeight()),
                       centre + Vec2(flower->getWidth() / 2, 0));
    addChildAt(flower, label->getPosition() - Vec2(0.75f * label->getWidth(), 0));
    return true;
}

void WaitingIndicator::turnOnce(std::function<void()> next) {
    toastShown = false;
    label->stopAllActions();
    label->setString(kWaitingText);
    label->setColor(engine::kWhite);
    label->setPositionX(engine::winCentre().x + flower->getWidth() / 2);
    flower->setVisible(true);
    // A single step: the turning goes on only if `next` calls turnOnce again. Twelve steps of 30
    // degrees make a full circle in about 1.2 s.
    flower->runAction(
        act::sequence({act::delay(kStepTime), act::rotateBy(0, kStepDegrees), act::call(std::move(next))}));
}

void WaitingIndicator::stopTurning() {
    flower->stopAllActions();
}

void WaitingIndicator::showToast(std::string_view text, std::function<void()> onEnd) {
    stopTurning();
    flower->setVisible(false);
    toastShown = true;
    label->stopAllActions();
    label->setString(text);
    label->setColor(kToastColour);
    label->setPositionX(engine::winCentre().x);
    label->runAfter(kToastTime, [this, onEnd = std::move(onEnd)] {
        // Cleared first, so that `onEnd` already finds no toast shown.
        toastShown = false;
        onEnd();
    });
}

} // namespace jolvak
