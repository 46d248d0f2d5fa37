// Drawing a prize from a table of chances.
#pragma once

#include "engine/base/clock.h"

#include <cstdlib>
#include <iterator>

namespace jolvak {

template <class Prize>
struct Chance {
    int weight = 0;
    Prize prize{};
};

/// The rows take the rolls from 0 upwards in their order, each as many as its weight.
template <class Table>
auto prizeFor(const Table& chances, int roll) {
    for (const auto& chance : chances) {
        if (roll < chance.weight)
            return chance.prize;
        roll -= chance.weight;
    }
    return std::rbegin(chances)->prize;
}

/// The generator is seeded with the current second first.
inline int rollBelow(int limit) {
    srand48(engine::clock::now());
    return static_cast<int>(lrand48() % limit);
}

/// A roll below the sum of the weights.
template <class Table>
int rollFor(const Table& chances) {
    int total = 0;
    for (const auto& chance : chances)
        total += chance.weight;
    return rollBelow(total);
}

} // namespace jolvak
