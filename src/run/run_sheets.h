// The sprite sheets that a run needs in the frame cache.
#pragma once

#include <string>
#include <vector>

namespace jolvak {

struct Lineup;

std::vector<std::string> sheetsOf(const Lineup& lineup);

} // namespace jolvak
