// The prize box of a couple race: a slot machine that the player starts by pulling its lever.
#pragma once

#include "engine/nodes/layer.h"
#include "engine/nodes/sprite.h"
#include "state/engine_names.h"

#include <array>
#include <functional>

namespace jolvak {

/// The window, in which two pictures take turns to pass as an endless reel.
class GameCoupleBoxCliping : public Creatable<GameCoupleBoxCliping, Sprite> {
public:
    static constexpr int kPrizeCount = 8;

    bool init();

    /// The reel gives a little as the lever moves by `dy`.
    void readySlot(float dy);
    /// Undoes that for a pull that was too short.
    void cancelSlot(float pull);
    void startSlotChance(float pull);
    void stopSlot();
    void stopSlotComplete();
    /// The window draws its own prize.
    void setReward(int /*prize*/) {}
    bool isSpinning() const { return spinning; }

    void update(float dt) override;

    /// Hears the prize, from 0, once the reel has come to rest on it.
    std::function<void(int prize)> onStopped;

private:
    void wrap(Sprite& reel, const Sprite& other);

    std::array<Sprite*, 2> reels{};
    int nextItem = 2;
    int prize = 0;
    /// In points per frame.
    float speed = 0;
    float soundTimer = 0;
    bool spinning = false;
};

class GameCoupleBoxLayer : public Creatable<GameCoupleBoxLayer, LayerColor> {
public:
    /// `deliver` gets the prize just before the box hides.
    bool init(std::function<void(int prize)> deliver);

    /// Shows the box, which then takes every touch until it has delivered.
    void setPopup();
    void slotEventComplete();
    Vec2 getSlotPosition() const { return clipping->getPosition(); }

    void moveLever(float dy);
    void endLever();
    /// Pulls the lever down with no finger on it.
    void startLever();
    /// Only the lever starts a spin.
    void startSlotChance() {}

    bool ccTouchBegan(const Touch& touch) override;
    void ccTouchMoved(const Touch& touch) override;
    void ccTouchEnded(const Touch& touch) override;

    // For a parent that passes touches in itself. Only the lever's slot can be grabbed this way.
    void TouchStart(const Touch& touch) { grab(*leverBar, touch); }
    void TouchMove(const Touch& touch);
    void TouchEnd(const Touch& touch) { ccTouchEnded(touch); }

    bool isEventComplete = false;

private:
    void addLever(Vec2 place);
    void grab(const Node& handle, const Touch& touch);
    void swingLever(float seconds, float knobY, float rodScale);
    float upperEnd() const { return leverBar->getPositionY() + 0.35f * leverBar->getHeight(); }
    float lowerEnd() const { return leverBar->getPositionY() - 0.55f * leverBar->getHeight(); }

    GameCoupleBoxCliping* clipping = nullptr;
    Sprite* leverBar = nullptr;
    Sprite* leverKnob = nullptr;
    Sprite* leverRod = nullptr;
    bool isDragging = false;
};

} // namespace jolvak
