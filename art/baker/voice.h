// The characters' wordless cries: a buzzing source shaped by the resonances of vowels.
#pragma once

#include <json/value.h>

#include <vector>

namespace baker {

constexpr int kSampleRate = 44100;

/// Mono samples for an entry's "say", "melody", "seconds", "pitch", "throat" and "vibrato".
std::vector<float> speak(const Json::Value& keys);

} // namespace baker
