// The lobby's hero shop page. Heroes are given by item code.
#pragma once

#include "ui/touch_layer.h"

namespace jolvak {

class CharacterLeftLayer;
class CharacterRightLayer;

/// Opens on the play hero.
class CharacterShopLayer : public Creatable<CharacterShopLayer, TouchLayer> {
public:
    bool init();

    int getHeroID() const { return heroID; }
    /// Shows a hero in both halves at once.
    void setHeroID(int hero);
    /// Shows a hero in the right half.
    void changeHero(int hero);

    // The server's replies, once the inventory is up to date.
    void onHeroBought(int hero);
    void onHeroUpgraded() { changeHero(heroID); }

private:
    int heroID = 0;
    CharacterLeftLayer* leftPanel = nullptr;
    CharacterRightLayer* rightPanel = nullptr;
};

} // namespace jolvak
