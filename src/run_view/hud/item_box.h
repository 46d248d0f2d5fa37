// The row of items that the player took into the run. The run asks it which are left.
#pragma once

#include "engine/nodes/sprite.h"
#include "state/engine_names.h"
#include "state/game_data.h"

#include <vector>

namespace jolvak {

class HUD_ItemBoxSprite : public Creatable<HUD_ItemBoxSprite, Sprite> {
public:
    bool init() { return true; }

    void setItemBox(const GameItemSlots& types);
    /// An item counts until its icon has floated away.
    bool isInItemBox(InGameItemType type) const;
    /// False when the row has no such item.
    bool showUseItemBox(InGameItemType type);
    void showUseItemComplete(Sprite* icon);

private:
    struct Item {
        InGameItemType type = InGameItemType::None;
        Sprite* icon = nullptr;
        bool isLeaving = false;
    };

    std::vector<Item> itemBoxes;
};

} // namespace jolvak
