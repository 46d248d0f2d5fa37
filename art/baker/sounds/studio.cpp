/*
 * Makes, shapes, encodes and decodes sound by running abc2midi, fluidsynth, sox and lame in one
 * scratch folder that lives as long as the object. Samples go in as in.raw and come back as
 * out.raw, both headerless 32-bit floats. Each command goes through run, which throws unless it
 * succeeded, so takeOutput reads only after a finished command. The file names are fixed and even
 * const methods overwrite them, so one object must not serve two threads at once.
 */
#include "art/baker/sounds/studio.h"

#include "art/baker/sounds/voice.h"

#include <glib.h>

#include <cstring>

namespace baker {
namespace {

using Text = std::unique_ptr<char, decltype(&g_free)>;

/// -R makes noise and dither the same in every bake.
const std::string kSox = "sox -R -V1";
// Goes right before the name of the raw file it describes, since sox cannot learn rate or channels
// from a file without a header.
const std::string kRaw = fmt::format("-t f32 -r {} -c {}", kSampleRate, kChannels);

} // namespace

Studio::Studio() {
    const Text name(g_dir_make_tmp("jolvak-sound-XXXXXX", nullptr), g_free);
    if (!name)
        fail("cannot make a scratch folder");
    folder = name.get();
}

Studio::~Studio() {
    // The error code keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    fs::remove_all(folder, ignored);
}

Samples Studio::perform(const std::string& tune, const fs::path& soundFont) const {
    writeFile(folder / "tune.abc", tune);
    // It reports a bar of the wrong length only in words, and such a bar would put the voices out of step.
    if (const std::string report = run("abc2midi tune.abc -o tune.mid");
        report.find("Error") != std::string::npos || report.find("Warning") != std::string::npos)
        fail("{}", report);
    // A second tune would otherwise fail on the link left by the first. The target is made
    // absolute because a relative one would be resolved from the scratch folder.
    fs::remove(folder / "font.sf2");
    fs::create_symlink(fs::absolute(soundFont), folder / "font.sf2");
    run(fmt::format("fluidsynth -niq -g 0.4 -r {} -o synth.dynamic-sample-loading=1 -o synth.lock-memory=0 "
                    "-o synth.reverb.room-size=0.5 -T raw -O float -F out.raw font.sf2 tune.mid",
                    kSampleRate));
    return takeOutput();
}

Samples Studio::synthesise(const std::string& recipe) const {
    // The tone is made in one channel, and the two channels asked of the output make sox copy it
    // to both sides.
    run(fmt::format("{} -r {} -c 1 -n {} out.raw synth {}", kSox, kSampleRate, kRaw, recipe));
    return takeOutput();
}

Samples Studio::applyEffects(const Samples& sound, const std::string& effects) const {
    putInput(sound);
    run(fmt::format("{0} {1} in.raw {1} out.raw {2}", kSox, kRaw, effects));
    return takeOutput();
}

void Studio::encode(const Samples& sound, const fs::path& file) const {
    putInput(sound);
    run(fmt::format("{} {} in.raw -b 16 out.wav", kSox, kRaw));
    // The header that lame writes tells the decoder how much padding to drop, which keeps loops free of gaps.
    if (file.extension() == ".mp3")
        run("lame --quiet -V 3 out.wav out.mp3");
    else if (file.extension() != ".wav")
        fail("a sound is an .mp3 or a .wav");
    // This throws if the target exists, so the caller must clear away an old file first.
    fs::copy_file(folder / ("out" + file.extension().string()), file);
}

Samples Studio::decode(const fs::path& file) const {
    // Commands run inside the scratch folder, where a path relative to the baker's own folder
    // would not be found.
    fs::path wave = fs::absolute(file);
    if (file.extension() == ".mp3") {
        // Quoting keeps a path with spaces as one argument when run splits the command.
        run(fmt::format("lame --quiet --decode {} decoded.wav", Text(g_shell_quote(wave.c_str()), g_free).get()));
        wave = folder / "decoded.wav";
    }
    run(fmt::format("{} {} {} out.raw", kSox, Text(g_shell_quote(wave.c_str()), g_free).get(), kRaw));
    return takeOutput();
}

std::string Studio::run(const std::string& command) const {
    char** arguments = nullptr;
    // Only quoting is handled as in a shell: no shell runs, so pipes, redirections and wildcards
    // have no effect.
    if (!g_shell_parse_argv(command.c_str(), nullptr, &arguments, nullptr))
        fail("cannot parse: {}", command);
    char* out = nullptr;
    char* err = nullptr;
    int status = 0;
    const bool started = g_spawn_sync(folder.c_str(), arguments, nullptr, G_SPAWN_SEARCH_PATH, nullptr, nullptr, &out,
                                      &err, &status, nullptr);
    g_strfreev(arguments);
    if (!started)
        fail("cannot start: {}", command);
    std::string report = std::string(Text(out, g_free).get()) + Text(err, g_free).get();
    // This is the raw wait status, so death by a signal counts as failure too.
    if (status != 0)
        fail("{}\n{}", command, report);
    return report;
}

void Studio::putInput(const Samples& sound) const {
    writeFile(folder / "in.raw", {reinterpret_cast<const char*>(sound.data()), sound.size() * sizeof(float)});
}

Samples Studio::takeOutput() const {
    const std::string bytes = readFile(folder / "out.raw");
    // The length comes from the file, as an effect may lengthen or shorten the sound. A trailing
    // part of a float is dropped: 10 bytes give 2 samples.
    Samples sound(bytes.size() / sizeof(float));
    std::memcpy(sound.data(), bytes.data(), sound.size() * sizeof(float));
    return sound;
}

} // namespace baker
