// The sets that are the same every time.
#include "run/patterns/plate_sets.h"

namespace jolvak::plate_sets {

using enum PlateType;
using enum PlateOption;

// clang-format off
const PlateSet kFloorNormal = {{
    {Hidden, 2.5, 0}, {Hidden, 2.5, 0}, {Hidden, 2.5, +0.4},
    {Block1, 2.5, +0.4}, {Block2, 2.5, +1.2}, {Block3, 2.5, +1}}};

// A row gives type, apex, rise, option, limit and the auto flag, and its jump leads to the next
// row's plate. The rises here add up to 3 m.
const PlateSet kFloorAuto = {{
    {Hidden, 2.5, 0, None, kAny, kAuto}, {Hidden, 2.5, +0.4}, {Block1, 2.5, 0},
    {Block1, 2.5, +0.4}, {Block2, 2.5, +1.2}, {Block3, 2.5, +1}}};

// The spring's jump peaks at 30 m and ends 20 m up, so the hero falls 10 m onto a plate whose
// arrival is not judged.
const PlateSet kFloorSpring = {{
    {Hidden, 30, +20, BigSpring, kAny, kAuto}, {Block5, 2.5, 0, None, kAny, kAuto}, {Block5, 2.5, +0.5},
    {Block5, 2.5, +0.5}, {Block5, 2.5, +0.5}, {Block5, 2.5, +0.5}}};

// The last jump peaks at 1.5 m instead of 2.5, which leaves a fall of only 0.5 m.
const PlateSet kFloorFever = {{
    {Hidden, 2.5, 0, StartFever}, {Hidden, 2.5, 0, None, kAny, kAuto}, {Hidden, 2.5, +0.4},
    {Block1, 2.5, +0.4}, {Block2, 2.5, +1.2}, {Block3, 1.5, +1}}};

// As kFloorFever, but with the couple option on the first plate, whose arrival is not judged
// either.
const PlateSet kFloorCoupleFever = {{
    {Hidden, 2.5, 0, CoupleFever, kAny, kAuto}, {Hidden, 2.5, 0, None, kAny, kAuto}, {Hidden, 2.5, +0.4},
    {Block1, 2.5, +0.4}, {Block2, 2.5, +1.2}, {Block3, 1.5, +1}}};

// The couple plate comes before the spring, and the unjudged arrivals last until the landing after
// it.
const PlateSet kFloorCoupleFever2 = {{
    {Hidden, 2.5, 0, CoupleFever, kAny, kAuto}, {Hidden, 30, +20, BigSpring, kAny, kAuto},
    {Block5, 2.5, +0.5, None, kAny, kAuto},
    {Block5, 2.5, +0.5}, {Block5, 2.5, +0.5}, {Block5, 2.5, +0.5}}};

// Two option plates in a row, so the first three arrivals go unjudged.
const PlateSet kFloorCoupleFever3 = {{
    {Hidden, 2.5, 0, CoupleFever, kAny, kAuto}, {Hidden, 2.5, 0, StartFever, kAny, kAuto},
    {Hidden, 2.5, +0.4, None, kAny, kAuto},
    {Block1, 2.5, +0.4}, {Block2, 2.5, +1.2}, {Block3, 1.5, +1}}};

// The fever plate is where the spring lands. Its own jump is level, so the set climbs 21.5 m and
// not 22.
const PlateSet kFloorCoupleFever4 = {{
    {Hidden, 2.5, 0, CoupleFever, kAny, kAuto}, {Hidden, 30, +20, BigSpring, kAny, kAuto},
    {Block5, 2.5, 0, StartFever, kAny, kAuto},
    {Block5, 2.5, +0.5, None, kAny, kAuto}, {Block5, 2.5, +0.5}, {Block5, 2.5, +0.5}}};

// The order of kFloorCoupleFever4 without its couple plate.
const PlateSet kFloorStartCombo = {{
    {Hidden, 30, +20, BigSpring, kAny, kAuto}, {Block5, 2.5, 0, StartFever, kAny, kAuto}, {Block5, 2.5, +0.5},
    {Block5, 2.5, +0.5}, {Block5, 2.5, +0.5}, {Block5, 2.5, +0.5}}};

// Differs from kFloorNormal only in the unjudged first arrival.
const PlateSet kFloorNextOn1 = {{
    {Hidden, 2.5, 0, None, kAny, kAuto}, {Hidden, 2.5, 0}, {Hidden, 2.5, +0.4},
    {Block1, 2.5, +0.4}, {Block2, 2.5, +1.2}, {Block3, 2.5, +1}}};

// Life20 sits on the second plate, the first visible one.
const PlateSet kFloorNextOn2 = {{
    {Hidden, 2.5, 0, None, kAny, kAuto}, {Block1, 2.5, +0.4, Life20}, {Block1, 2.5, 0},
    {Block2, 2.5, +0.4}, {Block2, 2.5, +1.2}, {Block3, 2.5, +1}}};

// The fourth jump is level here, so the set climbs 2.6 m, not the 3 m of kFloorNextOn2.
const PlateSet kFloorNextOn3And4 = {{
    {Hidden, 2.5, 0, None, kAny, kAuto}, {Block1, 2.5, +0.4, Life20}, {Block1, 2.5, 0},
    {Block1, 2.5, 0}, {Block2, 2.5, +1.2}, {Block3, 2.5, +1}}};

// Six equal steps of 0.5 m.
const PlateSet kAirAuto = {{
    {Block5, 2.5, +0.5, None, kAny, kAuto}, {Block5, 2.5, +0.5}, {Block5, 2.5, +0.5},
    {Block5, 2.5, +0.5}, {Block5, 2.5, +0.5}, {Block5, 2.5, +0.5}}};

// Three level jumps, then three of 1 m each.
const PlateSet kAirFloor = {{
    {Block5, 2.5, 0}, {Block5, 2.5, 0}, {Block5, 2.5, 0}, {Block5, 2.5, +1}, {Block5, 2.5, +1}, {Block5, 2.5, +1}}};
// clang-format on

} // namespace jolvak::plate_sets
