// The queue of plate entries ahead of the hero: lays their plates, and draws more sets when it runs short.
#pragma once

#include "run/patterns/pattern_slot.h"

#include <functional>

namespace jolvak {

class GameBackLayer;
struct GameData;

/// What the chain needs to know of the run, at the moment when it asks.
struct ClimbState {
    int floor = 1;
    float gravity = 0;
    /// Judged jumps since the floor began.
    int virtualJumpCount = 0;
    /// Of the hero above the floor's ground, in pixels.
    float heightOnFloor = 0;
};

/// Where a run starts. Only a couple race that is taken up from the partner differs from the defaults.
struct RunStart {
    static RunStart of(const GameData& setUp);

    int floor = 1;
    /// Metres.
    float partnerDistance = 0;
    /// A short distance is simply taken over...
    float distancePx = 0;
    /// ...and a long one is flown.
    bool isCoupleFever = false;
};

/// The items in the item box that shape the first plates.
struct StartItems {
    bool startFever = false;
    bool strongStartFever = false;
    bool bigJump = false;
};

class PatternChain {
public:
    /// Starts with the first floor's cycle, on whatever floor the run does.
    PatternChain(GameBackLayer& backLayer, std::function<ClimbState()> climbState);

    /// Loads the run's first set and lays three plates from the start point.
    void initPatterns(bool isCoupleFever, StartItems items);

    /// At every take-off: lays one more plate, makes the next plate the hero's, and extends the queue.
    void setPattern();
    /// At a landing: takes `currentPattern` off the queue, if it is still on it, and goes on as `stay` does.
    void advance();
    /// The queue's first two entries become `currentPattern` and `nextPattern`.
    void stay();
    /// Takes `currentPattern` off the queue and leaves all else as it is.
    void removeCurrent();

    /// Replaces all plates by the queue's first three, from `point` on. The first entry becomes `nextPattern`.
    void setPatterns(Vec2 point);
    // Each replaces the queue by one set, then does the same.
    void resetPatterns_FloorNormal(Vec2 point) { reset(PatternSetType::FloorNormal, point); }
    void resetPatterns_FloorAuto(Vec2 point) { reset(PatternSetType::FloorAuto, point); }
    void resetPatterns_FloorNext(Vec2 point) { reset(PatternSetType::FloorNext, point); }
    void resetPatterns_AirNormal(Vec2 point) { reset(PatternSetType::AirNormal, point); }
    void resetPatterns_AirAuto(Vec2 point) { reset(PatternSetType::AirAuto, point); }
    void resetPatterns_AirFloor(Vec2 point) { reset(PatternSetType::AirFloor, point); }
    void reset(PatternSetType type, Vec2 point);

    /// Begins a new cycle, that of the present floor.
    void setPatternArray();
    /// Goes back to the first step of the present cycle.
    void rewindCycle() { patternSetCount = 0; }

    const PatternList& queue() const { return patternArray; }

    /// The entry that the hero stands on or has left. It outlives its place in the queue.
    Ref<Patterns> currentPattern;
    Ref<Patterns> nextPattern;
    /// How many entries, from the front of the queue, have been laid.
    int plateCount = 0;

private:
    using Getter = std::function<PatternList(const PlatePatterns&, int floor)>;

    // The sets that a run can start with.
    void createPatternsNormal() { load(&PlatePatterns::getPatternsFloorNormal); }
    void createPatternsSpring() { load(&PlatePatterns::getPatternsFloorSpring); }
    void createPatternsFever() { load(&PlatePatterns::getPatternsFloorFever); }
    void createPatternsCombo() { load(&PlatePatterns::getPatternsFloorStartCombo); }
    void createPatternsCoupleFever() { load(&PlatePatterns::getPatternsFloorCoupleFever); }
    void createPatternsCoupleFever2() { load(&PlatePatterns::getPatternsFloorCoupleFever2); }
    void createPatternsCoupleFever3() { load(&PlatePatterns::getPatternsFloorCoupleFever3); }
    void createPatternsCoupleFever4() { load(&PlatePatterns::getPatternsFloorCoupleFever4); }
    void loadCoupleStart(StartItems items);
    void loadSoloStart(StartItems items);
    void load(const Getter& getter);

    void setPatterns();
    void layFirstPlates(Vec2 point);
    void layNextPlate(int floor);
    void drawSet(const ClimbState& climb);

    GameBackLayer& back;
    std::function<ClimbState()> state;
    PatternList patternArray;
    std::vector<PatternSlot> patternSetList;
    /// The cycle's next step.
    int patternSetCount = 0;
};

} // namespace jolvak
