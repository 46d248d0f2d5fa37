// The pointers at the right edge of a run that give a height in metres.
#pragma once

#include "run_view/hud/numbers/digit_sprite.h"

namespace jolvak {

class HeightLabel : public Sprite {
public:
    /// With one decimal, from 0.0 to 999.9.
    void setNumber(float metres);
    /// Puts it against the window's right edge, standing a little above the ground.
    void standAtRightEdge();

protected:
    bool initWithPointer(std::string_view frameName);

private:
    DigitSlots wholeMetres;
    DigitSprite* tenths = nullptr;
};

/// The hero's height.
class Hheight_jumpHeightSprite : public Creatable<Hheight_jumpHeightSprite, HeightLabel> {
public:
    bool init() { return initWithPointer("game_ui_jumpheight_01.png"); }
};

/// The best height of the run.
class Hheight_jumpHeightMaxSprite : public Creatable<Hheight_jumpHeightMaxSprite, HeightLabel> {
public:
    bool init() { return initWithPointer("game_ui_jumpheight_02.png"); }
};

} // namespace jolvak
