// What a player hears as a fault in a sound, measured on its samples, so that the bake refuses such a sound.
#pragma once

#include "art/baker/sounds/studio.h"

#include <span>

namespace baker {

struct SoundFigures {
    double seconds = 0;
    double peak = 0;        ///< In dBFS.
    double correlation = 1; ///< Of left and right, from -1 to 1.
    double monoDrop = 0;    ///< In dB: how much quieter the sound is with both sides mixed into one speaker.
    /// In dBFS: the jump out of silence into the first sample or back from the last one.
    double edgeStep = 0;
    /// In dB below the peak: the loudest sample of the first and the last millisecond. Anything near the peak there
    /// is a click, heard across the whole spectrum.
    double edgeBurst = 0;
    /// In dBFS: the jump from the last sample to the first, which a loop makes at every turn.
    double joinStep = 0;
    /// In dBFS: the largest step between neighbouring samples inside the sound.
    double innerStep = 0;
};

/// What the game does with a sound, which decides what it must be.
struct SoundUse {
    bool loops = false;
    double longest = 0; ///< In seconds, by how often it plays; a loop's length is its score's.
};

SoundFigures measure(const Samples& sound);

/// The largest sample, from 0 to 1 and above.
double peakOf(std::span<const float> sound);

/// One line, for the baker's "measure".
std::string describe(const SoundFigures& figures);

/// Fails, naming every fault found.
void checkSound(const SoundFigures& figures, const SoundUse& use);

/// Fails when a layer that a recipe shapes by hand does not start and end in silence of its own. A layer may start
/// in the middle of the mix, where its click is no edge of the whole.
void checkLayerEdges(const SoundFigures& figures);

} // namespace baker
