/*
 * Fills an ordinary gold pack, whose bill code and name are both the decimal code.
 */
#include "state/records/content.h"

#include <fmt/core.h>

namespace jolvak {

bool VeltraCashItemDTO::init(int code, int gold, int price) {
    nIndex = gold;
    nPrice = price;
    strDesc = fmt::format("购买金{}两", gold);
    strBillCode = strName = std::to_string(code);
    return true;
}

} // namespace jolvak
