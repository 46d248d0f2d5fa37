// What several replies say about the inventory in the same words.
#pragma once

#include "net/reply.h"
#include "state/items/item_codes.h"

#include <initializer_list>
#include <optional>
#include <vector>

namespace jolvak {

// Each reads what it takes whole before it changes anything, and changes nothing when the reply cannot be read.

/// Stores the server's figure for each of these currencies. One that the reply leaves out stays as it is.
bool takeBalances(const Reply& reply, std::initializer_list<int> currencies);

/// Notes when the next charm is due.
void takeCharmTime(const Reply& reply);

/// Replaces the run items and the strengthened item's slot with the reply's "items".
bool takeRunItems(const Reply& reply);

struct ItemCount {
    int code = 0;
    int count = 0;
};

/// The code and the count of each entry of a list: all of them, or none when one cannot be read or is negative.
std::optional<std::vector<ItemCount>> readItemCounts(const Reply& reply, std::string_view list,
                                                     std::string_view codeMember, std::string_view countMember);

void clearCounts(item::Range codes);

} // namespace jolvak
