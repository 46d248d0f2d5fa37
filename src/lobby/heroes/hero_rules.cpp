/*
 * Works out hero order, prices, levels and texts from the catalogues and the inventory, keeping no
 * state of its own. An inventory count above zero means owned, and an attribute above zero means
 * unlocked.
 */
#include "lobby/heroes/hero_rules.h"

#include "state/dao.h"
#include "state/items/catalogues.h"
#include "state/items/inventory.h"
#include "state/util/text.h"

#include <fmt/core.h>

namespace jolvak {

int heroCount() {
    return static_cast<int>(catalogues().heroObjList.size());
}

int heroAfter(int hero, int steps) {
    const int count = heroCount();
    // The remainder of a negative number is negative in C++, hence the second one. With five
    // heroes, one step back from the first gives -1, then 4, the last. The hero list must not be
    // empty.
    return item::FirstHero + ((hero - item::FirstHero + steps) % count + count) % count;
}

int nextOwnedHero(int hero) {
    for (int steps = 1; steps < heroCount(); ++steps) {
        if (const int other = heroAfter(hero, steps); inventory().count(other) > 0)
            return other;
    }
    return hero;
}

HeroPrice heroPrice(int hero) {
    if (inventory().attribute(hero) > 0)
        return {item::Coins, catalogues().salePrice(item::heroCoinProduct(hero))};
    return {item::Gold, catalogues().salePrice(hero)};
}

bool isHeroForSale(int hero) {
    // Either price is enough to put the hero on sale.
    return catalogues().salePrice(hero) + catalogues().salePrice(item::heroCoinProduct(hero)) > 0;
}

int heroUpgradeCost(const VeltraHeroObjDTO& hero, int level) {
    return heroLevelCost(hero.nUpgradeCost, level);
}

int heroDistance(const VeltraHeroObjDTO& hero, int level) {
    // Level 1 counts as no raises.
    return static_cast<int>(raisedDistance(hero.nDistance, level - 1));
}

std::string heroAbilityText(const VeltraHeroObjDTO& hero) {
    return fmt::format("连续正确{}回时发动fever\n{}", DAO::getHeroPerfectLimitCount(item::heroNumber(hero.code())),
                       fillNumber(catalogues().itemEffect(hero.code()), hero.nStateValue1));
}

std::string heroConditionText(int hero) {
    const VeltraHeroObjDTO* definition = catalogues().heroObjDict.find(hero);
    if (!definition || inventory().count(hero) > 0 || inventory().attribute(hero) > 0)
        return {};
    return fillNumber(catalogues().text(text_type::HeroUnlock + item::heroNumber(hero)), definition->nConditionValue);
}

} // namespace jolvak
