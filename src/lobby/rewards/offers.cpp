/*
 * Tells from the total of runs which offer is due, and stores nothing itself.
 */
#include "lobby/rewards/offers.h"

#include "state/dao.h"
#include "ui/weighted_roll.h"

namespace jolvak::offer {
namespace {

constexpr int kPlayPrizes = 8;

bool isEveryNthRun(int n) {
    const int runs = inventory().count(item::TotalPlayCount);
    return runs != 0 && runs % n == 0;
}

} // namespace

bool isNewbiePackageDue() {
    return isEveryNthRun(5);
}

bool isTimeSaleDue() {
    return isEveryNthRun(7);
}

bool isReviewDue() {
    return isEveryNthRun(3) && inventory().count(item::IsReviewEventComplete) == 0 &&
           DAO::getInstance()->getIsReViewPopUp();
}

// Run 0 also divides by 3, and only an equal `PlayReward369` holds it back. As nothing is recorded
// here, a second call may draw a different prize.
std::optional<int> drawPlayPrize() {
    const int runs = inventory().count(item::TotalPlayCount);
    if (runs % 3 != 0 || runs == inventory().count(item::PlayReward369))
        return std::nullopt;
    return rollBelow(kPlayPrizes);
}

} // namespace jolvak::offer
