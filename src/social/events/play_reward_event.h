// The 3-6-9 slot machine, which shows a prize that has already been drawn. It takes no input and grants nothing.
#pragma once

#include "engine/actions/action.h"
#include "engine/nodes/layer.h"
#include "engine/nodes/sprite.h"
#include "state/engine_names.h"

#include <functional>

namespace jolvak {

/// The number on the marquee: 3, 6 or 9 on every third run, otherwise 0.
int playStepOf(int runsPlayed);

/// The clipped strip, in which two reels of symbols run in from the sides and pile up in the middle.
class playRewardEventCliping : public Creatable<playRewardEventCliping, Sprite> {
public:
    static constexpr int kKinds = 8;

    /// `onComplete` is called when the prize has been shown.
    bool init(std::function<void()> onComplete);

    static Sprite* setRewardItemSprite(int kind);
    void startSlot(int prizeKind);
    void update(float dt) override;
    void stopSlotComplete();
    void hideSlotEvent();

private:
    using Reel = std::vector<Sprite*>;

    Sprite* addSymbol(int kind, float x, int order);
    void park(const Reel& reel, int index);
    void checkRightReel();
    void checkLeftReel();
    void sparkle();

    std::function<void()> finish;
    Vec2 parkingPlace;
    Sprite* flash = nullptr;
    Sprite* effect = nullptr;
    Action effectAnimation;
    Sprite* result = nullptr;
    Reel rightReel; ///< comes in from the right
    Reel leftReel;
    float spacing = 0;
    int prize = 0;
    int lastLit = -1;
};

class PlayRewardEvent : public Creatable<PlayRewardEvent, Layer> {
public:
    bool init();

    /// Starts the reels, which end on this kind.
    void setPopup(int prize);
    Vec2 getSlotPosition() const { return strip->getPosition(); }
    static void slotEventComplete();

private:
    playRewardEventCliping* strip = nullptr;
};

} // namespace jolvak
