// Stops the run for each tutorial page that the player has not yet seen, and turns its phases.
#pragma once

#include "run/run_layers.h"
#include "run_view/tutorial/game_tuto_layer.h"
#include "run_view/world/plates/plate_kinds.h"
#include "state/game_data.h"

namespace jolvak {

class RunFlow;
class WorldScroller;

class TutorialFlow {
public:
    TutorialFlow(const RunLayers& runLayers, WorldScroller& worldScroller, RunFlow& runFlow);

    /// False, and the run goes on, when the page has been seen.
    bool open(TutorialPage page);
    /// Opens the page about that kind of plate, if there is one.
    void introduce(PlateOption option);

    void update(float dt);
    void tap();

private:
    const RunLayers& layers;
    GameTutoLayer& layer;
    WorldScroller& world;
    RunFlow& flow;
    TutorialStep tutorialStep;
    TutorialPage tutorialPage = TutorialPage::Hud;
    float pauseTime = 0;
    bool isTutorialTouched = false;
    /// The run's height tags, which the page of the heads-up display stands for while it shows.
    bool hasHiddenTags = false;
};

} // namespace jolvak
