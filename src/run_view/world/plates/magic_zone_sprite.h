// The check zone: a magic circle on the target plate, with a mark that shows how near the hero is to a Perfect.
#pragma once

#include "engine/nodes/sprite.h"
#include "run_view/run_types.h"
#include "state/engine_names.h"

namespace jolvak {

class MagicZoneSprite : public Creatable<MagicZoneSprite, Sprite> {
public:
    bool init(CharacterNumber heroNumber);

    /// `difference` is the hero's height above the landing height; the mark closes in on the zone as it shrinks.
    void setMark(float zoneScale, float difference, JumpCheck judgement);
    void changeCharacter(CharacterNumber heroNumber);

    Sprite* zoneImage = nullptr;
    Sprite* markImage = nullptr;

private:
    void showPictures(CharacterNumber heroNumber, Vec2 point);
};

} // namespace jolvak
