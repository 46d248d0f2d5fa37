// The count of three, two, one, go before play starts or goes on.
#pragma once

#include "engine/nodes/sprite.h"
#include "state/engine_names.h"

namespace jolvak {

class HUD_ResumeSprite : public Creatable<HUD_ResumeSprite, Sprite> {
public:
    bool init();

    /// Starts the count; each step leads to the next.
    void showCountThree();
    void showCountTwo();
    void showCountOne();
    void showCountGo();
    /// Another last step, in place of `showCountGo`.
    void showCountJump();
    void showCountComplete();
    void removeCountGo() { countGo->setVisible(false); }

    /// Raised at the end of the count, and lowered by the run.
    bool isCountComplete = false;

private:
    using Step = void (HUD_ResumeSprite::*)();

    void enter(Sprite* picture, Sprite* previous, Step next);

    Sprite* countThree = nullptr;
    Sprite* countTwo = nullptr;
    Sprite* countOne = nullptr;
    Sprite* countGo = nullptr;
    Sprite* countJump = nullptr;
};

} // namespace jolvak
