// The picture, name and score of the next friend to overtake.
#pragma once

#include "engine/nodes/sprite.h"
#include "state/engine_names.h"

namespace jolvak {

class ProudUser;
class StrokeString;

class Hheight_ProfileSprite : public Creatable<Hheight_ProfileSprite, Sprite> {
public:
    bool init(const ProudUser* entry);
    void resetProfile(const ProudUser* entry);

private:
    Sprite* picture = nullptr;
    StrokeString* nameLabel = nullptr;
    StrokeString* scoreLabel = nullptr;
};

} // namespace jolvak
