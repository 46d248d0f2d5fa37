// The three offers to go on when the life has run out. The run tests the touches and buys.
#pragma once

#include "engine/nodes/sprite.h"
#include "state/engine_names.h"

namespace jolvak {

class Pop_BestShopSprite : public Creatable<Pop_BestShopSprite, Sprite> {
public:
    bool init();

    /// Puts the selection frame on one of the three icons.
    void select(const Node* icon);

    Sprite* relayIcon = nullptr;
    Sprite* distanceIcon = nullptr;
    Sprite* lastChanceIcon = nullptr;
    Sprite* selectFrame = nullptr;
    Sprite* cancelButton = nullptr;
    Sprite* buyButton = nullptr;

private:
    void addPriceTag(const Sprite& icon, std::string_view name, std::string_view priceBox, std::string_view price);
};

} // namespace jolvak
