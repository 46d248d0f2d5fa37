// The run's draws: the pet's chance bonuses and the last-chance slot's prize.
#pragma once

namespace jolvak {

/// Odds that improve once 50 tries in a row have failed, up to certainty at the 99th.
class ChanceCounter {
public:
    explicit ChanceCounter(int tries = 0) : count(tries) {}

    void countTry() { ++count; }
    /// A success starts the count again.
    bool draw(float probability);

private:
    int count = 0;
};

/// In the order of the reel's icons.
enum class SlotPrize { RedMode = 0, BlueMode = 1, GreenMode = 2, Life20 = 3, Life10 = 4, Life5 = 5 };

/// `roll` is 0 to 99.
SlotPrize slotPrizeFor(int roll);
SlotPrize getLastChanceItem();

/// A whole number from 0 up to, but without, `limit`.
int randomBelow(int limit);

} // namespace jolvak
