#include "art/baker/sounds/sound_checks.h"

#include "art/baker/sounds/voice.h"

#include <fmt/ranges.h>

#include <algorithm>
#include <cmath>

namespace baker {
namespace {

/// Leaves a decibel for what MP3 coding adds to the peaks.
constexpr double kHighestPeak = -1;
/// Below 0 the sides cancel: the sound is hollow on one speaker and seems to come from nowhere on two.
constexpr double kLeastCorrelation = 0;
constexpr double kLargestMonoDrop = 3;
/// A jump out of silence that is heard as a tick through headphones. MP3 coding of a crisp but faded start leaves
/// a few samples 10 to 20 dB below it.
constexpr double kLargestEdgeStep = -50;
/// A fade-in or fade-out of about 3 ms keeps the first and last millisecond this far below the peak.
constexpr double kLoudestEdge = -10;
constexpr double kEdgeSeconds = 0.001;

double decibels(double amplitude) {
    return 20 * std::log10(std::max(amplitude, 1e-10));
}

/// The larger jump from one frame to the next across all channels.
double stepBetween(const float* frame, const float* next) {
    double step = 0;
    for (size_t channel = 0; channel < kChannels; ++channel)
        step = std::max<double>(step, std::abs(next[channel] - frame[channel]));
    return step;
}

struct Sides {
    double left = 0, right = 0, both = 0, sum = 0;
};

Sides energiesOf(const Samples& sound) {
    Sides sides;
    for (size_t i = 0; i + 1 < sound.size(); i += kChannels) {
        const double left = sound[i], right = sound[i + 1];
        sides.left += left * left;
        sides.right += right * right;
        sides.both += left * right;
        sides.sum += (left + right) * (left + right) / 4;
    }
    return sides;
}

void addEdgeFaults(const SoundFigures& figures, std::vector<std::string>& faults) {
    if (figures.edgeStep > kLargestEdgeStep)
        faults.push_back(fmt::format("it clicks: it starts or ends with a step of {:.1f} dBFS, above {} dBFS",
                                     figures.edgeStep, kLargestEdgeStep));
    if (figures.edgeBurst > kLoudestEdge)
        faults.push_back(fmt::format("it clicks: its first or last millisecond is {:.1f} dB below the peak, "
                                     "not {} dB: fade it in and out over some milliseconds",
                                     -figures.edgeBurst, -kLoudestEdge));
}

} // namespace

double peakOf(std::span<const float> sound) {
    double peak = 0;
    for (const float sample : sound)
        peak = std::max<double>(peak, std::abs(sample));
    return peak;
}

SoundFigures measure(const Samples& sound) {
    SoundFigures figures;
    const size_t frames = sound.size() / kChannels;
    const double peak = peakOf(sound);
    // Less than a frame, one sample for each side, is no sound to measure.
    if (peak == 0 || frames == 0)
        return figures;
    figures.seconds = static_cast<double>(frames) / kSampleRate;
    figures.peak = decibels(peak);

    const Sides sides = energiesOf(sound);
    if (sides.left > 0 && sides.right > 0)
        figures.correlation = sides.both / std::sqrt(sides.left * sides.right);
    if (const double stereo = (sides.left + sides.right) / 2; stereo > 0)
        figures.monoDrop = decibels(std::sqrt(stereo / std::max(sides.sum, 1e-30)));

    constexpr float kSilence[kChannels] = {};
    const float* first = sound.data();
    const float* last = sound.data() + (frames - 1) * kChannels;
    figures.edgeStep = decibels(std::max(stepBetween(kSilence, first), stepBetween(last, kSilence)));
    const size_t edge = std::min(frames, static_cast<size_t>(std::ceil(kEdgeSeconds * kSampleRate))) * kChannels;
    const std::span<const float> samples(sound);
    figures.edgeBurst = decibels(std::max(peakOf(samples.first(edge)), peakOf(samples.last(edge))) / peak);

    figures.joinStep = decibels(stepBetween(last, first));
    double inner = 0;
    for (const float* frame = first; frame != last; frame += kChannels)
        inner = std::max(inner, stepBetween(frame, frame + kChannels));
    figures.innerStep = decibels(inner);
    return figures;
}

std::string describe(const SoundFigures& figures) {
    return fmt::format("{:6.2f} s  peak {:6.1f} dBFS  correlation {:5.2f}  mono {:5.1f} dB  edge step {:6.1f} dBFS  "
                       "edge burst {:6.1f} dB  join step {:6.1f} dBFS  inner step {:6.1f} dBFS",
                       figures.seconds, figures.peak, figures.correlation, -figures.monoDrop, figures.edgeStep,
                       figures.edgeBurst, figures.joinStep, figures.innerStep);
}

void checkSound(const SoundFigures& figures, const SoundUse& use) {
    std::vector<std::string> faults;
    if (figures.peak > kHighestPeak)
        faults.push_back(fmt::format("it peaks at {:.1f} dBFS, above {} dBFS", figures.peak, kHighestPeak));
    if (figures.correlation <= kLeastCorrelation)
        faults.push_back(fmt::format("its sides cancel (a correlation of {:.2f})", figures.correlation));
    if (figures.monoDrop > kLargestMonoDrop)
        faults.push_back(
            fmt::format("it is {:.1f} dB quieter on one speaker, more than {} dB", figures.monoDrop, kLargestMonoDrop));
    if (use.loops) {
        if (figures.joinStep > figures.innerStep)
            faults.push_back(fmt::format("it clicks at every turn: its join jumps by {:.1f} dBFS, more than the "
                                         "largest step inside it",
                                         figures.joinStep));
    } else {
        addEdgeFaults(figures, faults);
        if (figures.seconds > use.longest)
            faults.push_back(
                fmt::format("it lasts {:.2f} s, longer than the {} s its use allows", figures.seconds, use.longest));
    }
    if (!faults.empty())
        fail("{}", fmt::join(faults, "; "));
}

void checkLayerEdges(const SoundFigures& figures) {
    std::vector<std::string> faults;
    addEdgeFaults(figures, faults);
    if (!faults.empty())
        fail("{}", fmt::join(faults, "; "));
}

} // namespace baker
