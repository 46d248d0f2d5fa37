// The item shop's scrolling grid of run items, with their prices and owned counts.
#pragma once

#include "ui/lists/clipped_grid.h"

namespace jolvak {

class itemViewLayer : public Creatable<itemViewLayer, ClippedGrid> {
public:
    /// Fills `clip`. `onItem` hears the code of the item that is selected.
    bool init(Rect clip, std::function<void(int)> onItem);

    void updateItemCount();
    void selectItem(int index);

private:
    struct Badge {
        Sprite* picture = nullptr;
        Label* count = nullptr;
    };

    std::function<void(int)> onItemSelected;
    std::vector<Badge> badges;
};

} // namespace jolvak
