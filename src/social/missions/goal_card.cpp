/*
 * Builds a card from a stretched frame, three labels on one line and a reward icon, then lets its
 * owner change the texts. The progress label has no fixed place: it follows the left edge of the
 * target label, so `placeProgress` must run after each change of the target.
 */
#include "social/missions/goal_card.h"

#include "state/items/item_codes.h"
#include "state/util/text.h"
#include "ui/layout.h"
#include "ui/text/frame_names.h"

#include <fmt/core.h>

namespace jolvak {
namespace {

constexpr float kFontSize = 30;
/// The reward is drawn on its icon at half size: this keeps it near 18 points on the screen.
constexpr float kRewardFontSize = 36;
constexpr std::string_view kNoReward = "mission_pop_itembox.png";

} // namespace

bool GoalCard::init(std::string_view frameName, std::string_view title, std::string_view target) {
    initWithSpriteFrameName(frameName);
    setPreferredSize(kSize);
    // The top and bottom insets add up to the card's full height of 86, so only the middle
    // stretches, over 907 - 115 - 45 = 747 units of width.
    setInsets({.left = 115, .top = 43, .right = 45, .bottom = 43});

    nameLabel = addText(this, title, kFontSize, {300, kLineY});
    targetLabel = addText(this, target, kFontSize, {690, kLineY}, {.anchor = kAnchorRight});
    progressLabel = addText(this, "0", kFontSize, {0, kLineY}, {.anchor = kAnchorRight, .colour = {255, 255, 0}});
    placeProgress();

    rewardIcon = addPicture(this, kNoReward, {768, kLineY});
    rewardIcon->setScale(0.487f);
    // Shown at half size over a busy picture, so it needs a heavy outline.
    rewardLabel = rewardIcon->addChildAt(StrokeText::create("+1", font::kText, kRewardFontSize, 4),
                                         rewardIcon->getContentSize().at(0.5f, 0.2f));
    hideReward();
    return true;
}

void GoalCard::showTitle(std::string_view title) {
    nameLabel->setString(title);
}

void GoalCard::showProgress(int count, int target) {
    targetLabel->setString("/ " + StringTools::getCommaString(target));
    progressLabel->setString(StringTools::getCommaString(std::min(count, target)));
    placeProgress();
}

void GoalCard::placeProgress() {
    // Both labels are anchored at their right. With a target 120 wide ending at 690, the progress
    // ends at 690 - 120 - 10 = 560.
    progressLabel->setPositionX(targetLabel->getPositionX() - targetLabel->getWidth() - 10);
}

void GoalCard::showReward(int currency, int amount) {
    rewardIcon->setDisplayFrame(currencyFrame(currency == item::Coins ? item::Coins : item::Gold));
    rewardLabel->setString("+" + StringTools::getCommaString(amount));
    rewardLabel->setVisible(true);
}

void GoalCard::hideReward() {
    // The icon itself stays visible and goes back to the box picture; only the amount disappears.
    rewardIcon->setDisplayFrame(kNoReward);
    rewardLabel->setVisible(false);
}

} // namespace jolvak
