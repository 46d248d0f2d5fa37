/*
 * Turns a string of letters into mono samples. For each sample, the letter due at that time pulls
 * a gliding mouth towards its own shape, melody and vibrato set the pitch, and harmonics mixed
 * with noise pass through three resonators side by side. Mouth, phase and filters carry over from
 * sample to sample, so these must be made in order. The noise starts from a fixed default seed, so
 * the same keys give the same cry.
 */
#include "art/baker/voice.h"

#include "art/baker/support.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <random>

namespace baker {
namespace {

constexpr double kTurn = 2 * std::numbers::pi;

// Serves both as a row of the table and as the current mouth, which glides between rows.
struct Mouth {
    char letter;
    std::array<double, 3> formants; ///< In Hz, for a grown man's throat.
    // Tone weighs the harmonics and breath the noise: 'h' is breath alone, and a space has
    // neither, so the voice fades out.
    double tone;
    double breath;
};

constexpr Mouth kMouths[] = {
    {'a', {760, 1200, 2550}, 1, 0.04},   {'e', {500, 1850, 2550}, 0.9, 0.04}, {'i', {310, 2250, 3000}, 0.7, 0.03},
    {'o', {490, 860, 2450}, 0.9, 0.03},  {'u', {330, 780, 2300}, 0.7, 0.02},  {'y', {270, 2300, 3050}, 0.4, 0.03},
    {'w', {290, 640, 2200}, 0.35, 0.02}, {'m', {250, 1100, 2200}, 0.25, 0},   {'h', {620, 1400, 2550}, 0, 0.5},
    {' ', {450, 1300, 2500}, 0, 0},
};

const Mouth& mouthFor(char letter) {
    const Mouth* mouth = std::ranges::find(kMouths, letter, &Mouth::letter);
    if (mouth == std::end(kMouths))
        fail("a voice cannot say '{}'", letter);
    return *mouth;
}

/// A two-pole band-pass filter whose centre may glide.
struct Resonator {
    // The last two values, newest first.
    std::array<double, 2> inputs{};
    std::array<double, 2> outputs{};

    double filter(double input, double centre, double bandwidth) {
        // Below 1 for any positive bandwidth, which makes the ringing die away; 170 Hz gives about
        // 0.988.
        const double radius = std::exp(-std::numbers::pi * bandwidth / kSampleRate);
        // The first factor keeps the gain at the centre near 1 whatever the bandwidth, so the
        // weights in speak alone set the balance.
        const double output = (1 - radius * radius) / 2 * (input - inputs[1]) +
                              2 * radius * std::cos(kTurn * centre / kSampleRate) * outputs[0] -
                              radius * radius * outputs[1];
        inputs = {input, inputs[0]};
        outputs = {output, outputs[0]};
        return output;
    }
};

/// A sawtooth from its harmonics, so that nothing aliases.
double buzz(double phase, double pitch) {
    constexpr double kHighestHarmonic = 6000;
    double sum = 0;
    // At 300 Hz this adds harmonics 1 to 19, as the 20th lies on the limit.
    for (int harmonic = 1; harmonic * pitch < kHighestHarmonic; ++harmonic)
        sum += std::sin(harmonic * phase) / harmonic;
    return sum;
}

/// In semitones, `progress` of the way along evenly spaced points.
double melodyAt(const Json::Value& melody, double progress) {
    // A missing melody reads as 0 semitones and leaves the pitch at its base.
    if (melody.size() < 2)
        return melody[0].asDouble();
    // Of three points, a progress of 0.25 gives place 0.5, halfway between the first two. Progress
    // must stay below 1, or the next point would lie past the end.
    const double place = progress * (melody.size() - 1);
    const auto point = static_cast<Json::ArrayIndex>(place);
    return std::lerp(melody[point].asDouble(), melody[point + 1].asDouble(), place - point);
}

} // namespace

std::vector<float> speak(const Json::Value& keys) {
    // Each sample closes about 1/794 of the remaining gap, so 18 ms cover some 63 percent of it.
    constexpr double kGlide = 1 / (0.018 * kSampleRate); // The mouth takes about 18 ms to follow.
    constexpr double kVibratoRate = 7, kAttack = 0.008, kRelease = 0.05;
    // The second weight is negative because neighbouring resonances added with the same sign would
    // cancel between their centres.
    constexpr std::array kWeights{1.0, -0.9, 0.5};
    constexpr std::array kBandwidths{170.0, 200.0, 280.0};

    const std::string letters = keys["say"].asString();
    const double seconds = keys.get("seconds", 0.3).asDouble();
    const double basePitch = keys.get("pitch", 300).asDouble();
    const double throat = keys.get("throat", 1).asDouble();
    const double vibrato = keys["vibrato"].asDouble();

    std::vector<float> samples(static_cast<size_t>(seconds * kSampleRate));
    std::array<Resonator, 3> resonators;
    std::minstd_rand noise;
    // An empty text fails here, since its terminating zero has no row in the table.
    Mouth mouth = mouthFor(letters[0]);
    double phase = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        const double time = static_cast<double>(i) / kSampleRate;
        // Letters share the time equally: of two letters over 13230 samples, the second starts at
        // sample 6615. Multiplying before dividing keeps the index in range.
        const Mouth& target = mouthFor(letters[i * letters.size() / samples.size()]);
        mouth.tone = std::lerp(mouth.tone, target.tone, kGlide);
        mouth.breath = std::lerp(mouth.breath, target.breath, kGlide);

        const double semitones =
            melodyAt(keys["melody"], time / seconds) + vibrato * std::sin(kTurn * kVibratoRate * time);
        const double pitch = basePitch * std::exp2(semitones / 12);
        // Summing steps, rather than multiplying pitch by time, keeps the wave free of jumps while
        // the pitch moves.
        phase += kTurn * pitch / kSampleRate;
        const double source =
            mouth.tone * buzz(phase, pitch) + mouth.breath * std::uniform_real_distribution(-1.0, 1.0)(noise);

        double sample = 0.08 * mouth.tone * std::sin(phase); // Some body under the resonances.
        for (size_t k = 0; k < resonators.size(); ++k) {
            mouth.formants[k] = std::lerp(mouth.formants[k], target.formants[k], kGlide);
            // Throat scales centre and width alike: 1.5 moves the first resonance of 'a' from 760
            // to 1140 Hz.
            sample += kWeights[k] * resonators[k].filter(source, mouth.formants[k] * throat, kBandwidths[k] * throat);
        }
        // Fades in over 8 ms and out over 50 ms, so the cry starts at zero and ends close to it.
        // One shorter than 58 ms never reaches full level.
        samples[i] = static_cast<float>(0.2 * sample * std::min({1.0, time / kAttack, (seconds - time) / kRelease}));
    }
    return samples;
}

} // namespace baker
