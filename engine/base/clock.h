// The one source of wall-clock time, and so of random seeds. Safe on any thread.
#pragma once

#include <cstdint>
#include <ctime>
#include <optional>

namespace engine::clock {

/// Since the Unix epoch.
std::int64_t nowMillis();
std::time_t now();

/// Stops the clock at a time of the caller's choosing; with no time it follows the system again.
void set(std::optional<std::int64_t> millis);

} // namespace engine::clock
