// The characters' wordless cries: a source of harmonics and breath shaped by the resonances of vowels, in one of a few
// kinds of voice.
#pragma once

#include <json/value.h>

#include <vector>

namespace baker {

constexpr int kSampleRate = 44100;

/// Mono samples for an entry's "say", "kind", "melody", "seconds", "pitch", "throat" and "vibrato".
std::vector<float> speak(const Json::Value& keys);

} // namespace baker
