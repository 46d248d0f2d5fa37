// The plates ahead of the hero, and the gravity with which their jumps are made.
#pragma once

#include "run/patterns/pattern_chain.h"
#include "run/rules/jumps.h"
#include "run/run_layers.h"

namespace jolvak {

class HeroBody;
class PlateSprite;
class RunScore;
class WorldScroller;

/// The kind of plates that a fresh track begins with. Each has a form for the ground and one for the air.
enum class FreshPlates {
    Normal,
    Level,     ///< easy ones, for a hero who has fallen
    Automatic, ///< the first asks for no tap
};

class PlateTrack {
public:
    PlateTrack(const RunLayers& runLayers, const WorldScroller& scroller, const HeroBody& heroBody,
               const RunScore& runScore, float gravityBonus);

    /// By the items in the item box.
    void layFirstPlates(bool isCoupleFever);

    /// The plate that the hero stands on or has left, and the one that he makes for.
    Patterns& current() const { return *chain.currentPattern; }
    const Patterns& next() const { return *chain.nextPattern; }
    /// Under the hero until `leavePlate`, then the one ahead.
    PlateSprite& plate() const;
    /// The one that the hero jumps to next: ahead of the one he stands on, or, once he has left it, the one ahead.
    const PlateSprite* aimedPlate() const;
    const PatternChain& patterns() const { return chain; }
    float gravity() const { return pull.value(); }
    float distancePx() const;

    /// At every take-off.
    void countJump(bool wasJudged);
    void countMiss();
    void changeHero(float gravityBonus);

    /// The hero jumps on to the next plate.
    void leavePlate();
    /// The plate on which the hero has come down becomes the current one.
    void arrive();
    /// Gives the current plate a mode to start, whatever the landing on it was.
    void enchant(PlateOption option);

    /// Replaces all plates by new ones. `point` is where on the screen the hero's jump will end.
    void restart(FreshPlates kind, Vec2 point);
    void restartOnNewFloor();
    /// Lays the entries that were ahead once more, from the end of the hero's jump on.
    void moveToLandingPoint();
    /// For a hero who starts again where he stands.
    void restartUnderHero();

    void rewindCycle() { chain.rewindCycle(); }

private:
    ClimbState climbState() const;

    const RunLayers& layers;
    const WorldScroller& world;
    const HeroBody& body;
    const RunScore& score;
    Gravity pull;
    int virtualJumpCount = 0;
    /// The current entry is still on the queue, and the hero is on his way to the one after it.
    bool isPlateLeft = false;
    PatternChain chain;
};

} // namespace jolvak
