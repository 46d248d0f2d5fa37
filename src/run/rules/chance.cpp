/*
 * Draws at random: `draw` sets a chance in whole percent against a pool of outcomes that shrinks
 * after long bad luck, and the slot turns a roll into a prize.
 */
#include "run/rules/chance.h"

#include <cstdlib>

namespace jolvak {

bool ChanceCounter::draw(float probability) {
    constexpr int kPatience = 50;
    const int failures = count % 100;
    // With 60 tries counted, a probability of 0.25 wins on 25 of 40 outcomes instead of 25 of 100.
    const int outcomes = 100 - (failures < kPatience ? 0 : failures);
    if (randomBelow(outcomes) >= static_cast<int>(probability * 100))
        return false;
    count = 0;
    return true;
}

SlotPrize slotPrizeFor(int roll) {
    // The bounds must ascend, since the first one above the roll wins. Life5 has two bands, 29
    // rolls in 100 together, and Life20 is left with roll 99.
    constexpr struct {
        int below;
        SlotPrize prize;
    } kBands[] = {{25, SlotPrize::Life5},  {50, SlotPrize::RedMode},   {75, SlotPrize::BlueMode},
                  {85, SlotPrize::Life10}, {95, SlotPrize::GreenMode}, {99, SlotPrize::Life5}};
    for (const auto& band : kBands) {
        if (roll < band.below)
            return band.prize;
    }
    return SlotPrize::Life20;
}

SlotPrize getLastChanceItem() {
    return slotPrizeFor(randomBelow(100));
}

int randomBelow(int limit) {
    return static_cast<int>(lrand48() % limit);
}

} // namespace jolvak
