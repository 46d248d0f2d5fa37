// Makes the sets of plate entries, new for every request and with the gravity of the moment.
#pragma once

#include "run/patterns/patterns.h"
#include "run/patterns/plate_sets.h"

#include <string_view>
#include <vector>

namespace jolvak {

enum class PatternSetType {
    FloorNormal = 0,
    FloorAuto = 1,
    FloorNext = 2,
    FloorSpring = 3,
    FloorFever = 4,
    FloorStartCombo = 5,
    AirNormal = 6,
    AirAuto = 7,
    AirFloor = 8,
    AirObstacle = 9,
    AirFever = 10,
    AirItem = 11,
    AirSpeed = 12,
};

/// For the log.
std::string_view nameOf(PatternSetType type);

using PatternList = std::vector<Ref<Patterns>>;

/// The sets that depend on the floor are empty for a floor outside 1 to 4.
class PlatePatterns {
public:
    explicit PlatePatterns(float gravity) : defaultGravity(gravity) {}
    void setDefaultGravity(float gravity) { defaultGravity = gravity; }

    PatternList getPatterns(PatternSetType type, int floor) const;

    PatternList getPatternsFloorNormal(int /*floor*/) const { return make(plate_sets::kFloorNormal); }
    PatternList getPatternsFloorAuto(int /*floor*/) const { return make(plate_sets::kFloorAuto); }
    PatternList getPatternsFloorSpring(int /*floor*/) const { return make(plate_sets::kFloorSpring); }
    PatternList getPatternsFloorFever(int /*floor*/) const { return make(plate_sets::kFloorFever); }
    PatternList getPatternsFloorStartCombo(int /*floor*/) const { return make(plate_sets::kFloorStartCombo); }
    PatternList getPatternsFloorCoupleFever(int /*floor*/) const { return make(plate_sets::kFloorCoupleFever); }
    PatternList getPatternsFloorCoupleFever2(int /*floor*/) const { return make(plate_sets::kFloorCoupleFever2); }
    PatternList getPatternsFloorCoupleFever3(int /*floor*/) const { return make(plate_sets::kFloorCoupleFever3); }
    PatternList getPatternsFloorCoupleFever4(int /*floor*/) const { return make(plate_sets::kFloorCoupleFever4); }
    PatternList getPatternsAirAuto(int /*floor*/) const { return make(plate_sets::kAirAuto); }
    PatternList getPatternsAirFloor(int /*floor*/) const { return make(plate_sets::kAirFloor); }
    PatternList getPatternsFloorNext(int floor) const;

    // Each of these reseeds `lrand48` with the clock's second and draws one of the floor's variants.
    PatternList getPatternsAirNormal(int floor) const { return draw(plate_sets::kAirNormal, floor); }
    PatternList getPatternsAirObstacle(int floor) const { return draw(plate_sets::kAirObstacle, floor); }
    PatternList getPatternsAirFever(int floor) const { return draw(plate_sets::kAirFever, floor); }
    PatternList getPatternsAirItem(int floor) const { return draw(plate_sets::kAirItem, floor); }
    PatternList getPatternsAirSpeed(int floor) const { return draw(plate_sets::kAirSpeed, floor); }

    /// The plate before the floor spring, and the spring itself.
    Ref<Patterns> makeSpringApproach() const;
    Ref<Patterns> makeFloorSpring() const;

private:
    Ref<Patterns> make(const plate_sets::Row& row) const;
    PatternList make(const plate_sets::PlateSet& set) const;
    PatternList draw(const plate_sets::AirSets& sets, int floor) const;

    float defaultGravity = 0;
};

} // namespace jolvak
