// The hero as himself: the normal form, and the form that falls with a parachute.
#pragma once

#include "run_view/hero/hero_form.h"

#include <map>

namespace jolvak {

/// A form that can miss a plate, fall over, slide and get up again.
class TumblingForm : public HeroForm {
public:
    void miss();
    /// Raises `isDownComplete`.
    void down();
    void sliding();
    /// Raises `isStandUpComplete`.
    void standUp();

protected:
    /// False for a hero that does not exist.
    bool initTumbling(CharacterNumber hero, std::string_view firstFrame);
    /// Shows the frame with which a step of the tumble begins.
    virtual void beginTumble(std::string_view frame);

    CharacterNumber characterNumber = 0;

private:
    void downComplete() { raise(&HeroFlags::isDownComplete); }
    void standUpComplete() { raise(&HeroFlags::isStandUpComplete); }

    Action animMiss;
    Action animMissR;
    Action animStandUp;
};

class Hero_Main : public Creatable<Hero_Main, TumblingForm> {
public:
    bool init(CharacterNumber hero);

    void stand();
    void ready() { stand(); }
    /// Only Bad to Perfect have an animation.
    void jumpUp(JumpCheck check, float riseTime);
    void jumpDown(float fallTime);

    // These moves have no pictures of their own: the last frame stays.
    void land() {}
    void parachuteUp(float /*riseTime*/) {}
    void parachuteDown() {}

    // Both raise `isTransitionComplete`.
    void feverIn();
    void feverInReverse();

    /// The hero falls asleep under the priest's charm.
    void deactive();

private:
    void initAnimate();
    void feverInComplete() { feverActionComplete(); }
    void feverInReverseComplete();

    std::map<JumpCheck, Action> animJump;
    Action animDown;
    Action animFeverIn;
    Action animIntro;
};

class Hero_Down : public Creatable<Hero_Down, TumblingForm> {
public:
    bool init(CharacterNumber hero);

    void parachuteUp(float riseTime);
    void parachuteDown();

    Sprite* parachute = nullptr;

private:
    void beginTumble(std::string_view frame) override;

    Action animParachute;
};

} // namespace jolvak
