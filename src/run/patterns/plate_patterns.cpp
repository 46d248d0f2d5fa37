/*
 * Builds queue entries from the constant tables of sets. A request by type goes through a table of
 * getters, which either take a fixed set or draw one of the floor's variants. Each row then
 * becomes an entry whose jump uses the default gravity, scaled by the plate's option.
 */
#include "run/patterns/plate_patterns.h"

#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "run_view/run_units.h"

#include <cstdlib>

namespace jolvak {
namespace {

// Pairs a log name with a getter. The enum value is the index, so both lists must change together.
// The couple sets have no type and are reached only through their getters.
struct SetKind {
    std::string_view name;
    PatternList (PlatePatterns::*getter)(int floor) const;
};

/// In the order of `PatternSetType`.
constexpr SetKind kSetKinds[] = {
    {"FloorNormal", &PlatePatterns::getPatternsFloorNormal},
    {"FloorAuto", &PlatePatterns::getPatternsFloorAuto},
    {"FloorNext", &PlatePatterns::getPatternsFloorNext},
    {"FloorSpring", &PlatePatterns::getPatternsFloorSpring},
    {"FloorFever", &PlatePatterns::getPatternsFloorFever},
    {"FloorStartCombo", &PlatePatterns::getPatternsFloorStartCombo},
    {"AirNormal", &PlatePatterns::getPatternsAirNormal},
    {"AirAuto", &PlatePatterns::getPatternsAirAuto},
    {"AirFloor", &PlatePatterns::getPatternsAirFloor},
    {"AirObstacle", &PlatePatterns::getPatternsAirObstacle},
    {"AirFever", &PlatePatterns::getPatternsAirFever},
    {"AirItem", &PlatePatterns::getPatternsAirItem},
    {"AirSpeed", &PlatePatterns::getPatternsAirSpeed},
};

// Double gravity makes the jump faster by the square root of 2, with the same height and span.
float gravityFactor(PlateOption option) {
    if (option == PlateOption::ItemSpring || option == PlateOption::Accel)
        return 2;
    return option == PlateOption::Slow ? 0.5f : 1;
}

// A plate without a trap gets apex 0, which makes all its derived values 0.
JumpInfo extraJump(PlateOption option, float gravity) {
    if (option == PlateOption::DetourTrap)
        return {10, 1, gravity};
    return {option == PlateOption::HopTrap ? 3.5f : 0, 0, gravity};
}

} // namespace

std::string_view nameOf(PatternSetType type) {
    return kSetKinds[static_cast<int>(type)].name;
}

PatternList PlatePatterns::getPatterns(PatternSetType type, int floor) const {
    const SetKind& kind = kSetKinds[static_cast<int>(type)];
    return (this->*kind.getter)(floor);
}

// Floors 3 and 4 share a set, and any other floor above 2 or below 1 gets an empty list.
PatternList PlatePatterns::getPatternsFloorNext(int floor) const {
    switch (floor) {
    case 1: return make(plate_sets::kFloorNextOn1);
    case 2: return make(plate_sets::kFloorNextOn2);
    case 3:
    case 4: return make(plate_sets::kFloorNextOn3And4);
    default: return {};
    }
}

// A level jump with apex 3 m spans 6 m.
Ref<Patterns> PlatePatterns::makeSpringApproach() const {
    return make(plate_sets::Row{PlateType::Block4, 3, 0});
}

// Peaks at 10 m and lands 5 m up, at normal gravity, since FloorSpring does not scale it.
Ref<Patterns> PlatePatterns::makeFloorSpring() const {
    return make(plate_sets::Row{PlateType::Block4, 10, 5, PlateOption::FloorSpring});
}

Ref<Patterns> PlatePatterns::make(const plate_sets::Row& row) const {
    // Only the three given fields are set here, and Patterns::init derives the rest. The forced
    // jump below takes the unscaled gravity.
    const JumpInfo jump{row.apexHeight, row.rise, defaultGravity * gravityFactor(row.option)};
    return Patterns::create(row.type, row.option, row.limit, jump, extraJump(row.option, defaultGravity),
                            row.isAutoJump);
}

// Keeps the order of the rows, because each jump is meant for the plate that follows.
PatternList PlatePatterns::make(const plate_sets::PlateSet& set) const {
    engine::log::debug("pattern gravity = {:f}", defaultGravity);
    PatternList entries;
    for (const plate_sets::Row& row : set)
        entries.push_back(make(row));
    return entries;
}

PatternList PlatePatterns::draw(const plate_sets::AirSets& sets, int floor) const {
    // Keeps the index below within the table.
    if (floor < 1 || floor > kTopFloor)
        return {};
    // Two draws within one second get the same variant number. PatternSlot rolls with the same
    // generator, so its next roll continues from this seed.
    srand48(engine::clock::now());
    const long variant = lrand48() % plate_sets::kVariants;
    // Variants are grouped by floor: those of floor 3 begin at index 2 * kVariants.
    return make(sets.at((floor - 1) * plate_sets::kVariants + variant));
}

} // namespace jolvak
