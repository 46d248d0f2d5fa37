#include "art/baker/sounds/sounds.h"

#include "art/baker/entries.h"
#include "art/baker/sounds/sound_checks.h"
#include "art/baker/sounds/studio.h"
#include "art/baker/sounds/voice.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <regex>

namespace baker {
namespace {

constexpr double kDefaultLevel = -17;
/// Leaves room for what MP3 coding adds to the peaks.
constexpr double kHighestPeak = -2;
/// An ending quieter than this, relative to the peak, is dropped.
constexpr double kSilence = -54;

/// The keys of a sound's layers; the first also has those of the whole sound. A score is inlined as "tune".
using Recipe = std::vector<Json::Value>;

double amplitude(double decibels) {
    return std::pow(10, decibels / 20);
}

size_t samplesIn(double seconds) {
    return std::lround(seconds * kSampleRate) * kChannels;
}

/// The RMS of the loudest tenth of a second: near enough to how loud a click or a tune seems.
double loudnessOf(const Samples& sound) {
    const size_t window = samplesIn(0.1);
    double energy = 0, most = 0;
    for (size_t i = 0; i < sound.size(); ++i) {
        energy += std::pow(sound[i], 2) - (i >= window ? std::pow(sound[i - window], 2) : 0);
        most = std::max(most, energy);
    }
    return std::sqrt(most / static_cast<double>(window));
}

void setLevel(Samples& sound, double level) {
    const double peak = peakOf(sound);
    if (peak == 0)
        fail("it is silent");
    const auto gain =
        static_cast<float>(std::min(amplitude(level) / loudnessOf(sound), amplitude(kHighestPeak) / peak));
    for (float& sample : sound)
        sample *= gain;
}

/// Cuts off the quiet ringing at the end, and fades out over the cut so that the sound still ends in silence.
void trimSilence(Samples& sound) {
    constexpr double kFadeSeconds = 0.02;
    const double floor = peakOf(sound) * amplitude(kSilence);
    while (!sound.empty() && std::abs(sound.back()) < floor)
        sound.pop_back();
    sound.resize((sound.size() + kChannels - 1) / kChannels * kChannels);
    const size_t fade = std::min(sound.size(), samplesIn(kFadeSeconds));
    for (size_t i = 0; i < fade; ++i) {
        const double fromEnd = static_cast<double>(i / kChannels) / static_cast<double>(fade / kChannels);
        sound[sound.size() - 1 - i] *= static_cast<float>((1 - std::cos(std::numbers::pi * fromEnd)) / 2);
    }
}

/// What rings on after the last beat sounds under the first ones, as it would if the band played on.
void closeLoop(Samples& sound, const std::string& tune, double beats) {
    constexpr double kLongestRinging = 4, kLongestRest = 0.5;
    std::smatch tempo;
    if (!std::regex_search(tune, tempo, std::regex(R"(\nQ:1/4=(\d+))")))
        fail("a loop needs a score with a tempo such as Q:1/4=120");
    const double seconds = beats * 60 / std::stod(tempo[1]);
    if (sound.size() > samplesIn(seconds + kLongestRinging) ||
        sound.size() + samplesIn(kLongestRest) < samplesIn(seconds))
        fail("the score is not {} beats long", beats);
    const size_t length = samplesIn(seconds);
    for (size_t i = length; i < sound.size(); ++i)
        sound[i % length] += sound[i];
    sound.resize(length);
}

Samples record(const Json::Value& layer, const Studio& studio, const fs::path& soundFont) {
    if (layer.isMember("tune"))
        return studio.perform(layer["tune"].asString(), soundFont);
    if (layer.isMember("synth"))
        return studio.synthesise(layer["synth"].asString());
    Samples stereo;
    for (const float sample : speak(layer))
        stereo.insert(stereo.end(), kChannels, sample);
    return stereo;
}

void makeSound(const Recipe& recipe, const fs::path& soundFont, const fs::path& file) {
    // Every layer starts out equally loud, and far enough from clipping for its effects.
    constexpr double kLayerLevel = -26;
    const Studio studio;
    Samples mix;
    for (size_t index = 0; index < recipe.size(); ++index) {
        const Json::Value& layer = recipe[index];
        Samples sound = record(layer, studio, soundFont);
        setLevel(sound, kLayerLevel);
        if (layer.isMember("effects"))
            sound = studio.applyEffects(sound, layer["effects"].asString());
        setLevel(sound, kLayerLevel + layer["gain"].asDouble());
        // An instrument's attack is its own; a synthesised tone or a cry starts as its recipe fades it in.
        if (!layer.isMember("tune"))
            within(fmt::format("layer {}", index + 1), [&] { checkLayerEdges(measure(sound)); });
        const size_t start = samplesIn(layer["at"].asDouble());
        mix.resize(std::max(mix.size(), start + sound.size()));
        for (size_t i = 0; i < sound.size(); ++i)
            mix[start + i] += sound[i];
    }
    const Json::Value& whole = recipe.front();
    trimSilence(mix);
    if (whole.isMember("loop"))
        closeLoop(mix, whole["tune"].asString(), whole["loop"].asDouble());
    setLevel(mix, whole.get("level", kDefaultLevel).asDouble());
    studio.encode(mix, file);
    // What the game plays is the coded file, and MP3 coding smears a sudden start into the silence before it.
    checkSound(measure(studio.decode(file)), {.loops = whole.isMember("loop"), .longest = whole["lasts"].asDouble()});
}

std::string tuneOfNotes(const Json::Value& keys) {
    const Json::Value& instrument = keys["instrument"];
    return fmt::format("X:1\nT:\nM:none\nL:1/16\nQ:1/4={}\nK:C\n%%MIDI beat 105 105 105 1\n%%MIDI {}\n{}\n",
                       keys.get("tempo", 120).asInt(),
                       instrument == "drums" ? "channel 10" : "program " + instrument.asString(),
                       keys["notes"].asString());
}

void addLayers(const Entry& entry, const fs::path& manifest, const fs::path& artRoot, Recipe& recipe) {
    Json::Value keys = entry.keys;
    checkKeys(keys,
              {"name",  "level", "loop", "layers", "at",     "gain",    "effects", "score",  "notes",   "instrument",
               "tempo", "synth", "say",  "kind",   "melody", "seconds", "pitch",   "throat", "vibrato", "lasts"});
    if (keys.isMember("score"))
        keys["tune"] = readFile(locate(keys["score"].asString(), manifest, artRoot));
    else if (keys.isMember("notes"))
        keys["tune"] = tuneOfNotes(entry.keys);
    recipe.push_back(keys);
    for (const Entry& layer : expandEntries(entry.keys["layers"], "sounds", entry.scope))
        addLayers(layer, manifest, artRoot, recipe);
}

Job soundJob(const Entry& entry, const fs::path& manifest, const fs::path& artRoot, const fs::path& soundFont) {
    Recipe recipe;
    within(entry.keys["name"].asString(), [&] {
        if (!entry.keys.isMember("loop") && !entry.keys.isMember("lasts"))
            fail("\"lasts\" must say how long it may ring, by how often the game plays it");
        addLayers(entry, manifest, artRoot, recipe);
    });
    Job job{{"sound/" + entry.keys["name"].asString()}, soundFont};
    for (const Json::Value& layer : recipe)
        job.ingredients += layer.toStyledString();
    job.make = [recipe, soundFont](const auto& outputs) { makeSound(recipe, soundFont, outputs[0]); };
    return job;
}

} // namespace

std::vector<Job> soundJobs(const fs::path& artRoot, const fs::path& soundFont) {
    std::vector<Job> jobs;
    for (const fs::path& file : filesUnder(artRoot / "sounds", ".json")) {
        const Json::Value manifest = readJson(file);
        within(file.string(), [&] {
            checkKeys(manifest, {"sounds"});
            for (const Entry& entry : expandEntries(manifest["sounds"], "sounds"))
                jobs.push_back(soundJob(entry, file, artRoot, soundFont));
        });
    }
    return jobs;
}

void printSoundFigures(const std::vector<fs::path>& files) {
    const Studio studio;
    for (const fs::path& file : files)
        fmt::print("{:28} {}\n", file.filename().string(),
                   within(file.string(), [&] { return describe(measure(studio.decode(file))); }));
}

} // namespace baker
