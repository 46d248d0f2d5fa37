// The end of a run: the tally, its buttons, the report to the server, and the saving once that has been accepted.
#pragma once

#include "run/run_layers.h"
#include "state/engine_names.h"

namespace jolvak {

class RunFlow;
class RunStage;
struct RunTotals;

class ResultScreen {
public:
    ResultScreen(RunStage& runStage, RunFlow& runFlow);

    void update(float dt);
    void touchDown(const Touch& touch);
    void touchMove(const Touch& touch);
    void touchUp(const Touch& touch);

    void onResultAccepted();
    /// Records the run and leaves for the lobby.
    void saveGameData();

private:
    RunTotals totals() const;
    void showResult();
    void press(Vec2 point);
    void release(Vec2 point);
    void sendResult();

    RunStage& stage;
    const RunLayers& layers;
    RunFlow& flow;
    /// The touch under way began on the boast list.
    bool isProudTouch = false;
};

} // namespace jolvak
