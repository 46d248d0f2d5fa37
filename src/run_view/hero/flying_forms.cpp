/*
 * Sets up the forms that fly sideways on one shared base. Each init hands its frame names and body
 * position to initFlying, which builds the body and two animations, the change and the run. The
 * change plays forwards in feverOut and backwards in feverOutReverse, and both report their end,
 * while feverRun loops until the body is given something else. The flames and rings are created
 * hidden.
 */
#include "run_view/hero/flying_forms.h"

namespace jolvak {
namespace {

// The body has z 1, so what has 0 is drawn behind it and what has 2 in front.
constexpr int kBehind = 0;
constexpr int kInFront = 2;

// By hero.
constexpr Vec2 kFeverBodyPositions[] = {{98, 61}, {98, 61}, {91, 74}, {96, 65}, {78, 52}};

} // namespace

void FlyingForm::initFlying(const std::vector<std::string>& changeFrames, const std::vector<std::string>& runFrames,
                            Vec2 bodyPosition) {
    initForm(changeFrames.front(), bodyPosition);
    animOut = act::animate(changeFrames, kFrameSeconds);
    animRun = act::animate(runFrames, kFrameSeconds);
}

void FlyingForm::feverOut() {
    playTransition(animOut);
}

void FlyingForm::feverOutReverse() {
    playTransition(animOut.reverse());
}

void FlyingForm::feverRun() {
    playLoop(animRun);
}

bool Hero_Fever::init(CharacterNumber hero) {
    // Heroes count from 1: hero 5 takes index 4, the last entry, while 0 and 6 are refused before
    // a frame is looked up.
    const int index = hero - 1;
    if (index < 0 || index >= std::ssize(kFeverBodyPositions))
        return false;

    initFlying(heroFrames(hero, "feverOut", 3), heroFrames(hero, "feverR", 4), kFeverBodyPositions[index]);
    feverFlame = addHidden(*this, FX_Fever_Flame::create(), {-160, 23}, kBehind);
    noneFeverFlame = addHidden(*this, FX_NoneFever_Flame::create(), {-85, 45}, kBehind);
    feverSonic = addHidden(*this, FX_Fever_Sonic::create(), {-160, 23}, kInFront);
    noneFeverSonic = addHidden(*this, FX_NoneFever_Sonic::create(), {-85, 45}, kInFront);
    return true;
}

bool Hero_Red::init() {
    const std::string pattern = "missileman_{:02}.png";
    initFlying(engine::frameNames(pattern, 1, 3), engine::frameNames(pattern, 4, 5), {98, 78});
    redFlame = addHidden(*this, FX_Red_Flame::create(), {-22, 83}, kBehind);
    return true;
}

bool Hero_Blue::init() {
    const std::string pattern = "pimrokman_{:02}.png";
    initFlying(engine::frameNames(pattern, 1, 3), engine::frameNames(pattern, 4, 5), {108, 78});
    accelerationFlame = addHidden(*this, FX_Blue_Acceleration_Flame::create(), {-31, 56}, kBehind);
    accelerationSonic = addHidden(*this, FX_Blue_Acceleration_Sonic::create(), {126, 70}, kInFront);
    accelerationFlame->setScale(1.5f);
    accelerationSonic->setScale(1.5f);
    normalFlame = addHidden(*this, FX_Blue_Normal_Flame::create(), {-31, 56}, kBehind);
    normalSonic = addHidden(*this, FX_Blue_Normal_Sonic::create(), {86, 65}, kInFront);
    return true;
}

} // namespace jolvak
