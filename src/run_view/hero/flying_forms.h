// The forms in which the hero flies sideways: the fever dash, the missile mode and the booster mode.
#pragma once

#include "run_view/effects/effects.h"
#include "run_view/hero/hero_form.h"

namespace jolvak {

/// The flames and rings of a flying form are shown and hidden by the run, never by the form.
class FlyingForm : public HeroForm {
public:
    // Into the form and back; both raise `isTransitionComplete`.
    void feverOut();
    void feverOutReverse();

    void feverRun();

protected:
    void initFlying(const std::vector<std::string>& changeFrames, const std::vector<std::string>& runFrames,
                    Vec2 bodyPosition);

private:
    Action animOut;
    Action animRun;
};

class Hero_Fever : public Creatable<Hero_Fever, FlyingForm> {
public:
    bool init(CharacterNumber hero);

    // Of the fever that the gauge earns.
    FX_Fever_Flame* feverFlame = nullptr;
    FX_Fever_Sonic* feverSonic = nullptr;
    // Of a fever that an item starts.
    FX_NoneFever_Flame* noneFeverFlame = nullptr;
    FX_NoneFever_Sonic* noneFeverSonic = nullptr;
};

class Hero_Red : public Creatable<Hero_Red, FlyingForm> {
public:
    bool init();

    FX_Red_Flame* redFlame = nullptr;
};

class Hero_Blue : public Creatable<Hero_Blue, FlyingForm> {
public:
    bool init();

    FX_Blue_Acceleration_Flame* accelerationFlame = nullptr;
    FX_Blue_Acceleration_Sonic* accelerationSonic = nullptr;
    FX_Blue_Normal_Flame* normalFlame = nullptr;
    FX_Blue_Normal_Sonic* normalSonic = nullptr;
};

} // namespace jolvak
