// The one shape of everything a player owns, counts or chooses.
#pragma once

#include "engine/base/ref.h"

#include <string>

namespace jolvak {

struct VeltraItemDTO : engine::Creatable<VeltraItemDTO> {
    bool init() { return true; }
    /// Copies all but `nItemExtra` and `strItemExtra`.
    bool init(const VeltraItemDTO* other);

    std::string strAuthSeq;
    int nItemType = 0;
    int nItemID = 0;
    int nItemAttr = 0;  ///< 1 for an owned hero and a reached achievement
    int nItemExtra = 0; ///< 1 once an achievement's reward is taken; not stored
    int nItemCount = 0; ///< a count, a level or the value of a setting
    std::string strUpdateTime;
    std::string strItemExtra;
    // The SOAP item requests keep a pending attribute, amount and operation in these.
    int nExtra1 = 0;
    int nExtra2 = 0; ///< on the single-charm row, the seconds until the next charm
    int nExtra3 = 0;
};

} // namespace jolvak
