#include "art/baker/sounds/voice.h"

#include "art/baker/support.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <random>
#include <string_view>

namespace baker {
namespace {

constexpr double kTurn = 2 * std::numbers::pi;

struct Mouth {
    char letter;
    std::array<double, 3> formants; ///< In Hz, for a grown man's throat.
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
    std::array<double, 2> inputs{};
    std::array<double, 2> outputs{};

    double filter(double input, double centre, double bandwidth) {
        const double radius = std::exp(-std::numbers::pi * bandwidth / kSampleRate);
        const double output = (1 - radius * radius) / 2 * (input - inputs[1]) +
                              2 * radius * std::cos(kTurn * centre / kSampleRate) * outputs[0] -
                              radius * radius * outputs[1];
        inputs = {input, inputs[0]};
        outputs = {output, outputs[0]};
        return output;
    }
};

/// How a kind of voice differs from plain speech. Syllables are the runs of letters between spaces.
struct Character {
    std::string_view kind;
    double tilt;      ///< Harmonic n of the source is 1/n^tilt as loud: 1 buzzes, 2 and more whistle.
    double bump;      ///< Semitones that each syllable's pitch rises by in its middle and falls back from.
    double slope;     ///< Semitones that each syllable's pitch moves by from its start to its end.
    double roughness; ///< Depth of a fast flutter in loudness, which makes a growl of a low voice.
    double breath;    ///< Breath under every voiced letter, shaped by the mouth as the tone is.
};

constexpr Character kCharacters[] = {
    {"speech", 1.2, 0, 0, 0, 0},      {"squeak", 2.2, 4, 0, 0, 0.02},  {"chirp", 2.6, 0, 9, 0, 0.01},
    {"growl", 1.4, 0, -2, 0.5, 0.08}, {"giggle", 1.7, 2, -5, 0, 0.06},
};

const Character& characterOf(const std::string& kind) {
    const Character* character = std::ranges::find(kCharacters, kind, &Character::kind);
    if (character == std::end(kCharacters))
        fail("no kind of voice \"{}\"", kind);
    return *character;
}

/// The harmonics of `phase` up to where nothing aliases, each `tilt` softer than the last; sines by recurrence.
double harmonics(double phase, double pitch, double tilt) {
    constexpr double kHighestHarmonic = 16000;
    const double twiceCosine = 2 * std::cos(phase);
    double previous = 0, current = std::sin(phase), sum = 0;
    for (int harmonic = 1; harmonic * pitch < kHighestHarmonic; ++harmonic) {
        sum += current * std::pow(harmonic, -tilt);
        const double next = twiceCosine * current - previous;
        previous = current;
        current = next;
    }
    return sum;
}

/// From 0 to 1 through the syllable that the letter at `place` belongs to; a pause holds the end of the last one, so
/// that the pitch moves on only once the mouth is quiet.
double throughSyllable(const std::string& letters, double place) {
    const size_t at = std::min(static_cast<size_t>(place), letters.size() - 1);
    if (letters[at] == ' ')
        return 1;
    const size_t first = letters.find_last_of(' ', at) == std::string::npos ? 0 : letters.find_last_of(' ', at) + 1;
    const size_t end = std::min(letters.find(' ', at), letters.size());
    return end > first ? std::clamp((place - static_cast<double>(first)) / static_cast<double>(end - first), 0.0, 1.0)
                       : 0;
}

/// In semitones, `progress` of the way along evenly spaced points.
double melodyAt(const Json::Value& melody, double progress) {
    if (melody.size() < 2)
        return melody[0].asDouble();
    const double place = progress * (melody.size() - 1);
    const auto point = static_cast<Json::ArrayIndex>(place);
    return std::lerp(melody[point].asDouble(), melody[point + 1].asDouble(), place - point);
}

} // namespace

std::vector<float> speak(const Json::Value& keys) {
    constexpr double kGlide = 1 / (0.018 * kSampleRate); // The mouth takes about 18 ms to follow.
    constexpr double kClose = 1 / (0.006 * kSampleRate); // and closes faster, so that syllables stand apart.
    constexpr double kVibratoRate = 7, kFlutterRate = 38, kAttack = 0.008, kRelease = 0.05;
    constexpr std::array kWeights{1.0, -0.9, 0.5, 0.25};
    constexpr std::array kBandwidths{170.0, 200.0, 280.0, 500.0};
    constexpr double kPresence = 3600; // Hz, a fourth resonance that keeps a small voice bright.

    const std::string letters = keys["say"].asString();
    const Character& character = characterOf(keys.get("kind", "speech").asString());
    const double seconds = keys.get("seconds", 0.3).asDouble();
    const double basePitch = keys.get("pitch", 300).asDouble();
    const double throat = keys.get("throat", 1).asDouble();
    const double vibrato = keys["vibrato"].asDouble();

    std::vector<float> samples(static_cast<size_t>(seconds * kSampleRate));
    std::array<Resonator, 4> resonators;
    std::minstd_rand noise;
    Mouth mouth = mouthFor(letters[0]);
    std::array<double, 4> formants{mouth.formants[0], mouth.formants[1], mouth.formants[2], kPresence};
    double phase = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        const double time = static_cast<double>(i) / kSampleRate;
        const double place = static_cast<double>(i * letters.size()) / static_cast<double>(samples.size());
        const Mouth& target = mouthFor(letters[static_cast<size_t>(place)]);
        const double glide = target.letter == ' ' ? kClose : kGlide;
        mouth.tone = std::lerp(mouth.tone, target.tone, glide);
        mouth.breath = std::lerp(mouth.breath, target.breath, glide);

        const double syllable = throughSyllable(letters, place);
        const double semitones = melodyAt(keys["melody"], time / seconds) +
                                 vibrato * std::sin(kTurn * kVibratoRate * time) +
                                 character.bump * std::sin(std::numbers::pi * syllable) + character.slope * syllable;
        const double pitch = basePitch * std::exp2(semitones / 12);
        phase = std::fmod(phase + kTurn * pitch / kSampleRate, kTurn);
        const double flutter = 1 - character.roughness * (0.5 + 0.5 * std::sin(kTurn * kFlutterRate * time));
        const double source =
            flutter * mouth.tone * harmonics(phase, pitch, character.tilt) +
            (mouth.breath + character.breath * mouth.tone) * std::uniform_real_distribution(-1.0, 1.0)(noise);

        double sample = 0.08 * mouth.tone * std::sin(phase); // Some body under the resonances.
        for (size_t k = 0; k < resonators.size(); ++k) {
            if (k < target.formants.size())
                formants[k] = std::lerp(formants[k], target.formants[k], kGlide);
            sample += kWeights[k] * resonators[k].filter(source, formants[k] * throat, kBandwidths[k] * throat);
        }
        samples[i] = static_cast<float>(0.2 * sample * std::min({1.0, time / kAttack, (seconds - time) / kRelease}));
    }
    return samples;
}

} // namespace baker
