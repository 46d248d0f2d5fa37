/*
 * Joins a hero list on the left to a detail panel on the right; a choice in the list comes back
 * through changeHero, which records it and redraws the panel.
 */
#include "lobby/heroes/character_shop_layer.h"

#include "lobby/frame/page_switcher.h"
#include "lobby/heroes/character_left_layer.h"
#include "lobby/heroes/character_right_layer.h"
#include "lobby/heroes/hero_rules.h"
#include "state/items/inventory.h"
#include "ui/layout.h"

namespace jolvak {

bool CharacterShopLayer::init() {
    // Zero steps moves nowhere but wraps an out-of-range code.
    heroID = heroAfter(inventory().count(item::PlayHero), 0);
    leftPanel = CharacterLeftLayer::create(heroID, [this](int hero) { changeHero(hero); });
    rightPanel = CharacterRightLayer::create(heroID);
    rightPanel->setPositionX(winSize().width);
    passTouchesTo(addChild(leftPanel, 0, kLeftPanelTag));
    passTouchesTo(addChild(rightPanel, 0, kRightPanelTag));
    return true;
}

void CharacterShopLayer::setHeroID(int hero) {
    leftPanel->setHeroID(hero);
    changeHero(heroAfter(hero, 0));
}

void CharacterShopLayer::changeHero(int hero) {
    heroID = hero;
    rightPanel->changeHero(hero);
}

void CharacterShopLayer::onHeroBought(int hero) {
    // Redraws the hero on show, which need not be the one bought.
    changeHero(heroID);
    leftPanel->buyHero(hero);
    leftPanel->firstHeroBuy();
}

} // namespace jolvak
