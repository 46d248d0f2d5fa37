/*
 * Brings the inventory up to the server's time by changing its rows in place and gathering the
 * touched ones in a list for the caller to send. Charms grow back on each call; the streak, the
 * daily rows and the mission slots follow only while the day's check-in has not been counted.
 * Elapsed time comes from the rows' own update times, which are left as they are, so a second call
 * before they are renewed counts the same time again.
 */
#include "soap/daily_reset.h"

#include "state/dao.h"
#include "state/items/progression.h"
#include "state/setting_keys.h"
#include "state/util/date_time.h"

#include <cstdlib>

namespace jolvak {
namespace {

using Rows = List<VeltraItemDTO>;

struct Charm {
    int code = 0;
    int period = 0;               ///< in seconds
    std::string_view progressKey; ///< the setting that holds how much of the period has run
};

constexpr Charm kCharms[] = {
    {item::SingleCharms, kSingleCharmPeriod, setting::kSingleRegenCount},
    {item::CoupleCharms, kCoupleCharmPeriod, setting::kCoupleRegenCount},
};

struct MissionSlot {
    int code = 0;
    List<VeltraMissionObjDTO> Catalogues::*missions = nullptr;
    List<VeltraPointItemDTO> CatalogueViews::*rewards = nullptr;
};

constexpr MissionSlot kMissionSlots[] = {
    {4013, &Catalogues::missionHardList, &CatalogueViews::pointItem4300List},
    {4014, &Catalogues::missionNormalList, &CatalogueViews::pointItem4400List},
    {4015, &Catalogues::missionEasyList, &CatalogueViews::pointItem4500List},
};

template <class T>
const T* pickFrom(const List<T>& list) {
    // lrand48 is never negative, so the remainder is a valid index. The empty list is caught
    // first, as it would mean a division by zero.
    return list.empty() ? nullptr : list[lrand48() % std::ssize(list)].get();
}

void regenerate(const Charm& charm, const TimeConvert& now, Rows& changed) {
    VeltraItemDTO* row = inventory().find(charm.code);
    if (!row || row->nItemCount >= kFullCharms)
        return;

    const std::int64_t elapsed = std::int64_t{now.tTime} - TimeConvert::create(row->strUpdateTime)->tTime;
    const std::int64_t periods = elapsed / charm.period;
    // With a period of 600 and 1500 seconds elapsed, 2 charms are added and 300 is saved as
    // progress. An update time a whole period or more ahead of the server's gives negative
    // periods, and the charms are filled. The sum stays in 64 bits until it is capped, so a long
    // absence cannot overflow the int.
    const std::int64_t count = row->nItemCount + (periods < 0 ? kFullCharms : periods);
    const bool isFull = count >= kFullCharms;
    row->nItemCount = isFull ? kFullCharms : static_cast<int>(count);
    setting::saveInteger(charm.progressKey, isFull ? charm.period : static_cast<int>(elapsed % charm.period));
    changed.emplace_back(row);
}

void endBrokenStreak(const TimeConvert& now, Rows& changed) {
    VeltraItemDTO* streak = inventory().find(item::ContinueCheckInCount);
    // Last updated on day 100, the streak lives on through day 101 and is cleared on day 102.
    if (streak && std::int64_t{now.nDayNumber} - TimeConvert::create(streak->strUpdateTime)->nDayNumber != 1) {
        streak->nItemCount = 0;
        changed.emplace_back(streak);
    }
}

void clearDailyRows(Rows& changed) {
    for (VeltraItemDTO* row : inventory().rows()) {
        switch (row->nItemType) {
        case item_type::MissionComplete:
        case item_type::DailyCounter: row->nItemAttr = 0; [[fallthrough]];
        case item_type::FriendshipEarning: // its attribute is the daily limit
            row->nItemCount = 0;
            changed.emplace_back(row);
            break;
        default: break;
        }
    }
}

void drawMission(const MissionSlot& slot, Rows& changed) {
    VeltraItemDTO* row = inventory().find(slot.code);
    if (!row)
        return;
    // The slot keeps the mission's code in its attribute and the reward's product number in its
    // count, so this count is no quantity. If a catalogue is empty, the old value stays.
    if (const VeltraMissionObjDTO* mission = pickFrom(catalogues().*slot.missions))
        row->nItemAttr = mission->code();
    if (const VeltraPointItemDTO* reward = pickFrom(catalogues().views.*slot.rewards))
        row->nItemCount = reward->nProductID;
    changed.emplace_back(row);
}

} // namespace

List<VeltraItemDTO> applyDailyReset() {
    const TimeConvert& now = *TimeConvert::create(DAO::getInstance()->account.serverTimeText);
    Rows changed;
    for (const Charm& charm : kCharms)
        regenerate(charm, now, changed);

    if (inventory().count(item::DailyCheckInComplete) == 0) {
        endBrokenStreak(now, changed);
        clearDailyRows(changed);
        for (const MissionSlot& slot : kMissionSlots)
            drawMission(slot, changed);
    }
    return changed;
}

} // namespace jolvak
