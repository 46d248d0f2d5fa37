/*
 * Runs a slot-machine show whose outcome is passed in. startSlot() lines up two reels outside the
 * strip and starts update(), which slides the symbols inward and parks each one in the middle on
 * top of the one before. When the last symbol of both reels is parked, stopSlotComplete() shows
 * the prize, and a timed action leads to hideSlotEvent(), which clears the strip and calls the
 * callback. Visibility and opacity of the symbols carry the state between frames.
 */
#include "social/events/play_reward_event.h"

#include "engine/base/log.h"
#include "state/items/inventory.h"
#include "state/util/text.h"
#include "ui/layout.h"
#include "ui/lobby.h"
#include "ui/sound_play.h"
#include "ui/text/frame_names.h"

#include <algorithm>

namespace jolvak {
namespace {

struct Prize {
    int code = 0;
    int amount = 0; ///< of a currency; a run item has no caption
};

constexpr Prize kPrizes[playRewardEventCliping::kKinds] = {
    {item::Coins, 100}, {item::Coins, 200}, {item::StartFever}, {item::TimingShoes},
    {item::Coins, 300}, {item::Coins, 400}, {item::Gold, 1},    {item::Coins, 500},
};

constexpr int kReelLength = 20;
constexpr float kSymbolScale = 1.2f;
constexpr float kSpeed = 1000;
// The 20 symbols take depths -128 to -109, above the backing panel at -129 and below the window
// and the flash at -1.
constexpr int kFirstSymbolZ = -128;
constexpr float kWindowDrop = 34;

// A symbol's opacity is also its state.
constexpr std::uint8_t kNearMiddle = 150;
constexpr std::uint8_t kParked = 50;

bool isParked(const Sprite* symbol) {
    return symbol->getOpacity() <= kParked;
}

void slide(const std::vector<Sprite*>& reel, float distance) {
    for (Sprite* symbol : reel) {
        if (symbol->isVisible() && !isParked(symbol))
            symbol->moveBy({distance, 0});
    }
}

} // namespace

int playStepOf(int runsPlayed) {
    if (runsPlayed <= 0 || runsPlayed % 3 != 0)
        return 0;
    // Taking one off before the remainder keeps 9 from becoming 0: 9 gives 8 % 9 + 1 = 9, and 12
    // gives 11 % 9 + 1 = 3.
    return (runsPlayed - 1) % 9 + 1;
}

bool playRewardEventCliping::init(std::function<void()> onComplete) {
    if (!initWithSpriteFrameName("slot_ui_box_03.png"))
        return false;
    finish = std::move(onComplete);
    // The clip ends at the strip's sides, so waiting symbols stay unseen, but it reaches one
    // height below the strip and half a height above.
    setLocalClipRect(Rect(0, -getHeight(), getWidth(), 2.5f * getHeight()));

    const Vec2 middle = getContentSize().centre() - Vec2(0, kWindowDrop);
    parkingPlace = middle + Vec2(2, -3);
    const Sprite* window = addPicture(this, "slot_ui_box_04.png", middle, -1);
    addPanel(this, "ui_hud_box_07.png", window->getContentSize(), 20, middle, kFirstSymbolZ - 1);
    flash = addPicture(this, "slot_ui_box_05.png", middle, -1);
    flash->setOpacity(0);
    spacing = kSymbolScale * setRewardItemSprite(0)->getWidth();

    effect = addPicture(this, "slot_effect_01.png", middle, 1);
    effect->setVisible(false);
    effectAnimation = act::animate(engine::frameNames("slot_effect_{:02}.png", 1, 3), 0.03f, act::AtEnd::RestoreFrame);
    return true;
}

Sprite* playRewardEventCliping::setRewardItemSprite(int kind) {
    // A kind outside 0 to 7 is clamped, so -1 shows the first prize and 8 the last.
    const auto [code, amount] = kPrizes[std::clamp(kind, 0, kKinds - 1)];
    if (amount == 0)
        return Sprite::createWithSpriteFrameName(itemFrame(code));

    Sprite* symbol = Sprite::createWithSpriteFrameName(currencyFrame(code));
    addLabel(symbol, "+" + StringTools::getCommaString(amount), 0.18f * symbol->getHeight(),
             symbol->getContentSize().at(0.5f, 0.2f));
    return symbol;
}

Sprite* playRewardEventCliping::addSymbol(int kind, float x, int order) {
    Sprite* symbol = addChildAt(setRewardItemSprite(kind), {x, parkingPlace.y}, kFirstSymbolZ + order);
    symbol->setScale(kSymbolScale);
    // Lets the caption fade along with its symbol.
    symbol->setCascadeOpacityEnabled(true);
    return symbol;
}

void playRewardEventCliping::startSlot(int prizeKind) {
    prize = prizeKind;
    for (int i = 0; i < kReelLength; ++i) {
        // Centres start half a spacing beyond the edge: 0.5, 1.5, 2.5 spacings and so on. The left
        // reel runs through the kinds backwards, from 7 down to 0.
        const float distance = spacing * (static_cast<float>(i) + 0.5f);
        rightReel.push_back(addSymbol(i % kKinds, getWidth() + distance, i));
        leftReel.push_back(addSymbol(kKinds - 1 - i % kKinds, -distance, i));
    }
    lastLit = -1;
    scheduleUpdate();
}

void playRewardEventCliping::update(float dt) {
    slide(rightReel, -kSpeed * dt);
    checkRightReel();
    slide(leftReel, kSpeed * dt);
    checkLeftReel();

    // back() needs filled reels: startSlot() fills them before scheduling updates, and
    // hideSlotEvent() unschedules before emptying them.
    if (isParked(rightReel.back()) && isParked(leftReel.back())) {
        unscheduleUpdate();
        stopSlotComplete();
    }
}

void playRewardEventCliping::park(const Reel& reel, int index) {
    reel[index]->setPosition(parkingPlace);
    reel[index]->setOpacity(kParked);
    // The symbol underneath is hidden, so each reel shows one parked symbol at a time.
    if (index > 0)
        reel[index - 1]->setVisible(false);
}

// This reel makes the sound.
void playRewardEventCliping::checkRightReel() {
    const float middle = getWidth() / 2;
    for (int i = 0; i < kReelLength; ++i) {
        Sprite* symbol = rightReel[i];
        if (!symbol->isVisible() || symbol->getPositionX() > middle + spacing / 2)
            continue;
        if (symbol->getPositionX() >= middle + 5) {
            symbol->setOpacity(kNearMiddle);
            // Symbols further along the reel are at least one spacing behind, so none of them can
            // be due yet.
            return;
        }
        park(rightReel, i);
        if (i > 0) {
            SoundPlayClass::getInstance()->SoundStopEffect();
            playEffect("sound/slot_scrolling_01.mp3");
        }
    }
}

// This reel makes the sparks.
void playRewardEventCliping::checkLeftReel() {
    for (int i = 0; i < kReelLength; ++i) {
        Sprite* symbol = leftReel[i];
        if (!symbol->isVisible() || symbol->getPositionX() < (getWidth() - spacing) / 2)
            continue;
        if (symbol->getPositionX() <= parkingPlace.x) {
            symbol->setOpacity(kNearMiddle);
            return;
        }
        park(leftReel, i);
        // An index can be parked more than once, because a symbol resting exactly at
        // parkingPlace.x enters the branch above on the next frame and slides again. Remembering
        // the last index keeps it to one burst per symbol.
        if (std::exchange(lastLit, i) != i)
            sparkle();
    }
}

void playRewardEventCliping::sparkle() {
    effect->stopAllActions();
    effect->runAction(act::sequence({act::show(), effectAnimation, act::hide()}));
}

void playRewardEventCliping::stopSlotComplete() {
    playEffect("sound/slot_selected_01.mp3");
    sparkle();
    flash->setOpacity(engine::kOpaque);
    flash->runAction(act::fadeOut(0.3f));

    result = addChildAt(setRewardItemSprite(prize), parkingPlace);
    // The prize pulses for 0.2 + 0.1 + 0.1 seconds and rests for one more before the strip is
    // cleared, about 1.4 seconds in all.
    result->runAction(act::sequence({act::scaleTo(0.2f, 1.3f), act::scaleTo(0.1f, 1.1f), act::scaleTo(0.1f, 1.2f),
                                     act::delay(1), act::call([this] { hideSlotEvent(); })}));
}

void playRewardEventCliping::hideSlotEvent() {
    unscheduleUpdate();
    for (Reel* reel : {&rightReel, &leftReel}) {
        for (Sprite* symbol : std::exchange(*reel, {}))
            removeChild(symbol);
    }
    removeChild(std::exchange(result, nullptr));
    // Comes last, because the callback has the lobby remove the pop-up that holds this strip.
    finish();
}

bool PlayRewardEvent::init() {
    engine::log::debug("PlayRewardEvent");
    addChildAt(Sprite::create("Images/game_ui_popup_screen.png"), winCentre())->setScale(1.5f);
    Sprite* marquee = addPicture(this, "slot_ui_box_02.png", winCentre());
    addLabel(marquee, fmt::format("{}", playStepOf(inventory().count(item::TotalPlayCount))), 18, {415, 231},
             {.anchor = kAnchorRight});
    strip = addChildAt(playRewardEventCliping::create(slotEventComplete), winCentre() - Vec2(0, 25));
    return true;
}

void PlayRewardEvent::setPopup(int prize) {
    lobby().setUiType(UiType::PlayReward);
    strip->startSlot(prize);
}

void PlayRewardEvent::slotEventComplete() {
    lobby().destoryPlayEvent();
}

} // namespace jolvak
