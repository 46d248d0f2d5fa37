/*
 * Creates a player's record with its starting items and changes the counts in it, where an absent
 * code reads as 0.
 */
#include "server/game/account.h"

#include "server/game/cipher.h"

#include <limits>

namespace server {

Account Account::open(std::string name, std::time_t now) {
    return {
        .userId = randomToken(),
        .accountKey = randomToken(),
        .name = std::move(name),
        .items = {{item::Coins, 500}, {item::Gold, 10}, {item::SingleCharms, 4}, {item::FirstHero, 1}},
        .posts = {{1, gold(10)}},
        .nextCharmTime = now + kCharmSeconds,
    };
}

int Account::count(int code) const {
    const auto found = items.find(code);
    return found == items.end() ? 0 : found->second;
}

bool Account::add(Amount amount) {
    // A negative amount takes away, and is refused if the count would fall below 0; the map is
    // written after the check, so a refusal leaves it untouched.
    const std::int64_t sum = std::int64_t{count(amount.item)} + amount.count;
    if (sum > std::numeric_limits<int>::max() || sum < 0)
        return false;
    items[amount.item] = static_cast<int>(sum);
    return true;
}

void Account::regenerateCharms(std::time_t now) {
    int& charms = items[item::SingleCharms];
    // After a wait of two and a half periods this adds two charms, if there is room, and half a
    // period stays credited.
    for (; charms < kFullCharms && nextCharmTime <= now; nextCharmTime += kCharmSeconds)
        ++charms;
    // A clock that was put back must not make the wait longer either.
    if (charms >= kFullCharms || nextCharmTime > now + kCharmSeconds)
        nextCharmTime = now + kCharmSeconds;
}

} // namespace server
