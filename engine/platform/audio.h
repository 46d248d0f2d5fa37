// Music and sound effects. Until `open`, or with no sound device, everything works but is silent.
#pragma once

#include <functional>
#include <string_view>

namespace engine::audio {

/// Names one playing of an effect; never 0.
using EffectId = unsigned;

void open();
void close();

void preloadMusic(std::string_view file);
void playMusic(std::string_view file, bool loop);
void stopMusic();
void pauseMusic();
void resumeMusic();
/// Volumes run from 0 to 1.
void setMusicVolume(float volume);
float getMusicVolume();

EffectId playEffect(std::string_view file, bool loop = false);
void stopEffect(EffectId id);
void stopAllEffects();
void pauseAllEffects();
void resumeAllEffects();
void setEffectsVolume(float volume);
float getEffectsVolume();

/// Hears the name of every piece of music and every effect that starts.
void setListener(std::function<void(std::string_view file)> listener);

} // namespace engine::audio
