// The rounds of a soak test: a few under ./check, and as many as tools/soak asks for.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>

namespace rig {

/// Each round's number is its seed, so that one which fails can be played again alone.
inline auto soakRounds(int usual) {
    const char* asked = std::getenv("JOLVAK_SOAK_ROUNDS");
    return testing::Range(0, asked ? std::atoi(asked) : usual);
}

} // namespace rig
