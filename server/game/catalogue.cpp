/*
 * Turns rows of the game's tables into the amounts that the server charges and awards. The lookups
 * are dereferenced unchecked, so a code must be validated before it comes here.
 */
#include "server/game/catalogue.h"

#include "store/content/tables.h"

namespace server {

namespace tables = jolvak::tables;

Amount priceOf(int product) {
    const tables::Product& row = *tables::findProduct(product);
    return {row.item, row.price};
}

Amount runItemPrice(int runItem) {
    const tables::Product& row = *tables::findProduct(runItem);
    return {row.item, row.salePrice};
}

Amount heroPrice(int hero, int results) {
    constexpr int kResultsForCoinPrice = 50;
    // Both conditions must hold: with 49 results the second hero still costs gold, and with 50 its
    // separate coin product sets the price.
    if (hero == item::heroCode(2) && results >= kResultsForCoinPrice)
        return coins(tables::findProduct(item::heroCoinProduct(hero))->price);
    return gold(tables::findProduct(hero)->price);
}

Amount heroUpgradePrice(int hero, int level) {
    return coins(jolvak::heroLevelCost(tables::findHero(hero)->upgradeCost, level));
}

Amount petUpgradePrice(int pet, int level) {
    return coins(jolvak::petLevelCost(tables::findPet(pet)->upgradeCost, level));
}

Amount achievementReward(int achievement) {
    return {tables::findProduct(achievement)->item, tables::amountOf(achievement)};
}

} // namespace server
