// Runs the jobs whose ingredients changed since the last bake, and removes what no job makes any more.
#pragma once

#include "art/baker/support.h"

namespace baker {

struct Job {
    std::vector<std::string> outputs; ///< Relative to the resource folder.
    std::string ingredients;          ///< Everything that decides the outputs.
    std::function<void(const std::vector<fs::path>& outputs)> make;
};

/// Returns how many jobs had to run.
size_t bake(const std::vector<Job>& jobs, const fs::path& resourceFolder);

} // namespace baker
