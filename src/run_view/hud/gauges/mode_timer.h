// The bars that take the life gauge's place and run down while a timed mode lasts.
#pragma once

#include "engine/nodes/progress_bar.h"
#include "run_view/run_types.h"
#include "state/engine_names.h"

namespace jolvak {

class Hero_Green_Score;

class ModeTimer : public Sprite {
public:
    /// Shows the timer, full.
    void showSuper(float duration);
    void setTimer(float timeLeft);
    /// Stills the mark; the run hides the timer.
    virtual void completeSuper();
    void setCharImage(CharacterNumber hero);

    ProgressBar* timerBar = nullptr;
    Sprite* timerMark = nullptr;

protected:
    bool initWithMode(GameMode mode);

private:
    void stillMark();

    float superTime = 0;
    Sprite* faceSprite = nullptr;
};

class HUD_FeverIronSprite : public Creatable<HUD_FeverIronSprite, ModeTimer> {
public:
    bool init() { return initWithMode(GameMode::Red); }
};

class HUD_FeverGuardSprite : public Creatable<HUD_FeverGuardSprite, ModeTimer> {
public:
    bool init() { return initWithMode(GameMode::Blue); }
};

/// Also carries the green mode's bonus panel.
class HUD_FeverHulkSprite : public Creatable<HUD_FeverHulkSprite, ModeTimer> {
public:
    bool init();
    void completeSuper() override;

    Hero_Green_Score* greenScore = nullptr;
};

class HUD_FeverNoramlGuageSprite : public Creatable<HUD_FeverNoramlGuageSprite, ModeTimer> {
public:
    bool init() { return initWithMode(GameMode::CoinFever); }
};

} // namespace jolvak
