// What a finished run leaves in the player's rows.
#pragma once

namespace jolvak {

struct RunCounters;

/// Adds the run to the lifetime counters and records, and marks what that unlocks or achieves.
void recordRun(const RunCounters& run, int floor);

} // namespace jolvak
