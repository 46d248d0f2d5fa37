// The giant of the green mode, who charges, leaps, falls and lands.
#pragma once

#include "run_view/effects/effects.h"
#include "run_view/hero/hero_form.h"

#include <array>

namespace jolvak {

/// Every operation raises `isTransitionComplete` when its animation has ended or has come to its loop.
class Hero_Green : public Creatable<Hero_Green, HeroForm> {
public:
    static constexpr int kChargeLevels = 3;

    bool init();

    void feverOut();
    /// Has no frames, and so ends in the next update.
    void feverOutReverse();

    /// Ignores the level that it already has. The auras add up as the level rises.
    void feverCharge(int level);
    // Without a charge of 1 to 3 these two only switch the effects, and raise nothing.
    void feverJumpUp();
    void feverJumpDown();
    void feverLand();

    /// By charge level.
    std::array<EffectSprite*, kChargeLevels> auras{};
    std::array<FX_Blue_Normal_Flame*, 2> flames{};
    FX_Green_Land* landEffect = nullptr;

private:
    struct LevelAnimations {
        Action charge;
        Action jump;
        Action hold;
        Action fall;
    };

    void initEffects();
    void initAnimate();
    /// Null without a charge.
    const LevelAnimations* currentLevel() const;
    void feverJumpUpRepeate();
    void feverJumpDownRepeate();

    std::array<LevelAnimations, kChargeLevels> levels;
    Action animOut;
    Action animFallLoop;
    Action animLand;
    int chargeLevel = 0;
};

} // namespace jolvak
