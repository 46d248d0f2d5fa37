// From manifests to sheets, loose pictures and contact sheets.
#pragma once

#include "art/baker/oven.h"

namespace baker {

std::vector<Job> pictureJobs(const fs::path& artRoot);

/// Draws the frames of a sheet (or of another folder of `artRoot`) whose names match, side by side and labelled.
void writeContactSheet(const fs::path& artRoot, const std::string& sheet, const std::string& namePattern,
                       const fs::path& png);

} // namespace baker
