// Whether the player can pay. A currency is the item code of a balance.
#pragma once

namespace jolvak {

bool canAfford(int currency, int price);

/// The same, but a balance that falls short raises the lobby's notice for that currency.
bool checkPrice(int currency, int price, int noticeValue = 1);

} // namespace jolvak
