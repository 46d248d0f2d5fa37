// Chance for the soak tests: the same throws from the same seed with any standard library.
#pragma once

#include <random>

namespace rig {

class Dice {
public:
    explicit Dice(unsigned seed) : generator(seed) {}

    int below(int limit) { return static_cast<int>(generator() % static_cast<unsigned>(limit)); }
    int between(int low, int high) { return low + below(high - low + 1); }
    bool chance(int percent) { return below(100) < percent; }
    template <class T>
    T oneOf(std::initializer_list<T> choices) {
        return choices.begin()[below(static_cast<int>(choices.size()))];
    }
    /// Dice whose throws do not depend on how often these are thrown from now on.
    Dice another() { return Dice(static_cast<unsigned>(generator())); }

private:
    std::mt19937 generator;
};

} // namespace rig
