/*
 * Picks the burst or the glow for a Good and a Perfect, wraps the change puff in log lines and a
 * sound, and keeps the missile explosion burning.
 */
#include "run_view/effects/effects.h"

#include "engine/base/log.h"
#include "ui/sound_play.h"

namespace jolvak {

bool FX_JumpCheck_Good::init(JumpCheckVariant variant) {
    return EffectSprite::init(variant == JumpCheckVariant::Burst ? Effect::GoodBurst : Effect::GoodGlow);
}

bool FX_JumpCheck_Perfect::init(JumpCheckVariant variant) {
    return EffectSprite::init(variant == JumpCheckVariant::Burst ? Effect::PerfectBurst : Effect::PerfectGlow);
}

void FX_Change::show() {
    engine::log::debug("effect 1");
    EffectSprite::show();
}

void FX_Change::finish() {
    engine::log::debug("effect 2");
    EffectSprite::finish();
    engine::log::debug("effect 3");
    SoundPlayClass::getInstance()->SoundStartEffect("sound/activity_effect_01.mp3");
}

void Hero_Missile_Explosion::showComplete() {
    // Eight frames at 0.1 s make a round of 0.8 s, which repeats until something stops it.
    runAction(act::repeatForever(act::animate(engine::frameNames("super_missile_explosion_{:02}.png", 1, 8), 0.1f)));
}

} // namespace jolvak
