/*
 * Gives the system time unless a fixed time has been set. One atomic value holds that choice, with
 * INT64_MIN reserved to mean the system clock.
 */
#include "engine/base/clock.h"

#include <atomic>
#include <chrono>

namespace engine::clock {
namespace {

constexpr std::int64_t kFollowSystem = INT64_MIN;
std::atomic<std::int64_t> fixedMillis = kFollowSystem;

} // namespace

std::int64_t nowMillis() {
    // Read once, so another thread cannot change it between test and return.
    if (const std::int64_t fixed = fixedMillis; fixed != kFollowSystem)
        return fixed;
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

std::time_t now() {
    return nowMillis() / 1000;
}

void set(std::optional<std::int64_t> millis) {
    fixedMillis = millis.value_or(kFollowSystem);
}

} // namespace engine::clock
