/*
 * Runs a slot machine in two parts: the layer turns touches into lever movement, and the window
 * turns the pull into a spin. Letting go past half the lever's travel starts the reel, which slows
 * down frame by frame, draws its prize at the first wrap at the slowest speed and then settles.
 * The prize goes back through onStopped to deliver, after which the box hides. The spinning flag
 * holds off new grabs and pulls until then.
 */
#include "run_view/popups/couple_box.h"

#include "engine/base/clock.h"
#include "ui/layout.h"
#include "ui/sound_play.h"
#include "ui/text/frame_names.h"

#include <algorithm>
#include <cstdlib>

namespace jolvak {
namespace {

constexpr int kTouchPriority = -6;
constexpr float kSlowestSpin = 15;
constexpr float kSoundInterval = 0.15f;
/// A pull this long makes the rod point straight at the player.
constexpr float kRodLength = 135;

// Prizes count from 0 and the gift frames from 1, so prize 0 asks for frame 1.
std::string prizeFrame(int prize) {
    return coupleGiftFrame(prize + 1);
}

} // namespace

bool GameCoupleBoxCliping::init() {
    setDisplayFrame("slot_ui_slotbox_02.png");
    const Size size = getContentSize();
    setLocalClipRect(Rect({0, 0}, size));
    // The pictures start one window height apart, 0.49 against -0.51, and wrap restores that same
    // distance.
    reels = {addPicture(this, prizeFrame(0), size.at(0.5f, 0.49f), -1),
             addPicture(this, prizeFrame(1), size.at(0.5f, -0.51f), -1)};
    for (Sprite* reel : reels)
        reel->setScale(1.5f);
    addPicture(this, "slot_ui_slotbox_01.png", size.centre(), -2);
    addPicture(this, "slot_ui_slotbox_03.png", size.centre());
    return true;
}

void GameCoupleBoxCliping::readySlot(float dy) {
    if (spinning)
        return;
    // Half the lever's movement, the other way: a lever drawn down by 60 raises the reel by 30,
    // and cancelSlot(60) lowers it by 30 again.
    for (Sprite* reel : reels)
        reel->moveBy({0, -dy / 2});
}

void GameCoupleBoxCliping::cancelSlot(float pull) {
    if (spinning)
        return;
    for (Sprite* reel : reels)
        reel->runAction(act::moveBy(0.1f, {0, -pull / 2}));
}

void GameCoupleBoxCliping::startSlotChance(float pull) {
    // A second start during a spin ends here and leaves the speed alone.
    if (std::exchange(spinning, true))
        return;
    // A pull of 200 starts at 120 points a frame. At one point less per frame it is down to the
    // slowest speed of 15 after 105 frames.
    speed = 100 + 0.1f * pull;
    scheduleUpdate();
}

// Only the sound goes by dt. The reel moves and slows by fixed amounts per frame, so the length of
// a spin depends on the frame rate.
void GameCoupleBoxCliping::update(float dt) {
    soundTimer -= dt;
    if (soundTimer <= 0) {
        playEffect("sound/slot_scrolling_01.mp3");
        soundTimer = kSoundInterval;
    }
    for (Sprite* reel : reels)
        reel->moveBy({0, -speed});

    const auto hasLeft = [](const Sprite* reel) { return reel->getPositionY() < -reel->getHeight() / 2; };
    if (hasLeft(reels[1]))
        wrap(*reels[1], *reels[0]);
    else if (hasLeft(reels[0]))
        wrap(*reels[0], *reels[1]);

    if (speed > kSlowestSpin)
        speed -= 1;
}

// Puts the picture that left at the bottom one window height above the other. While the reel is
// fast it takes the next prize in turn, 7 being followed by 0; at the slowest speed it takes the
// drawn prize and the spin ends.
void GameCoupleBoxCliping::wrap(Sprite& reel, const Sprite& other) {
    reel.setPositionY(other.getPositionY() + getHeight());
    if (speed > kSlowestSpin) {
        reel.setDisplayFrame(prizeFrame(nextItem));
        nextItem = (nextItem + 1) % kPrizeCount;
        return;
    }
    srand48(engine::clock::now());
    prize = static_cast<int>(lrand48() % kPrizeCount);
    reel.setDisplayFrame(prizeFrame(prize));
    stopSlot();
}

// Replaces the per-frame movement with actions. The steps after the first add up to 0.2 - 0.11 +
// 0.05 - 0.05 = 0.09, so the prize comes to rest at 0.4 + 0.09 = 0.49, where the first picture
// stood at the start.
void GameCoupleBoxCliping::stopSlot() {
    unscheduleUpdate();
    const Size size = getContentSize();
    const auto settleFrom = [size](float height) {
        return act::sequence({act::easeSineOut(act::moveTo(2, size.at(0.5f, height))),
                              act::moveBy(0.15f, size.at(0, 0.2f)), act::moveBy(0.05f, size.at(0, -0.11f)),
                              act::moveBy(0.05f, size.at(0, 0.05f)), act::moveBy(0.05f, size.at(0, -0.05f))});
    };
    // The prize is on the picture that has just gone round to the top.
    const auto [lower, upper] = std::ranges::minmax(reels, {}, &Node::getPositionY);
    lower->runAction(settleFrom(-0.5f));
    upper->runAction(act::sequence({settleFrom(0.4f), act::delay(1), act::call([this] { stopSlotComplete(); })}));
}

void GameCoupleBoxCliping::stopSlotComplete() {
    // Cleared before the callback, so whoever hears the prize already finds the window at rest.
    spinning = false;
    if (onStopped)
        onStopped(prize);
    playEffect("sound/slot_selected_01.mp3");
}

bool GameCoupleBoxLayer::init(std::function<void(int)> deliver) {
    LayerColor::init({0, 0, 0, 200});
    setVisible(false);
    // No run shows the box, so its sheet is not among those that a run loads.
    engine::frameCache().addSpriteFramesWithFile("Images/CoupleBox.plist");

    const Size box = addPicture(this, "slot_ui_box.png", winCentre())->getContentSize();
    clipping = addChildAt(GameCoupleBoxCliping::create(), winCentre() + box.at(-0.14f, -0.07f));
    clipping->onStopped = [this, deliver = std::move(deliver)](int prize) {
        deliver(prize);
        slotEventComplete();
    };
    addLever(winCentre() + box.at(0.32f, -0.07f));
    return true;
}

void GameCoupleBoxLayer::addLever(Vec2 place) {
    leverBar = addPicture(this, "slot_ui_slotbar_00.png", place);
    leverKnob = addPicture(this, "slot_ui_slotbar_01.png", {place.x, upperEnd()}, 1);
    leverRod = addPicture(this, "slot_ui_slotbar_02.png", place);
    // Anchored at its foot, so that scaling shortens the rod towards the pivot and a negative
    // scale turns it downwards.
    leverRod->setAnchorPoint({0.5f, 0});
    Sprite* arrow = addPicture(this, "slot_ui_arrow_01.png", place + Vec2{0, 0.68f * leverBar->getHeight()}, 1);
    arrow->runAction(act::repeatForever(act::jumpBy(0.4f, {}, 30, 1)));
}

void GameCoupleBoxLayer::setPopup() {
    setVisible(true);
    setTargetedTouchPriority(kTouchPriority);
}

void GameCoupleBoxLayer::slotEventComplete() {
    isEventComplete = true;
    setVisible(false);
    setTargetedTouchPriority(std::nullopt);
}

void GameCoupleBoxLayer::moveLever(float dy) {
    const float from = leverKnob->getPositionY();
    const float to = std::clamp(from + dy, lowerEnd(), upperEnd());
    leverKnob->setPositionY(to);
    // The scale is 1 with the knob at the top and 0 at a pull of 135. A pull of 54 gives 0.6, and
    // one of 162 gives -0.2, a short rod pointing down.
    leverRod->setScaleY(1 - (upperEnd() - to) / kRodLength);
    // Passes on the clamped movement, so dragging on beyond the lever's end does not shift the
    // reel any further.
    clipping->readySlot(to - from);
}

// A bar 200 high gives a travel of 0.9 * 200 = 180, so the pull must exceed 90. The pull is read
// before the lever swings back, and the start comes before cancelSlot, which then does nothing
// because the reel is spinning.
void GameCoupleBoxLayer::endLever() {
    const float pull = upperEnd() - leverKnob->getPositionY();
    if (pull > (upperEnd() - lowerEnd()) / 2)
        clipping->startSlotChance(pull);
    swingLever(0.1f, upperEnd(), 1);
    clipping->cancelSlot(pull);
}

void GameCoupleBoxLayer::startLever() {
    // Moves just the knob and the rod. The spin itself waits for endLever to find the knob past
    // halfway.
    swingLever(0.2f, lowerEnd(), -1);
}

void GameCoupleBoxLayer::swingLever(float seconds, float knobY, float rodScale) {
    // Ends an earlier swing first, or two actions would move the knob at once.
    leverKnob->stopAllActions();
    leverKnob->runAction(act::moveTo(seconds, {leverKnob->getPositionX(), knobY}));
    leverRod->stopAllActions();
    leverRod->runAction(act::scaleTo(seconds, 1, rodScale));
}

void GameCoupleBoxLayer::grab(const Node& handle, const Touch& touch) {
    if (!clipping->isSpinning() && handle.boundingBox().contains(convertToNodeSpace(touch.location)))
        isDragging = true;
}

bool GameCoupleBoxLayer::ccTouchBegan(const Touch& touch) {
    grab(*leverBar, touch);
    grab(*leverKnob, touch);
    return true;
}

void GameCoupleBoxLayer::ccTouchMoved(const Touch& touch) {
    if (isDragging)
        moveLever(touch.location.y - touch.previousLocation.y);
}

void GameCoupleBoxLayer::TouchMove(const Touch& touch) {
    ccTouchMoved({convertToNodeSpace(touch.location), convertToNodeSpace(touch.previousLocation)});
}

void GameCoupleBoxLayer::ccTouchEnded(const Touch& /*touch*/) {
    endLever();
    isDragging = false;
}

} // namespace jolvak
