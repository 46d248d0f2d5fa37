// The hero as a falling body: his height, the jump he is on, and how figure and world follow him on the screen.
#pragma once

#include "run/rules/jumps.h"
#include "run/rules/units.h"
#include "run/run_layers.h"

namespace jolvak {

class RunScore;
class WorldScroller;

class HeroBody {
public:
    HeroBody(const RunLayers& runLayers, WorldScroller& scroller, RunScore& runScore)
        : layers(runLayers), world(scroller), score(runScore) {}

    /// Above the first floor's base, whatever the floor.
    float height() const { return heroY; }
    const Jump& jump() const { return flight; }
    bool isOnGround() const;
    bool isRising() const { return flight.velocityY > 0; }
    bool hasArrived() const { return heroY <= flight.targetY; }
    /// What a tap is judged by: how far the judged height is above the jump's end.
    float gap() const { return heroHeight - flight.targetY; }
    /// Where on the screen the jump will end.
    Vec2 landingPoint() const;

    void launch(const Jump& next);
    /// Starts a fall of a few metres from where the figure is, at the speed and gravity of the last jump.
    void drop();

    /// One frame of the jump.
    void fly(float dt);
    /// Has the figure's smoke or dust stream away behind a hero of that velocity.
    void blowTrail(Vec2 velocity) const;
    /// Lets the judged height run on through the plate, slow down and come back.
    void overrun(float dt);

    /// Ends the jump and brings the hero's plate under his feet.
    void touchDown();
    void pullOntoPlate();

    /// Rises to `newHeight` with no figure, as the relay does.
    void liftTo(float newHeight);

private:
    void moveTo(float newY);

    const RunLayers& layers;
    WorldScroller& world;
    RunScore& score;
    Jump flight;
    float heroY = kGroundY;
    /// The judged height. It follows `heroY`, except that it does not stop at the plate.
    float heroHeight = kGroundY;
};

} // namespace jolvak
