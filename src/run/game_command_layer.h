// The run's controller. It hands each frame and each touch to the part of the run whose turn it is.
#pragma once

#include "engine/nodes/layer.h"
#include "net/screens.h"
#include "run/run_party.h"

#include <memory>

namespace jolvak {

class TimedMode;
struct RunParts;

/// A child of a `GameScene`, whose other layers it drives.
class GameCommandLayer : public Creatable<GameCommandLayer, Layer>, public RunScreen {
public:
    GameCommandLayer();
    ~GameCommandLayer() override;

    /// Loads the sheets that the scene's other layers are made from.
    bool init(const Lineup& members);
    void onEnter() override;
    void onExit() override;

    void MainSchedule(float dt);
    void ccTouchesBegan(const Touch& touch) override;
    void ccTouchesMoved(const Touch& touch) override;
    void ccTouchesEnded(const Touch& touch) override;

    void addtotalCoinAndScore(float coin, float score);
    void onOfferBought() override;
    void onResultAccepted() override;
    void saveGameData() override;

    /// From `onEnter` on.
    RunParts& parts() const { return *run; }
    /// Null during the climb.
    TimedMode* activeMode() const;

private:
    void initFrameCashe() const;
    void endRun();
    void updatePause(float dt);
    void play(float dt);

    Lineup lineup;
    std::unique_ptr<RunParts> run;
};

} // namespace jolvak
