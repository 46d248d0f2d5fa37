// The effects of a run by name: flames, rings, bursts and puffs.
#pragma once

#include "run_view/effects/effect_sprite.h"

namespace jolvak {

class FX_BigJump_Flame : public EffectOf<FX_BigJump_Flame, Effect::BigJumpFlame> {};
class FX_BigJump_Sonic : public EffectOf<FX_BigJump_Sonic, Effect::BigJumpSonic> {};
class FX_Blue_Acceleration_Flame : public EffectOf<FX_Blue_Acceleration_Flame, Effect::BoostFlame> {};
class FX_Blue_Acceleration_Sonic : public EffectOf<FX_Blue_Acceleration_Sonic, Effect::BoostSonic> {};
class FX_Blue_Normal_Flame : public EffectOf<FX_Blue_Normal_Flame, Effect::CruiseFlame> {};
class FX_Blue_Normal_Sonic : public EffectOf<FX_Blue_Normal_Sonic, Effect::CruiseSonic> {};
class FX_Fever_Flame : public EffectOf<FX_Fever_Flame, Effect::FeverFlame> {};
class FX_Fever_Sonic : public EffectOf<FX_Fever_Sonic, Effect::FeverSonic> {};
class FX_NoneFever_Flame : public EffectOf<FX_NoneFever_Flame, Effect::ItemFeverFlame> {};
class FX_NoneFever_Sonic : public EffectOf<FX_NoneFever_Sonic, Effect::ItemFeverSonic> {};
class FX_Green_Charge_Level1 : public EffectOf<FX_Green_Charge_Level1, Effect::Charge1> {};
class FX_Green_Charge_Level2 : public EffectOf<FX_Green_Charge_Level2, Effect::Charge2> {};
class FX_Green_Charge_Level3 : public EffectOf<FX_Green_Charge_Level3, Effect::Charge3> {};
class FX_Red_Flame : public EffectOf<FX_Red_Flame, Effect::RedFlame> {};
class FX_Red_Missile_Flame : public EffectOf<FX_Red_Missile_Flame, Effect::MissileFlame> {};
class FX_Bomb : public EffectOf<FX_Bomb, Effect::Bomb> {};
class FX_Sheild : public EffectOf<FX_Sheild, Effect::Shield> {};
class FX_Green_Land : public EffectOf<FX_Green_Land, Effect::GreenLand> {};
class FX_Green_Explosion : public EffectOf<FX_Green_Explosion, Effect::GreenExplosion> {};
class FX_JumpCheck_Miss : public EffectOf<FX_JumpCheck_Miss, Effect::MissBurst> {};
class FX_Guard : public EffectOf<FX_Guard, Effect::Shield> {};

/// The two halves of a Good or a Perfect.
enum class JumpCheckVariant {
    Burst = 1, ///< stays on the plate
    Glow = 2,  ///< goes with the hero
};

class FX_JumpCheck_Good : public Creatable<FX_JumpCheck_Good, EffectSprite> {
public:
    bool init(JumpCheckVariant variant = JumpCheckVariant::Burst);
};

class FX_JumpCheck_Perfect : public Creatable<FX_JumpCheck_Perfect, EffectSprite> {
public:
    bool init(JumpCheckVariant variant = JumpCheckVariant::Burst);
};

/// The puff in which the hero changes form. It ends with a sound.
class FX_Change : public EffectOf<FX_Change, Effect::Change> {
public:
    void show() override;

protected:
    void finish() override;
};

class Hero_Missile_Explosion : public EffectOf<Hero_Missile_Explosion, Effect::MissileHit> {
public:
    /// Burns on, at half the speed, until it is hidden.
    void showComplete();
};

class Hero_dust_jump : public EffectOf<Hero_dust_jump, Effect::JumpDust> {
public:
    void showDust() { show(); }
};

class Hero_dust_land : public EffectOf<Hero_dust_land, Effect::LandDust> {
public:
    void showDust() { show(); }
};

} // namespace jolvak
