// Which of the lobby's offers the number of runs played has earned.
#pragma once

#include <optional>

namespace jolvak::offer {

bool isNewbiePackageDue();
bool isTimeSaleDue();
bool isReviewDue();

/// The index of a prize, if the play reward is due.
std::optional<int> drawPlayPrize();

} // namespace jolvak::offer
