/*
 * Compares the player's balance of a currency with a price and, when it falls short, has the lobby
 * show the notice for that currency.
 */
#include "ui/price_check.h"

#include "state/items/inventory.h"
#include "ui/lobby.h"

namespace jolvak {
namespace {

Notice shortageOf(int currency) {
    switch (currency) {
    case item::Gold: return Notice::NotEnoughGold;
    case item::SingleCharms: return Notice::NotEnoughSingleCharms;
    case item::CoupleCharms: return Notice::NotEnoughCoupleCharms;
    case item::FriendshipPoints: return Notice::FriendPointsShort;
    // Coins end up here, as does any code without a case of its own.
    default: return Notice::NotEnoughCoins;
    }
}

} // namespace

bool canAfford(int currency, int price) {
    return inventory().count(currency) >= price;
}

bool checkPrice(int currency, int price, int noticeValue) {
    if (canAfford(currency, price))
        return true;
    lobby().callAlarmPopUp(shortageOf(currency), noticeValue);
    return false;
}

} // namespace jolvak
