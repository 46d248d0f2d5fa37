// Counts this thread's heap allocations.
#pragma once

#include <cstdint>

namespace bench {

std::int64_t allocationsSoFar();

} // namespace bench
