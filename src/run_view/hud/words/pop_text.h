// The messages that burst onto the screen during a run, and the banner of a super mode.
#pragma once

#include "engine/nodes/sprite.h"
#include "run_view/run_types.h"
#include "state/engine_names.h"

namespace jolvak {

enum class PopTextType {
    NoneFever = 0,    ///< the fever gauge starts a coin dash
    Resurrection = 1, ///< the relay hero takes over
    LastFever = 2,
    StartBigJump = 3,
    StartFever = 4,
    Box = 5, ///< shows the run's treasure box
};

class HUD_PopTextActionSprite : public Creatable<HUD_PopTextActionSprite, Sprite> {
public:
    bool init();

    void showPopText(PopTextType type);
    void showPopTextComplete();

    /// A mode other than red, blue or green repeats the last banner.
    void showSuperChangeText(GameMode mode);
    void showSuperChangeComplete();

private:
    void choosePicture(PopTextType type);

    Sprite* changeBand = nullptr;
    Sprite* changeText = nullptr;
    Sprite* changeMark = nullptr;
    Sprite* popText = nullptr;
};

} // namespace jolvak
