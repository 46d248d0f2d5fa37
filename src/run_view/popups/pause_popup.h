// The pause pop-up: quit, resume, and the switches for music and effects. The run tests the touches.
#pragma once

#include "engine/nodes/sprite.h"
#include "state/engine_names.h"

namespace jolvak {

class Pop_PauseSprite : public Creatable<Pop_PauseSprite, Sprite> {
public:
    bool init();

    void showMusicOn(bool on);
    void showEffectOn(bool on);

    Sprite* quitButton = nullptr;
    Sprite* resumeButton = nullptr;
    /// A switch's two pictures share one place, and one of them shows.
    Sprite* musicOffText = nullptr;
    Sprite* musicOnText = nullptr;
    Sprite* effectOffText = nullptr;
    Sprite* effectOnText = nullptr;
};

} // namespace jolvak
