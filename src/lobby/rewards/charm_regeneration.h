// Charms grow back, one at a time, while the player holds fewer than five of a kind.
#pragma once

#include "state/items/progression.h"
#include "ui/panels/top_bar.h"

#include <ctime>

namespace jolvak {

/// By the clock. Negative when a single charm is overdue; couple charms fall due at whole periods, and never are.
float secondsToNextCharm(CharmKind kind, std::time_t now);

/// The lobby's two countdowns. They run while this node is in the scene, whichever kind the bar shows.
class CharmRegeneration : public Creatable<CharmRegeneration, Node> {
public:
    /// `onCharmAdded` is expected to call `checkAmulet`.
    bool init(TopBar& bar, std::function<void()> onCharmAdded);

    /// Sets both countdowns by the clock, and stops that of a kind that is full.
    void checkAmulet();
    void scheduleSingleAmulet(float dt);
    void scheduleCoupleAmulet(float dt);

private:
    TopBar* topBar = nullptr;
    std::function<void()> charmAdded;
    float singleRemaining = 0;
    float coupleRemaining = 0;
};

} // namespace jolvak
