// Music, effects and the heroes' voices, under the player's two sound switches.
#pragma once

#include "engine/platform/audio.h"
#include "ui/jump_check.h"

#include <string>

namespace jolvak {

/// A switch that is off only silences: the music and the effects still start.
class SoundPlayClass {
public:
    /// Reads and applies the switches on first use.
    static SoundPlayClass* getInstance();
    /// The next use starts afresh.
    static void reset();

    // Each stores its switch in the settings.
    void SoundBGMVolumeOn() { switchMusic(true); }
    void SoundBGMVolumeOff() { switchMusic(false); }
    void SoundEffectVolumeOn() { switchEffects(true); }
    void SoundEffectVolumeOff() { switchEffects(false); }
    void switchMusic(bool on);
    void switchEffects(bool on);

    bool isMusicOn() const { return musicOn; }
    bool isEffectOn() const { return effectsOn; }
    // As they were on first use.
    bool isReceiveMessage() const { return receiveMessage; }
    bool isShowUiGuide() const { return showUiGuide; }

    void SoundStartBGM(std::string_view file, bool loop);
    void SoundPauseBGM() { engine::audio::pauseMusic(); }
    void SoundResumeBGM() { engine::audio::resumeMusic(); }
    void SoundStopBGM() { engine::audio::stopMusic(); }

    void SoundStartEffect(std::string_view file) { engine::audio::playEffect(file); }
    /// For delayed calls.
    void SoundCallStartEffect(std::string_view file) { SoundStartEffect(file); }
    void SoundStopEffect();
    void SoundPauseEffect() { engine::audio::pauseAllEffects(); }
    void SoundResumeEffect() { engine::audio::resumeAllEffects(); }

    /// Does nothing while another looping effect runs.
    void SoundStartLoopEffect(std::string_view file);
    void SoundStopLoopEffect();
    void SoundRollStop() { engine::audio::stopEffect(rollEffect); }
    void SoundHulkRunning(int kind);

    /// The voice of hero 1 to 5, and a jump sound that rises with every well-timed jump.
    void SoundJumpUp(int hero, JumpCheck judgement, bool spring);
    /// Moves the jump sound's step and chooses the voice; empty when this jump has none.
    const std::string& JumpVoiceFile(int hero, JumpCheck judgement, bool spring);

private:
    SoundPlayClass();

    bool effectsOn = false;
    bool musicOn = false;
    bool receiveMessage = false;
    bool showUiGuide = false;
    std::string voiceFile;
    int jumpStep = 1;
    engine::audio::EffectId rollEffect = 0;
    engine::audio::EffectId loopEffect = 0;
    engine::audio::EffectId voiceEffect = 0;
};

/// Shorthand for the commonest call.
inline void playEffect(std::string_view file) {
    SoundPlayClass::getInstance()->SoundStartEffect(file);
}

} // namespace jolvak
