// From the manifests under art/sounds/ to music, effects and voices.
#pragma once

#include "art/baker/oven.h"

namespace baker {

std::vector<Job> soundJobs(const fs::path& artRoot, const fs::path& soundFont);

/// Prints, for baked sounds, the figures that the bake checks.
void printSoundFigures(const std::vector<fs::path>& files);

} // namespace baker
