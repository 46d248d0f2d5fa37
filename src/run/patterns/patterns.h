// One entry of the climb: a plate, and the jump from it to the next one.
#pragma once

#include "run_view/world/plates/plate_kinds.h"
#include "state/engine_names.h"

namespace jolvak {

/// Metres and seconds, unless a name says pixels. The first three fields are given, and decide the rest.
struct JumpInfo {
    float apexHeight = 0;
    /// Of the landing point above the start.
    float rise = 0;
    float gravity = 0;

    float startSpeed = 0;
    float sideSpeed = 0;
    float riseTime = 0;
    float fallTime = 0;
    float spanPx = 0;
    float risePx = 0;

    Vec2 landingOffset() const { return {spanPx, risePx}; }
};

class Patterns : public Creatable<Patterns> {
public:
    /// Completes a record from its first three fields.
    static JumpInfo setExtraJumpInfo(JumpInfo jump);

    bool init(PlateType type, PlateOption option, PlateLimit limit, JumpInfo jump, JumpInfo extraJump, bool isAuto);

    PlateType plateType = PlateType::Hidden;
    PlateOption plateOption = PlateOption::None;
    PlateLimit plateLimit = PlateLimit::None;
    JumpInfo jumpInfo;
    /// The jump that a detour trap or a hop trap forces.
    JumpInfo extraJumpInfo;
    /// The arrival on this plate is not judged.
    bool isAutoJump = false;
};

} // namespace jolvak
