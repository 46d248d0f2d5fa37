// The slot of the strengthened item that the next run takes along.
#pragma once

#include "engine/nodes/sprite.h"
#include "state/engine_names.h"

namespace jolvak {

class StrongItemBox : public Creatable<StrongItemBox, Sprite> {
public:
    bool init();

    /// A code that is no strengthened item's leaves the slot empty.
    void show(int code);
    /// Shows the tooltip if the item is under the finger, and hides it otherwise.
    void explainAt(Vec2 worldPoint);

private:
    Sprite* icon = nullptr;
    Scale9Sprite* tooltip = nullptr;
    Label* nameLabel = nullptr;
    Label* descriptionLabel = nullptr;
};

} // namespace jolvak
