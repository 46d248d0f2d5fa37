// What several replies say about the inventory in the same words.
#pragma once

#include "net/reply.h"
#include "state/item_codes.h"

#include <initializer_list>

namespace jolvak {

/// Stores the server's figure for each of these currencies. One that the reply leaves out stays as it is.
void takeBalances(const Reply& reply, std::initializer_list<int> currencies);

/// Notes when the next charm is due.
void takeCharmTime(const Reply& reply);

/// Replaces the run items and the strengthened item's slot with the reply's "items".
void takeRunItems(const Reply& reply);

void clearCounts(item::Range codes);

} // namespace jolvak
