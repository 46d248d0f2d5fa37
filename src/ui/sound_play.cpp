/*
 * Plays sounds through the engine's audio layer from one shared object, which is built from the
 * saved settings on first use. The two switches work through the volume, so the calls that start
 * sounds do not look at them. A jump first picks a voice recording from its judgement; the same
 * choice moves the step that names the jump sound, so the voice has to be chosen before that sound
 * starts.
 */
#include "ui/sound_play.h"

#include "engine/platform/settings.h"
#include "state/setting_keys.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <utility>

namespace jolvak {
namespace {

namespace audio = engine::audio;

constexpr float kMusicVolume = 0.4f;
constexpr int kHighestJumpStep = 5;

/// Recordings numbered from 1.
struct Takes {
    std::string_view name;
    int count;
};

struct Voice {
    Takes bad, good, excellent, spring;
};

constexpr Voice kPimrok = {{"pimrok_bad", 3}, {"pimrok_good", 2}, {"pimrok_short", 6}, {"pimok_long", 6}};
// Indexed by hero number less 1, so the order matters. Heroes 1 and 5 share a set.
constexpr Voice kVoices[] = {
    kPimrok,
    {{"tovrin_bad", 4}, {"tovrin_good", 4}, {"tovrin_ep", 4}, {"tovrin_long", 4}},
    {{"robot_bad", 5}, {"robot_good", 5}, {"robot_ep", 4}, {"robot_long", 5}},
    {{"mask_bad", 4}, {"mask_good", 3}, {"mask_ep", 4}, {"mask_long", 5}},
    kPimrok,
};

// The remainder plus 1 runs from 1 to the count: with 3 takes, a draw of 8 gives 8 % 3 + 1 = 3 and
// a name ending in _03. The count must be above 0, as it is the divisor.
std::string anyOf(const Takes& takes) {
    return fmt::format("sound/{}_{:02}.mp3", takes.name, lrand48() % takes.count + 1);
}

std::optional<SoundPlayClass> instance;

} // namespace

SoundPlayClass* SoundPlayClass::getInstance() {
    if (!instance)
        instance = SoundPlayClass();
    return &*instance;
}

void SoundPlayClass::reset() {
    instance.reset();
}

SoundPlayClass::SoundPlayClass()
    : receiveMessage(engine::settings().getBool(setting::kReceiveMessage)),
      showUiGuide(engine::settings().getBool(setting::kShowUiGuide)) {
    // Going through the switches applies the volumes at once; each also writes the value just read
    // back to the settings.
    switchMusic(engine::settings().getBool(setting::kBgmSound));
    switchEffects(engine::settings().getBool(setting::kEffectSound));
}

void SoundPlayClass::switchMusic(bool on) {
    musicOn = on;
    setting::saveBool(setting::kBgmSound, on);
    audio::setMusicVolume(on ? kMusicVolume : 0);
}

void SoundPlayClass::switchEffects(bool on) {
    effectsOn = on;
    setting::saveBool(setting::kEffectSound, on);
    audio::setEffectsVolume(on ? 1 : 0);
}

void SoundPlayClass::SoundStartBGM(std::string_view file, bool loop) {
    audio::stopMusic();
    audio::playMusic(file, loop);
}

void SoundPlayClass::SoundStopEffect() {
    audio::stopAllEffects();
    // The looping effect has stopped with the rest. If its id stayed set, SoundStartLoopEffect
    // would refuse to start another.
    loopEffect = 0;
}

void SoundPlayClass::SoundStartLoopEffect(std::string_view file) {
    if (loopEffect == 0)
        loopEffect = audio::playEffect(file, true);
}

void SoundPlayClass::SoundStopLoopEffect() {
    audio::stopEffect(std::exchange(loopEffect, 0));
}

void SoundPlayClass::SoundHulkRunning(int kind) {
    constexpr int kLeftFoot = 2;
    if (kind == kLeftFoot)
        SoundStartEffect("sound/fever_hulk_running_l.mp3");
}

void SoundPlayClass::SoundJumpUp(int hero, JumpCheck judgement, bool spring) {
    audio::stopEffect(voiceEffect);
    // Has to come before the jump sound is named below, because it moves jumpStep.
    if (!JumpVoiceFile(hero, judgement, spring).empty())
        voiceEffect = audio::playEffect(voiceFile);
    SoundStartEffect(spring ? "sound/spring_sound.wav" : fmt::format("sound/jump_{:02}.wav", jumpStep));
}

const std::string& SoundPlayClass::JumpVoiceFile(int hero, JumpCheck judgement, bool spring) {
    voiceFile.clear();
    // A hero outside the table gets no voice and leaves the step as it was.
    if (hero < 1 || hero > std::ssize(kVoices))
        return voiceFile;

    const Voice& voice = kVoices[hero - 1];
    const auto speak = [this](const Takes& takes, int steps) {
        voiceFile = anyOf(takes);
        // At 5 an excellent jump stays at 5, and at 1 a bad one stays at 1.
        jumpStep = std::clamp(jumpStep + steps, 1, kHighestJumpStep);
    };
    switch (judgement) {
    case JumpCheck::None:
    case JumpCheck::Miss: jumpStep = 1; break;
    case JumpCheck::Bad: speak(voice.bad, -1); break;
    case JumpCheck::Good: speak(voice.good, -1); break;
    case JumpCheck::Excellent:
    case JumpCheck::Perfect: speak(voice.excellent, +1); break;
    case JumpCheck::Automatic: speak(voice.good, 0); break;
    }
    // The spring's voice replaces the one just chosen, but the move of the step stands: from 3, a
    // good jump on a spring leaves 2.
    if (spring)
        speak(voice.spring, 0);
    return voiceFile;
}

} // namespace jolvak
