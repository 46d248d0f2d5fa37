/*
 * Runs the two countdowns that give the player a charm once they fall below zero. `checkAmulet`
 * sets both by the clock, the two steps count them down by frame time, and a step that has added a
 * charm relies on the callback to call `checkAmulet` for a new start.
 */
#include "lobby/rewards/charm_regeneration.h"

#include "engine/base/clock.h"
#include "engine/platform/settings.h"
#include "state/dao.h"
#include "state/network/brisk.h"
#include "state/setting_keys.h"
#include "store/item_changes.h"

namespace jolvak {

float secondsToNextCharm(CharmKind kind, std::time_t now) {
    if (kind == CharmKind::Single)
        return static_cast<float>(engine::settings().getInteger(setting::kAmulCount) - now);
    // Counts in whole periods from the last regeneration: a full period on the boundary, then down
    // to 1, and never 0.
    return static_cast<float>(kCoupleCharmPeriod - (now - DAO::getCoupleLastRegenTime()) % kCoupleCharmPeriod);
}

bool CharmRegeneration::init(TopBar& bar, std::function<void()> onCharmAdded) {
    topBar = &bar;
    charmAdded = std::move(onCharmAdded);
    return true;
}

void CharmRegeneration::checkAmulet() {
    const auto restart = [this](CharmKind kind, float& remaining, auto step) {
        if (inventory().count(charmCode(kind)) >= kFullCharms)
            return unschedule(step);
        remaining = secondsToNextCharm(kind, engine::clock::now());
        topBar->setCountdown(kind, remaining);
        schedule(step);
    };
    restart(CharmKind::Single, singleRemaining, &CharmRegeneration::scheduleSingleAmulet);
    restart(CharmKind::Couple, coupleRemaining, &CharmRegeneration::scheduleCoupleAmulet);
}

void CharmRegeneration::scheduleSingleAmulet(float dt) {
    singleRemaining -= dt;
    topBar->setCountdown(CharmKind::Single, singleRemaining);
    if (singleRemaining >= 0)
        return;
    const int period = Brisk::_Get_AmulDefaultTime();
    setting::saveInteger(setting::kSingleRegenCount, period);
    // The new due time must be stored before `charmAdded`, or `checkAmulet` would read the old one
    // and the next step would add another charm.
    setting::saveInteger(setting::kAmulCount, static_cast<int>(engine::clock::now() + period));
    addItemCount(item::SingleCharms, 1);
    charmAdded();
}

void CharmRegeneration::scheduleCoupleAmulet(float dt) {
    coupleRemaining -= dt;
    topBar->setCountdown(CharmKind::Couple, coupleRemaining);
    if (coupleRemaining >= 0)
        return;
    // The remainder in `secondsToNextCharm` finds the next due time by itself, so none is stored.
    setting::saveInteger(setting::kCoupleRegenCount, kCoupleCharmPeriod);
    addItemCount(item::CoupleCharms, 1);
    charmAdded();
}

} // namespace jolvak
