// What the game holds in memory, taken apart, so that a growth over many runs can be traced to what grows.
#pragma once

#include <sys/types.h>

#include <string_view>
#include <vector>

namespace bench {

/// In megabytes.
struct Holdings {
    double resident = 0;
    /// Of `resident`: what no file backs (malloc's arenas, the Java heap, compiled code, stacks), and the rest.
    double anonymous = 0;
    double files = 0;
    /// What malloc has handed out and not had back: the game's heap, and the JVM's where there is one.
    double heapInUse = 0;
    double glyphs = 0;
    int textures = 0;

    /// Of this process.
    static Holdings now();
    /// Of a game that has logged `Director::describeMemory()` in `note`.
    static Holdings of(pid_t game, std::string_view note);
};

/// Growth is the difference of two medians, of the ten samples after the caches have filled and of the last ten, as
/// one sample wanders from the next by what the allocator keeps or returns.
constexpr int kSettledSample = 5;
constexpr int kStretch = 10;
/// Flat: the medians differ by no more than this. A leak of a tenth of a megabyte a run, 4 MB between the stretches of
/// 50 runs, would pass unseen; one of half a megabyte would not.
constexpr double kFlatGrowth = 5;

double growth(const std::vector<double>& samples);
/// The growth of resident memory, against `kFlatGrowth`, then that of each of its parts.
void printGrowth(std::string_view figure, const std::vector<Holdings>& samples);

} // namespace bench
