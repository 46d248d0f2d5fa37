/*
 * Decodes the baked sound files through SDL_mixer and checks the samples: loudness, centring and,
 * for the music, length and ends. SetUp opens the mixer at a fixed rate and format before decode
 * runs, since SDL_mixer converts what it loads to the opened format.
 */
#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>
#include <gmock/gmock.h>

#include <numeric>

namespace {

namespace fs = std::filesystem;

constexpr int kRate = 44100;
constexpr double kFullScale = 32768;

/// The game's own sound files, as its mixer decodes them.
class BakedSounds : public testing::Test {
protected:
    void SetUp() override {
        // The dummy driver needs no sound card, and the override priority beats a driver set in
        // the environment.
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        ASSERT_EQ(Mix_OpenAudio(kRate, AUDIO_S16SYS, 2, 512), 0) << Mix_GetError();
    }

    ~BakedSounds() override {
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    /// The left channel, from -1 to 1.
    static std::vector<double> decode(const fs::path& file) {
        const std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> chunk(Mix_LoadWAV(file.c_str()), Mix_FreeChunk);
        // alen counts bytes, 4 for each stereo frame. A file that fails to load gives an empty
        // vector.
        std::vector<double> samples(chunk ? chunk->alen / (2 * sizeof(int16_t)) : 0);
        for (size_t i = 0; i < samples.size(); ++i)
            samples[i] = reinterpret_cast<const int16_t*>(chunk->abuf)[2 * i] / kFullScale;
        return samples;
    }

    static double peakOf(std::span<const double> samples) {
        // The projection only ranks; max returns the sample itself, perhaps -0.9, hence the outer
        // abs. The span must not be empty.
        return std::abs(std::ranges::max(samples, {}, [](double sample) { return std::abs(sample); }));
    }

    const fs::path folder = fs::path(JOLVAK_RESOURCE_DIR) / "sound";
};

TEST_F(BakedSounds, AreAudibleCentredAndUnclipped) {
    ASSERT_FALSE(fs::is_empty(folder));
    for (const fs::path& file : fs::directory_iterator(folder)) {
        SCOPED_TRACE(file.filename());
        const std::vector<double> samples = decode(file);
        ASSERT_FALSE(samples.empty());
        EXPECT_THAT(peakOf(samples), testing::AllOf(testing::Gt(0.04), testing::Lt(0.95)));
        EXPECT_NEAR(std::reduce(samples.begin(), samples.end()) / static_cast<double>(samples.size()), 0, 0.01);
    }
}

TEST_F(BakedSounds, MusicLoopsOnTheBeatWithoutAGap) {
    constexpr double kBeats = 160, kTempo = 135;
    constexpr size_t kHundredthOfASecond = kRate / 100;
    const std::vector<double> samples = decode(folder / "main_ui_bgm.mp3");
    // 160 beats at 135 a minute last 71.11 s, which is 3136000 samples.
    ASSERT_NEAR(samples.size(), kBeats * 60 / kTempo * kRate, 1) << "the encoder's padding must be dropped";
    EXPECT_GT(peakOf(std::span(samples).first(kHundredthOfASecond)), 0.002);
    EXPECT_GT(peakOf(std::span(samples).last(kHundredthOfASecond)), 0.002);
}

} // namespace
