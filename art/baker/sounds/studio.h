// The sound tools, driven through a scratch folder. All sound is interleaved stereo at kSampleRate.
#pragma once

#include "art/baker/support.h"

namespace baker {

using Samples = std::vector<float>;
constexpr size_t kChannels = 2;

class Studio {
public:
    Studio();
    ~Studio();
    Studio(const Studio&) = delete;
    Studio& operator=(const Studio&) = delete;

    /// One ABC tune, with the last notes ringing out.
    Samples perform(const std::string& tune, const fs::path& soundFont) const;
    /// `recipe` is the arguments of sox's "synth", and any effects after them.
    Samples synthesise(const std::string& recipe) const;
    Samples applyEffects(const Samples& sound, const std::string& effects) const;
    /// As .mp3 or .wav, by the file's name.
    void encode(const Samples& sound, const fs::path& file) const;
    /// A baked .mp3 or .wav, as a player of the gapless MP3 header reads it.
    Samples decode(const fs::path& file) const;

private:
    /// Returns what the command printed. The commands name their files relative to the scratch folder.
    std::string run(const std::string& command) const;
    void putInput(const Samples& sound) const;
    Samples takeOutput() const;

    fs::path folder;
};

} // namespace baker
