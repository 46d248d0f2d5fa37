// A trap's grip on the hero, and his struggle against it.
#pragma once

namespace jolvak {

class TrapHold {
public:
    bool isHeld() const { return isMissFall; }
    /// A hold that lasts already keeps its count.
    void hold() {
        if (!isMissFall)
            recoverTapCount = 0;
        isMissFall = true;
    }
    void release() { isMissFall = false; }

    /// A tap while stunned, or a hop in place.
    void struggle() { ++recoverTapCount; }
    bool hasShakenOffStun() const { return recoverTapCount >= kStunTaps; }
    bool hasHopsLeft() const { return recoverTapCount < kHops; }
    void skipHops() { recoverTapCount = kHops; }

private:
    static constexpr int kStunTaps = 6;
    static constexpr int kHops = 3;

    int recoverTapCount = 0;
    bool isMissFall = false;
};

} // namespace jolvak
