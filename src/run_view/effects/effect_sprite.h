// The one implementation of the run's short effects. `effects.h` names them.
#pragma once

#include "engine/nodes/sprite.h"
#include "state/engine_names.h"

namespace jolvak {

enum class Effect {
    BigJumpFlame,
    BigJumpSonic,
    BoostFlame,
    BoostSonic,
    CruiseFlame,
    CruiseSonic,
    FeverFlame,
    FeverSonic,
    ItemFeverFlame,
    ItemFeverSonic,
    Charge1,
    Charge2,
    Charge3,
    RedFlame,
    MissileFlame,
    Bomb,
    MissileHit,
    Change,
    Shield,
    GreenLand,
    GreenExplosion,
    MissBurst,
    GoodBurst,
    PerfectBurst,
    GoodGlow,
    PerfectGlow,
    JumpDust,
    LandDust,
};

/// Visible when created. A one-shot effect hides itself when it has played; any other loops until it is hidden.
class EffectSprite : public Creatable<EffectSprite, Sprite> {
public:
    bool init(Effect effect);

    /// Starts over, except that a plain loop which is already running goes on undisturbed.
    virtual void show();
    void hide();

protected:
    /// Ends a one-shot: back to the rest frame, and hidden.
    virtual void finish();

private:
    Action play;
    Ref<engine::SpriteFrame> restFrame;
    bool restarts = true;
};

/// Makes `Self` the class of one effect.
template <class Self, Effect kEffect>
class EffectOf : public Creatable<Self, EffectSprite> {
public:
    bool init() { return EffectSprite::init(kEffect); }
};

} // namespace jolvak
