// The pause menu, and the countdown with which play starts and goes on.
#pragma once

#include "run/run_layers.h"
#include "state/engine_names.h"

namespace jolvak {

class RunFlow;
class TutorialFlow;

class PauseFlow {
public:
    PauseFlow(const RunLayers& runLayers, RunFlow& runFlow, TutorialFlow& tutorialFlow);

    bool isOnPauseButton(Vec2 point) const;
    void pause();

    void showMenu();
    void tapMenu(Vec2 point);

    void updateCountdown();

private:
    void showSwitches();

    const RunLayers& layers;
    RunFlow& flow;
    TutorialFlow& tutorial;
};

} // namespace jolvak
