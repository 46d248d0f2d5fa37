// The frame of every mode that interrupts the climb: the hero changes form, the mode runs, and he changes back.
#pragma once

#include "run_view/run_types.h"
#include "run_view/tutorial/game_tuto_layer.h"

#include <optional>

namespace jolvak {

class HeroSprite;
class ModeTimer;
class RunFlow;
class RunStage;
class TutorialFlow;

/// Listed in their order. All but `Run` last as long as an animation of the figure.
enum class ModeStep { Enter = 0, Transform = 1, Run = 4, TransformBack = 2, Return = 3 };

class TimedMode {
public:
    virtual ~TimedMode() = default;

    /// The first call starts the mode. It goes back to the climb by itself, ready for another time.
    void update(float dt);
    virtual void touchDown() {}
    virtual void touchUp() {}

    bool isRunning() const { return modeStep == ModeStep::Run && isStepBegun; }

protected:
    struct Form {
        void (HeroSprite::*changeOut)() = nullptr;
        void (HeroSprite::*changeBack)() = nullptr;
        /// Shown before the mode's first run.
        std::optional<TutorialPage> page;
    };

    TimedMode(RunStage& runStage, RunFlow& runFlow, TutorialFlow& tutorialFlow, const Form& modeForm)
        : stage(runStage), flow(runFlow), tutorial(tutorialFlow), form(modeForm) {}

    /// Before the work of each frame, in every step.
    virtual void accompany(float /*dt*/) {}
    virtual void beginStep(ModeStep /*step*/) {}
    virtual void endStep(ModeStep /*step*/) {}
    /// A frame of the step `Run`. False ends the step.
    virtual bool run(float dt) = 0;

    ModeStep step() const { return modeStep; }
    bool isChangingBack() const { return modeStep == ModeStep::TransformBack || modeStep == ModeStep::Return; }

    /// Lets `dt` of the mode's time pass at `runSpeed`.
    void fly(float dt);
    /// Moves the figure sideways by at most `pixels`, and gives the way that it went.
    float glideTo(float x, float pixels);
    /// Where the figure stands during the climb.
    static float homeX();

    // A timer takes the life gauge's place, and the fever bar makes room for it.
    void showTimer(ModeTimer& timer);
    void hideTimer(ModeTimer& timer);
    void raiseFeverBar();
    void lowerFeverBar();

    RunStage& stage;
    RunFlow& flow;
    float modeTimeLeft = 0;
    /// Metres per second.
    float runSpeed = 0;

private:
    /// True when the run has stopped for the mode's tutorial page.
    bool opensTutorial();
    void begin();
    void finish();

    TutorialFlow& tutorial;
    Form form;
    ModeStep modeStep = ModeStep::Enter;
    bool isStepBegun = false;
};

} // namespace jolvak
