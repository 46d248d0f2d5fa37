// The icon of one item that the player took along on the run.
#pragma once

#include "engine/nodes/sprite.h"
#include "state/engine_names.h"
#include "state/game_data.h"

namespace jolvak {

class InGameItemBox : public Creatable<InGameItemBox, Sprite> {
public:
    bool init(InGameItemType type);

    InGameItemType itemType = InGameItemType::None;
};

} // namespace jolvak
