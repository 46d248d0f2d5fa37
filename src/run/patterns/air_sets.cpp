// The sets of which each floor has four variants.
#include "run/patterns/plate_sets.h"

namespace jolvak::plate_sets {

using enum PlateType;
using enum PlateOption;

// clang-format off
const AirSets kAirNormal = {{
    // floor 1
    {{{Block4, 1.5, +0.5}, {Block4, 1.5, +0.5}, {Block4, 1.5, +0.5},
      {Block4, 1.5, +0.5}, {Block5, 2.5, +1}, {Block5, 2.5, +1}}},
    {{{Block4, 1.5, +0.5}, {Block4, 1.5, +0.5}, {Block4, 1.5, +0.5},
      {Block4, 1.5, +0.5}, {Block5, 2.5, +1}, {Block5, 2.5, +1}}},
    {{{Block4, 1.5, -1}, {Block5, 2.5, +1}, {Block4, 1.5, +0.5},
      {Block5, 2.5, +1}, {Block5, 2.5, +1}, {Block6, 3.5, +1.5}}},
    {{{Block6, 3.5, +2}, {Block5, 2.5, +1}, {Block4, 1.5, -1},
      {Block4, 1.5, +0.5}, {Block4, 1.5, +0.5}, {Block5, 2.5, 0}}},
    // floor 2
    {{{Block4, 1.5, +0.5}, {Block4, 1.5, -0.5}, {Block4, 1.5, +0.5},
      {Block5, 2.5, +1}, {Block5, 2.5, +0.5}, {Block5, 2.5, +1}}},
    {{{Block4, 1.5, +0.5}, {Block4, 1.5, +0.5}, {Block5, 2.5, +1},
      {Block5, 2.5, -1}, {Block4, 1.5, +1}, {Block5, 2.5, +1}}},
    {{{Block5, 2.5, +0.5}, {Block5, 2.5, +1}, {Block5, 2.5, +1},
      {Block4, 1.5, +0.5}, {Block5, 2.5, -0.5}, {Block5, 2.5, +0.5}}},
    {{{Block4, 1.5, +0.5}, {Block5, 2.5, +1}, {Block5, 2.5, -1},
      {Block5, 2.5, +1}, {Block5, 2.5, +1}, {Block4, 1.5, +0.5}}},
    // floor 3
    {{{Block4, 1.5, +0.5}, {Block4, 1.5, -1}, {Block4, 2.5, +0.5},
      {Block5, 2.5, +1}, {Block6, 3.5, +1}, {Block5, 2.5, 0}}},
    {{{Block4, 1.5, 0}, {Block4, 1.5, +0.5}, {Block6, 3.5, +1},
      {Block5, 2.5, -1}, {Block4, 1.5, +1}, {Block5, 2.5, +0.5}}},
    {{{Block4, 1.5, +0.5}, {Block6, 3.5, -0.5}, {Block5, 2.5, +0.5},
      {Block4, 1.5, -0.5}, {Block5, 2.5, +1}, {Block5, 2.5, +1}}},
    {{{Block5, 1.5, 0}, {Block5, 2.5, +1}, {Block6, 3.5, -1},
      {Block5, 2.5, +0.5}, {Block5, 2.5, +1}, {Block4, 1.5, +0.5}}},
    // floor 4
    {{{Block4, 1.5, +1}, {Block4, 1.5, 0}, {Block6, 3.5, -1},
      {Block5, 2.5, +2}, {Block6, 3.5, +1}, {Block5, 2.5, -1}}},
    {{{Block4, 1.5, 0}, {Block4, 1.5, +0.5}, {Block6, 3.5, +1},
      {Block5, 2.5, +1}, {Block4, 1.5, +0.5}, {Block5, 2.5, -1}}},
    {{{Block4, 1.5, +1}, {Block6, 3.5, +0.5}, {Block5, 2.5, -1},
      {Block4, 1.5, +0.5}, {Block4, 1.5, +0.5}, {Block5, 2.5, +0.5}}},
    {{{Block5, 2.5, 0}, {Block6, 3.5, -2}, {Block6, 3.5, +1},
      {Block4, 1.5, +1}, {Block5, 2.5, +1}, {Block4, 1.5, +1}}},
}};

// Sixteen sets of six plates in one flat list, where only a set's place tells its floor and
// variant, so the order must be kept. Floor 1 has no traps, just Accel on every plate but the last
// of its first set. Shock and hop traps start on floor 2, detours on floor 3 and bombs on floor 4,
// with 3, 6 and 10 traps on those floors. Each trap is marked kPerfect and has 3.5 as its second
// number. On floors 3 and 4 the signed numbers repeat those of kAirNormal plate for plate, so a
// change there concerns both tables.
const AirSets kAirObstacle = {{
    // floor 1
    {{{Block4, 1.5, +0.5, Accel}, {Block4, 1.5, +0.5, Accel}, {Block4, 1.5, -0.5, Accel},
      {Block4, 1.5, +0.5, Accel}, {Block4, 1.5, +0.5, Accel}, {Block5, 2.5, -0.5}}},
    {{{Block4, 1.5, 0, Accel}, {Block4, 1.5, 0, Accel}, {Block5, 2.5, +0.5, Accel},
      {Block6, 3.5, +1, Accel}, {Block4, 1.5, +1, Accel}, {Block4, 1.5, -0.5, Accel}}},
    {{{Block4, 1.5, 0, Accel}, {Block6, 3.5, -0.5, Accel}, {Block4, 1.5, +1, Accel},
      {Block5, 2.5, +1.5, Accel}, {Block4, 1.5, +1, Accel}, {Block4, 1.5, 0, Accel}}},
    {{{Block5, 2.5, +1, Accel}, {Block4, 1.5, -1, Accel}, {Block5, 2.5, -1, Accel},
      {Block5, 2.5, +0.5, Accel}, {Block4, 1.5, +1, Accel}, {Block6, 3.5, +0.5, Accel}}},
    // floor 2
    {{{Block4, 1.5, +0.5}, {Block4, 1.5, -1}, {Block6, 3.5, +0.5, ShockTrap, kPerfect},
      {Block5, 2.5, +0.5}, {Block5, 2.5, +0.5}, {Block6, 3.5, +1, Box, kPerfect}}},
    {{{Block4, 1.5, 0}, {Block4, 1.5, +0.5}, {Block5, 2.5, +1},
      {Block5, 2.5, -1}, {Block6, 3.5, +1, HopTrap, kPerfect}, {Block5, 2.5, +0.5}}},
    {{{Block5, 2.5, +0.5}, {Block5, 2.5, +1}, {Block6, 3.5, +0.5, Box, kPerfect},
      {Block4, 1.5, +0.5}, {Block5, 2.5, -1}, {Block6, 3.5, +0.5, ShockTrap, kPerfect}}},
    {{{Block4, 1.5, 0}, {Block5, 2.5, +1}, {Block6, 3.5, -1},
      {Block5, 2.5, +0.5}, {Block6, 3.5, +1, Box, kPerfect}, {Block6, 3.5, +0.5}}},
    // floor 3
    {{{Block4, 1.5, +0.5}, {Block6, 3.5, -1, HopTrap, kPerfect}, {Block4, 2.5, +0.5},
      {Block5, 2.5, +1}, {Block6, 3.5, +1, DetourTrap, kPerfect}, {Block5, 2.5, 0}}},
    {{{Block4, 1.5, 0}, {Block4, 1.5, +0.5}, {Block6, 3.5, +1, ShockTrap, kPerfect},
      {Block5, 2.5, -1}, {Block4, 1.5, +1, Box, kPerfect}, {Block5, 2.5, +0.5}}},
    {{{Block4, 1.5, +0.5}, {Block6, 3.5, -0.5, HopTrap, kPerfect}, {Block5, 3.5, +0.5, ShockTrap, kPerfect},
      {Block4, 1.5, -0.5}, {Block5, 2.5, +1}, {Block5, 2.5, +1, Box}}},
    {{{Block5, 1.5, 0}, {Block6, 3.5, +1, DetourTrap, kPerfect}, {Block6, 3.5, -1},
      {Block5, 2.5, +0.5}, {Block5, 2.5, +1}, {Block6, 3.5, +0.5, Box, kPerfect}}},
    // floor 4
    {{{Block4, 1.5, +1}, {Block4, 1.5, 0}, {Block6, 3.5, -1, BombTrap, kPerfect},
      {Block6, 3.5, +2, ShockTrap, kPerfect}, {Block6, 3.5, +1, Box, kPerfect}, {Block5, 2.5, -1}}},
    {{{Block6, 3.5, 0, HopTrap, kPerfect}, {Block4, 1.5, +0.5}, {Block6, 3.5, +1, BombTrap, kPerfect},
      {Block6, 3.5, +1, DetourTrap, kPerfect}, {Block4, 1.5, +0.5}, {Block5, 2.5, -1, Box}}},
    {{{Block6, 3.5, +1, DetourTrap, kPerfect}, {Block6, 3.5, +0.5}, {Block5, 2.5, -1},
      {Block6, 3.5, +0.5, ShockTrap, kPerfect}, {Block4, 1.5, +0.5}, {Block6, 3.5, +0.5, HopTrap, kPerfect}}},
    {{{Block5, 2.5, 0}, {Block6, 3.5, -2, BombTrap, kPerfect}, {Block6, 3.5, +1, Box, kPerfect},
      {Block4, 1.5, +1}, {Block6, 3.5, +1, DetourTrap, kPerfect}, {Block4, 1.5, +1}}},
}};

// The first plate of each set carries a super mode, marked kPerfect, and the other five have no
// option. The modes follow the variants in the same order on every floor: blue, red, green and
// blue again. The fourth variant is a copy of the first, plate for plate, so blue fills two of the
// four places, and an edit to one of the pair has to be made in the other to keep them alike. On
// floor 1 all plates are Block5 with 2.5, so there only the signed numbers and the modes tell the
// sets apart.
const AirSets kAirFever = {{
    // floor 1
    {{{Block5, 2.5, +0.5, BlueMode, kPerfect}, {Block5, 2.5, -0.5}, {Block5, 2.5, +1},
      {Block5, 2.5, -0.5}, {Block5, 2.5, +0.5}, {Block5, 2.5, +1}}},
    {{{Block5, 2.5, +1, RedMode, kPerfect}, {Block5, 2.5, -1}, {Block5, 2.5, +1},
      {Block5, 2.5, -1}, {Block5, 2.5, +2}, {Block5, 2.5, 0}}},
    {{{Block5, 2.5, +0.5, GreenMode, kPerfect}, {Block5, 2.5, +1}, {Block5, 2.5, -1},
      {Block5, 2.5, +1}, {Block5, 2.5, -1}, {Block5, 2.5, +1.5}}},
    {{{Block5, 2.5, +0.5, BlueMode, kPerfect}, {Block5, 2.5, -0.5}, {Block5, 2.5, +1},
      {Block5, 2.5, -0.5}, {Block5, 2.5, +0.5}, {Block5, 2.5, +1}}},
    // floor 2
    {{{Block4, 1.5, +0.5, BlueMode, kPerfect}, {Block4, 1.5, -1}, {Block4, 1.5, +0.5},
      {Block5, 2.5, +1}, {Block5, 2.5, +1}, {Block5, 2.5, +1}}},
    {{{Block4, 1.5, 0, RedMode, kPerfect}, {Block4, 1.5, +0.5}, {Block5, 2.5, +1},
      {Block5, 2.5, -1}, {Block4, 1.5, +1}, {Block5, 2.5, +0.5}}},
    {{{Block4, 1.5, +0.5, GreenMode, kPerfect}, {Block5, 2.5, -0.5}, {Block5, 2.5, +0.5},
      {Block4, 1.5, +0.5}, {Block5, 2.5, -1}, {Block5, 2.5, +0.5}}},
    {{{Block4, 1.5, +0.5, BlueMode, kPerfect}, {Block4, 1.5, -1}, {Block4, 1.5, +0.5},
      {Block5, 2.5, +1}, {Block5, 2.5, +1}, {Block5, 2.5, +1}}},
    // floor 3
    {{{Block4, 1.5, +0.5, BlueMode, kPerfect}, {Block4, 1.5, -1}, {Block4, 2.5, +0.5},
      {Block5, 2.5, +1}, {Block6, 3.5, +1}, {Block5, 2.5, +1}}},
    {{{Block4, 1.5, 0, RedMode, kPerfect}, {Block4, 1.5, +0.5}, {Block6, 3.5, +1},
      {Block5, 2.5, -1}, {Block4, 1.5, +1}, {Block5, 2.5, +0.5}}},
    {{{Block4, 1.5, +0.5, GreenMode, kPerfect}, {Block6, 3.5, -0.5}, {Block5, 2.5, +0.5},
      {Block4, 1.5, +0.5}, {Block5, 2.5, -1}, {Block5, 2.5, +0.5}}},
    {{{Block4, 1.5, +0.5, BlueMode, kPerfect}, {Block4, 1.5, -1}, {Block4, 2.5, +0.5},
      {Block5, 2.5, +1}, {Block6, 3.5, +1}, {Block5, 2.5, +1}}},
    // floor 4
    {{{Block4, 1.5, +1, BlueMode, kPerfect}, {Block4, 1.5, 0}, {Block6, 3.5, -1},
      {Block5, 2.5, +2}, {Block6, 3.5, +1}, {Block5, 2.5, -1}}},
    {{{Block4, 1.5, 0, RedMode, kPerfect}, {Block4, 1.5, +0.5}, {Block6, 3.5, +1},
      {Block5, 2.5, +2}, {Block4, 1.5, +0.5}, {Block5, 2.5, -1}}},
    {{{Block4, 1.5, +1, GreenMode, kPerfect}, {Block6, 3.5, +0.5}, {Block5, 2.5, -1},
      {Block4, 1.5, +0.5}, {Block4, 1.5, +0.5}, {Block5, 2.5, +0.5}}},
    {{{Block4, 1.5, +1, BlueMode, kPerfect}, {Block4, 1.5, 0}, {Block6, 3.5, -1},
      {Block5, 2.5, +2}, {Block6, 3.5, +1}, {Block5, 2.5, -1}}},
}};

// The first three plates of a set offer the same item, and the sixth always offers Life5. The
// fourth and fifth have no item, though the fifth is a Box in three of the sets. The first three
// variants of each floor use the blocks and numbers of kAirFever and differ only in the options.
// The fourth is the spring: three plates with 10 as their second number and kAuto, then one with
// an ordinary number that keeps kAuto. That plate has to spell out None and kAny, since values are
// given by position and kAuto comes after them.
const AirSets kAirItem = {{
    // floor 1
    {{{Block5, 2.5, +0.5, DoubleCoin, kItem}, {Block5, 2.5, -0.5, DoubleCoin, kItem},
      {Block5, 2.5, +1, DoubleCoin, kItem},
      {Block5, 2.5, -0.5}, {Block5, 2.5, +0.5}, {Block5, 2.5, +1, Life5, kItem}}},
    {{{Block5, 2.5, +1, WideZone, kItem}, {Block5, 2.5, -1, WideZone, kItem}, {Block5, 2.5, +1, WideZone, kItem},
      {Block5, 2.5, -1}, {Block5, 2.5, +2, Box}, {Block5, 2.5, 0, Life5, kItem}}},
    {{{Block5, 2.5, +0.5, DoublePoints, kItem}, {Block5, 2.5, +1, DoublePoints, kItem},
      {Block5, 2.5, -1, DoublePoints, kItem},
      {Block5, 2.5, +1}, {Block5, 2.5, -1}, {Block5, 2.5, +1.5, Life5, kItem}}},
    {{{Block5, 10, +0.5, ItemSpring, kItem, kAuto}, {Block5, 10, -1, ItemSpring, kItem, kAuto},
      {Block5, 10, +1, ItemSpring, kItem, kAuto},
      {Block5, 2.5, -1, None, kAny, kAuto}, {Block5, 2.5, +1.5}, {Block5, 2.5, +1, Life5, kItem}}},
    // floor 2
    {{{Block4, 1.5, +0.5, DoubleCoin, kItem}, {Block4, 1.5, -1, DoubleCoin, kItem},
      {Block4, 1.5, +0.5, DoubleCoin, kItem},
      {Block5, 2.5, +1}, {Block5, 2.5, +1}, {Block5, 2.5, +1, Life5, kItem}}},
    {{{Block4, 1.5, 0, DoublePoints, kItem}, {Block4, 1.5, +0.5, DoublePoints, kItem},
      {Block5, 2.5, +1, DoublePoints, kItem},
      {Block5, 2.5, -1}, {Block4, 1.5, +1, Box}, {Block5, 2.5, +0.5, Life5, kItem}}},
    {{{Block4, 1.5, +0.5, WideZone, kItem}, {Block5, 2.5, -0.5, WideZone, kItem}, {Block5, 2.5, +0.5, WideZone, kItem},
      {Block4, 1.5, +0.5}, {Block5, 2.5, -1}, {Block5, 2.5, +0.5, Life5, kItem}}},
    {{{Block5, 10, 0, ItemSpring, kItem, kAuto}, {Block5, 10, +1, ItemSpring, kItem, kAuto},
      {Block5, 10, -1, ItemSpring, kItem, kAuto},
      {Block5, 2.5, +0.5, None, kAny, kAuto}, {Block5, 2.5, +1, Box}, {Block4, 1.5, +0.5, Life5, kItem}}},
    // floor 3
    {{{Block4, 1.5, +0.5, DoubleCoin, kItem}, {Block4, 1.5, -1, DoubleCoin, kItem},
      {Block4, 2.5, +0.5, DoubleCoin, kItem},
      {Block5, 2.5, +1}, {Block6, 3.5, +1}, {Block5, 2.5, +1, Life5, kItem}}},
    {{{Block4, 1.5, 0, DoublePoints, kItem}, {Block4, 1.5, +0.5, DoublePoints, kItem},
      {Block6, 3.5, +1, DoublePoints, kItem},
      {Block5, 2.5, -1}, {Block4, 1.5, +1}, {Block5, 2.5, +0.5, Life5, kItem}}},
    {{{Block4, 1.5, +0.5, WideZone, kItem}, {Block6, 3.5, -0.5, WideZone, kItem}, {Block5, 2.5, +0.5, WideZone, kItem},
      {Block4, 1.5, +0.5}, {Block5, 2.5, -1}, {Block5, 2.5, +0.5, Life5, kItem}}},
    {{{Block5, 10, 0, ItemSpring, kItem, kAuto}, {Block5, 10, +1, ItemSpring, kItem, kAuto},
      {Block6, 10, -1, ItemSpring, kItem, kAuto},
      {Block5, 2.5, +0.5, None, kAny, kAuto}, {Block5, 2.5, +1}, {Block4, 1.5, +0.5, Life5, kItem}}},
    // floor 4
    {{{Block4, 1.5, +1, DoubleCoin, kItem}, {Block4, 1.5, 0, DoubleCoin, kItem}, {Block6, 3.5, -1, DoubleCoin, kItem},
      {Block5, 2.5, +2}, {Block6, 3.5, +1}, {Block5, 2.5, -1, Life5, kItem}}},
    {{{Block4, 1.5, 0, DoublePoints, kItem}, {Block4, 1.5, +0.5, DoublePoints, kItem},
      {Block6, 3.5, +1, DoublePoints, kItem},
      {Block5, 2.5, +2}, {Block4, 1.5, +0.5}, {Block5, 2.5, -1, Life5, kItem}}},
    {{{Block4, 1.5, +1, WideZone, kItem}, {Block6, 3.5, +0.5, WideZone, kItem}, {Block5, 2.5, -1, WideZone, kItem},
      {Block4, 1.5, +0.5}, {Block4, 1.5, +0.5}, {Block5, 2.5, +0.5, Life5, kItem}}},
    {{{Block5, 10, 0, ItemSpring, kItem, kAuto}, {Block6, 10, -2, ItemSpring, kItem, kAuto},
      {Block6, 10, +1, ItemSpring, kItem, kAuto},
      {Block4, 1.5, +1, None, kAny, kAuto}, {Block5, 2.5, +1}, {Block4, 1.5, +1, Life5, kItem}}},
}};

// Nearly every plate changes the speed, and three have no option: the last ones of floor 2's
// fourth set, floor 3's first and floor 4's fourth. Floor 1 is all Accel. On floors 2 and 3 a set
// keeps to one kind, with Slow in the fourth variant only. Floor 4 mixes both within each set, and
// there no two Slow plates stand next to each other: its second set runs Accel, Accel, Slow,
// Accel, Slow, Accel. The third set of floor 3 is the same as the third of floor 1 in
// kAirObstacle.
const AirSets kAirSpeed = {{
    // floor 1
    {{{Block5, 2.5, 0, Accel}, {Block5, 2.5, 0, Accel}, {Block5, 2.5, +1, Accel},
      {Block5, 2.5, 0, Accel}, {Block5, 2.5, +1, Accel}, {Block5, 2.5, +1, Accel}}},
    {{{Block5, 2.5, +1, Accel}, {Block5, 2.5, 0, Accel}, {Block5, 2.5, -1, Accel},
      {Block5, 2.5, +1, Accel}, {Block5, 2.5, +1, Accel}, {Block5, 2.5, +1, Accel}}},
    {{{Block5, 2.5, +1, Accel}, {Block5, 2.5, 0, Accel}, {Block5, 2.5, +1, Accel},
      {Block5, 2.5, 0, Accel}, {Block5, 2.5, 0, Accel}, {Block5, 2.5, +1, Accel}}},
    {{{Block5, 2.5, 0, Accel}, {Block5, 2.5, +1, Accel}, {Block5, 2.5, 0, Accel},
      {Block5, 2.5, +1, Accel}, {Block5, 2.5, 0, Accel}, {Block5, 2.5, +1, Accel}}},
    // floor 2
    {{{Block5, 2.5, +0.5, Accel}, {Block5, 2.5, 0, Accel}, {Block6, 3.5, +0.5, Accel},
      {Block5, 2.5, 0, Accel}, {Block6, 3.5, +1, Accel}, {Block5, 2.5, +1, Accel}}},
    {{{Block5, 2.5, +0.5, Accel}, {Block5, 2.5, 0, Accel}, {Block6, 3.5, -1, Accel},
      {Block6, 3.5, +1.5, Accel}, {Block5, 2.5, +1, Accel}, {Block5, 2.5, +1, Accel}}},
    {{{Block5, 2.5, +0.5, Accel}, {Block5, 2.5, 0, Accel}, {Block6, 3.5, +1, Accel},
      {Block5, 2.5, 0, Accel}, {Block5, 2.5, +0.5, Accel}, {Block6, 3.5, +1, Accel}}},
    {{{Block4, 1.5, +0.5, Slow}, {Block5, 2.5, +1, Slow}, {Block4, 1.5, 0, Slow},
      {Block5, 2.5, +0.5, Slow}, {Block4, 1.5, 0, Slow}, {Block5, 2.5, +1}}},
    // floor 3
    {{{Block4, 1.5, +0.5, Accel}, {Block4, 1.5, +0.5, Accel}, {Block4, 1.5, -0.5, Accel},
      {Block4, 1.5, +0.5, Accel}, {Block4, 1.5, +0.5, Accel}, {Block5, 2.5, +0.5}}},
    {{{Block4, 1.5, 0, Accel}, {Block4, 1.5, 0, Accel}, {Block5, 2.5, +0.5, Accel},
      {Block4, 3.5, +1.5, Accel}, {Block4, 1.5, +1, Accel}, {Block4, 1.5, +0.5, Accel}}},
    {{{Block4, 1.5, 0, Accel}, {Block6, 3.5, -0.5, Accel}, {Block4, 1.5, +1, Accel},
      {Block5, 2.5, +1.5, Accel}, {Block4, 1.5, +1, Accel}, {Block4, 1.5, 0, Accel}}},
    {{{Block5, 2.5, +1, Slow}, {Block4, 1.5, -1, Slow}, {Block5, 2.5, +1, Slow},
      {Block5, 2.5, +0.5, Slow}, {Block4, 1.5, +1, Slow}, {Block6, 3.5, +0.5, Slow}}},
    // floor 4
    {{{Block4, 1.5, +1, Accel}, {Block5, 2.5, 0, Accel}, {Block6, 3.5, -1, Accel},
      {Block6, 3.5, +2, Slow}, {Block4, 1.5, +1, Accel}, {Block5, 2.5, -1, Accel}}},
    {{{Block5, 2.5, 0, Accel}, {Block4, 1.5, +0.5, Accel}, {Block6, 3.5, +2, Slow},
      {Block4, 1.5, +1, Accel}, {Block4, 1.5, +0.5, Slow}, {Block4, 1.5, -1, Accel}}},
    {{{Block4, 1.5, +1, Accel}, {Block6, 3.5, +0.5, Accel}, {Block5, 2.5, -1, Slow},
      {Block4, 1.5, +0.5, Accel}, {Block4, 1.5, +0.5, Slow}, {Block5, 2.5, +0.5, Accel}}},
    {{{Block4, 1.5, 0, Accel}, {Block4, 1.5, -2, Accel}, {Block5, 2.5, +1, Slow},
      {Block6, 3.5, +1, Accel}, {Block6, 3.5, +1, Slow}, {Block6, 3.5, +1}}},
}};
// clang-format on

} // namespace jolvak::plate_sets
