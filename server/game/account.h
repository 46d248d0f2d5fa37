// All that the server knows of one player.
#pragma once

#include "server/game/catalogue.h"

#include <cstdint>
#include <ctime>
#include <map>
#include <string>

namespace server {

struct Account {
    /// With the starting balances, the first hero and the welcome gift.
    static Account open(std::string name, std::time_t now);

    int count(int code) const;
    /// False, and nothing changes, when the count would pass the largest number that the game can read.
    [[nodiscard]] bool add(Amount amount);

    /// Adds the charms that have fallen due. While there are enough, the wait for the next does not begin.
    void regenerateCharms(std::time_t now);

    std::int64_t id = 0; ///< 0 until it is stored
    std::string userId;  ///< with `accountKey`, what a request must show: never sent to another player
    std::string accountKey;
    std::string name;

    /// Balances, counts and levels by item code; 1 for an achievement whose reward was taken.
    std::map<int, int> items;
    /// The gifts not yet received, by their number.
    std::map<int, Amount> posts;
    std::time_t nextCharmTime = 0;

    int results = 0;
    /// A run was started and no result has come for it yet.
    bool runOpen = false;
    /// The result that closed the last run, by which one that is sent again is known.
    std::string lastResult;

    // What the ranking shows.
    int bestScore = 0;
    int picture = 1;
    int hero = item::FirstHero;
    int pet = 0;
};

} // namespace server
