// What the red, blue and green modes share: their own music and timer, a dimmed world, and meteors.
#pragma once

#include "run/modes/timed_mode.h"

namespace jolvak {

class MeteoSprite;

class SuperMode : public TimedMode {
protected:
    SuperMode(RunStage& runStage, RunFlow& runFlow, TutorialFlow& tutorialFlow, const Form& modeForm,
              ModeTimer& modeTimer, std::string_view modeMusic);
    ~SuperMode() override;

    void beginStep(ModeStep begun) override;
    void endStep(ModeStep ended) override;

    void showTimeLeft();
    void setDimmed(bool isDimmed);

    /// Just beyond `x`, in a random lane, and `spread` above or below it.
    void addMeteor(float x, float spread);

    std::vector<Ref<MeteoSprite>> meteors;

private:
    ModeTimer& timer;
    std::string_view music;
};

} // namespace jolvak
