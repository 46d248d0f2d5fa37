// Moves the world past the hero, zooms it, shakes it and lifts it, and knows which floor it shows. It alone places
// the world's layers (the background, the hero's, the effects' and the heights'), so that a shake and a lift add up.
#pragma once

#include "run/rules/units.h"
#include "run/run_layers.h"
#include "state/engine_names.h"

namespace jolvak {

class RunScore;

inline constexpr float kFullZoom = 1;
/// Of the climb, and of the blue mode between its boosts.
inline constexpr float kWideZoom = 0.75f;
/// Of the red mode and the giant's leap.
inline constexpr float kWidestZoom = 0.7f;
/// Per second, in the climb's jumps and falls.
inline constexpr float kJumpZoomRate = 0.3f;

class WorldScroller {
public:
    WorldScroller(const RunLayers& runLayers, RunScore& runScore, int startFloor)
        : layers(runLayers), score(runScore), floorNumber(startFloor) {}

    void scrollVirtical(float dy);
    void scrollHorizen(float dx);
    /// The hero goes forward: the distance grows, and the world moves the other way.
    void advance(float pixels);

    float scale() const { return screenScale; }
    /// Changes the scale by at most `step`.
    void zoomTo(float target, float step) { resetScaleScreen(approach(screenScale, target, step)); }

    /// Runs the moves on the hero's layer and on the background, from wherever they stand.
    void shake(const Action& heroMoves, const Action& backMoves);
    /// Ends any shake, with both layers back at rest.
    void corectionScreen();

    /// Where the world's layers rest: `lift` above where they stand in play. A shake that runs meanwhile goes on
    /// around the new place.
    void liftTo(float lift);
    float lift() const { return liftY; }

    int floor() const { return floorNumber; }
    /// The height of the floor's ground. During a floor change it is the old floor's until the fall begins.
    float floorBaseY() const { return baseY; }
    bool isChangingFloor() const;
    /// `landingY` is where the new floor's ground now lies on the screen.
    void beginFloorChange(float landingY);
    void raiseFloorBase() { baseY += kFloorHeight; }
    void completeFloorChange();

private:
    void resetScaleScreen(float newScale);
    Vec2 rest() const { return {0, liftY}; }
    /// Puts the layer back at rest when it runs, wherever the rest lies by then.
    Action settle(Node& layer) const;

    const RunLayers& layers;
    RunScore& score;
    int floorNumber = 1;
    float baseY = kGroundY;
    float screenScale = kFullZoom;
    float liftY = 0;
};

} // namespace jolvak
