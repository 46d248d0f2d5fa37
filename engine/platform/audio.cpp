/*
 * Plays music and effects through SDL_mixer from one `State`, which `open` ties to a device and
 * `close` resets. A name given to play goes first to the listener, then through `locate` to a
 * file, and only then to the mixer, so names are heard and missing files logged even in silence.
 * Volumes are kept in `State` as well, and `open` hands them to the mixer. Nothing here takes a
 * lock.
 */
#include "engine/platform/audio.h"

#include "engine/base/log.h"
#include "engine/internal/sdl.h"
#include "engine/platform/files.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <map>

namespace engine::audio {
namespace {

constexpr int kSampleRate = 44100;
// 512 samples at 44100 a second are about 12 ms of sound.
constexpr int kBufferSamples = 512; // short, because a tap must be heard at once
constexpr int kChannels = 24;
constexpr int kAllChannels = -1;
constexpr int kEndless = -1;

struct State {
    bool hasDevice = false;
    float musicVolume = 1;
    float effectsVolume = 1;
    Owned<Mix_Music, Mix_FreeMusic> music;
    std::map<std::string, Owned<Mix_Chunk, Mix_FreeChunk>, std::less<>> effects;
    // Indexed by mixer channel: the last id started there, or 0. It stays when the effect ends.
    std::array<EffectId, kChannels> playingOn{};
    EffectId lastId = 0;
};

State state;
std::function<void(std::string_view)> listener;

std::optional<std::filesystem::path> locate(std::string_view file) {
    std::optional<std::filesystem::path> path = files::find(file);
    if (!path)
        log::missing("sound", file);
    return path;
}

// A failed load leaves an empty entry, so the file is not read again. A file that is not found
// leaves none, and is looked for at each call.
Mix_Chunk* loadEffect(std::string_view file) {
    if (const auto known = state.effects.find(file); known != state.effects.end())
        return known->second.get();
    const auto path = locate(file);
    if (!path)
        return nullptr;
    auto& effect = state.effects[std::string(file)];
    if (!state.hasDevice)
        return nullptr;
    effect.reset(Mix_LoadWAV(path->c_str()));
    if (!effect)
        log::error("Cannot play {}: {}", file, Mix_GetError());
    return effect.get();
}

// The product is cut, not rounded: with the mixer's maximum of 128, 0.5 gives 64 and 0.999 gives
// 127.
int mixerVolume(float volume) {
    return static_cast<int>(volume * MIX_MAX_VOLUME);
}

/// The mixer must not be called without a device.
template <class Call, class... Args>
void ifAudible(Call call, Args... args) {
    if (state.hasDevice)
        call(args...);
}

void ignoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

/// On a machine with no sound card ALSA would fill the error stream with its search for one.
void silenceAlsa() {
    static void* const alsa = SDL_LoadObject("libasound.so.2");
    if (void* setHandler = alsa ? SDL_LoadFunction(alsa, "snd_lib_error_set_handler") : nullptr)
        reinterpret_cast<int (*)(decltype(&ignoreAlsaError))>(setHandler)(ignoreAlsaError);
}

} // namespace

void open() {
    if (state.hasDevice)
        return;
    silenceAlsa();
    state.hasDevice = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
                      Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, kBufferSamples) == 0;
    if (!state.hasDevice) {
        log::debug("No sound: {}", SDL_GetError());
        return;
    }
    // Effects asked for without a device left empty entries, which would keep them silent now.
    state.effects.clear();
    // Comes before the volumes, since `Mix_Volume` for all channels reaches only those allocated.
    Mix_AllocateChannels(kChannels);
    setMusicVolume(state.musicVolume);
    setEffectsVolume(state.effectsVolume);
}

void close() {
    // Remembered because the reset clears it. The reset comes first because music and chunks must
    // be freed while the mixer is still open.
    const bool hadDevice = state.hasDevice;
    state = {};
    if (hadDevice) {
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

void preloadMusic(std::string_view file) {
    locate(file); // music is streamed
}

void playMusic(std::string_view file, bool loop) {
    stopMusic();
    if (listener)
        listener(file);
    const auto path = locate(file);
    if (!path || !state.hasDevice)
        return;
    state.music.reset(Mix_LoadMUS(path->c_str()));
    // `Mix_PlayMusic` counts plays, so 1 means once; `Mix_PlayChannel` counts repeats, so there 0
    // means once.
    if (!state.music || Mix_PlayMusic(state.music.get(), loop ? kEndless : 1) != 0)
        log::error("Cannot play {}: {}", file, Mix_GetError());
}

void stopMusic() {
    state.music.reset();
}

void pauseMusic() {
    ifAudible(Mix_PauseMusic);
}

void resumeMusic() {
    ifAudible(Mix_ResumeMusic);
}

void setMusicVolume(float volume) {
    state.musicVolume = std::clamp(volume, 0.0f, 1.0f);
    ifAudible(Mix_VolumeMusic, mixerVolume(state.musicVolume));
}

float getMusicVolume() {
    return state.musicVolume;
}

EffectId playEffect(std::string_view file, bool loop) {
    if (listener)
        listener(file);
    const EffectId id = ++state.lastId;
    if (Mix_Chunk* effect = loadEffect(file)) {
        // With all 24 channels busy this gives -1: the effect is dropped, and its id matches no
        // channel.
        if (const int channel = Mix_PlayChannel(kAllChannels, effect, loop ? kEndless : 0); channel >= 0)
            state.playingOn.at(channel) = id;
    }
    return id;
}

void stopEffect(EffectId id) {
    const auto channel = std::ranges::find(state.playingOn, id);
    // An id of 0 would match a channel that has played nothing. An id whose channel has been
    // reused is not found: if 5 ended on channel 3 and 9 began there, stopping 5 leaves 9 playing.
    if (id != 0 && channel != state.playingOn.end())
        Mix_HaltChannel(static_cast<int>(channel - state.playingOn.begin()));
}

void stopAllEffects() {
    ifAudible(Mix_HaltChannel, kAllChannels);
}

void pauseAllEffects() {
    ifAudible(Mix_Pause, kAllChannels);
}

void resumeAllEffects() {
    ifAudible(Mix_Resume, kAllChannels);
}

void setEffectsVolume(float volume) {
    state.effectsVolume = std::clamp(volume, 0.0f, 1.0f);
    ifAudible(Mix_Volume, kAllChannels, mixerVolume(state.effectsVolume));
}

float getEffectsVolume() {
    return state.effectsVolume;
}

void setListener(std::function<void(std::string_view)> newListener) {
    listener = std::move(newListener);
}

} // namespace engine::audio
