/*
 * Fills in a plate entry and derives its two jumps, the regular and the forced one, from apex,
 * rise and gravity.
 */
#include "run/patterns/patterns.h"

#include "run_view/run_units.h"

#include <cmath>

namespace jolvak {

// Gravity must be positive and the rise no higher than the apex, or the roots fail. Apex 5, rise 0
// and gravity 10 give 1 s up, 1 s down, 10 m/s upwards, 5 m/s sideways and a span of 10 m.
JumpInfo Patterns::setExtraJumpInfo(JumpInfo jump) {
    jump.riseTime = std::sqrt(2 * jump.apexHeight / jump.gravity);
    jump.fallTime = std::sqrt(2 * (jump.apexHeight - jump.rise) / jump.gravity);
    jump.startSpeed = std::sqrt(2 * jump.gravity * jump.apexHeight);
    jump.sideSpeed = jump.startSpeed * 0.5f;
    // Gravity cancels out here: it changes the duration of a jump, not its span.
    jump.spanPx = jump.sideSpeed * (jump.riseTime + jump.fallTime) * kPixelsPerMetre;
    jump.risePx = jump.rise * kPixelsPerMetre;
    return jump;
}

bool Patterns::init(PlateType type, PlateOption option, PlateLimit limit, JumpInfo jump, JumpInfo extraJump,
                    bool isAuto) {
    plateType = type;
    plateOption = option;
    plateLimit = limit;
    jumpInfo = setExtraJumpInfo(jump);
    extraJumpInfo = setExtraJumpInfo(extraJump);
    isAutoJump = isAuto;
    return true;
}

} // namespace jolvak
