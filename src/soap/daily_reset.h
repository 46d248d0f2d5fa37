// What time does to the inventory between two logins.
#pragma once

#include "state/containers.h"
#include "state/records/item.h"

namespace jolvak {

/// As of the last server time, grows the charms back and, before the day's check-in, clears the daily rows and draws
/// the day's missions. Gives the rows that the server must be sent; the local store is not written.
List<VeltraItemDTO> applyDailyReset();

} // namespace jolvak
