/*
 * Shows achievements as cards with progress, reward and a claim button. A bar takes its record by
 * index and draws its state from the player's inventory, where the achievement's code finds both
 * whether it is reached and whether its reward is taken. The list refreshes its rows together once
 * achievements change.
 */
#include "social/missions/achievements_list.h"

#include "net/server_loading_layer.h"
#include "social/missions/goal_card.h"
#include "state/dao.h"
#include "ui/layout.h"

namespace jolvak {

bool AchievementBar::init() {
    card = addChild(GoalCard::create("mission_pop_bar_04.png", "업적명", "/ 1"));
    trophy = addPicture(card, "mission_pop_trophy.png", {68, GoalCard::kLineY});
    claimButton = addChildAt(BtnSprite::create(GoalCard::kClaimButton), GoalCard::kButtonOffset);
    // A reward that is taken can be asked for again: the server decides.
    buttons.add(claimButton, [this] { claim(); },
                {.delayed = false, .locks = false, .when = [this] { return isReached(); }});
    return true;
}

void AchievementBar::setBarData(const BarData& data, int dataIndex) {
    Bar::setBarData(data, dataIndex);
    achievement = recordAt<VeltraAchieveObjDTO>(data, dataIndex);
    achieveRewardGain();
}

void AchievementBar::achieveRewardGain() {
    // Without a record the card is left as it was.
    if (!achievement)
        return;
    const VeltraItemDTO* row = inventory().find(getCode());
    // A missing inventory row counts as not taken.
    rewardTaken = row && row->nItemExtra != 0;
    showState();

    card->showTitle(catalogues().itemName(getCode()));
    card->showProgress(inventory().count(achievement->nAchieveType), achievement->nConditionNum);
    if (const VeltraPointItemDTO* reward = catalogues().pointItemDict.find(getCode()))
        card->showReward(reward->nItemID, catalogues().amount(reward->nProductID));
    else
        card->hideReward();
}

void AchievementBar::scheduleAchieveRewardGain(float dt) {
    gainTimer += dt;
    // Frame times add up until they pass the wait; the timer then returns to zero so that a later
    // run waits in full.
    if (gainTimer <= GoalCard::kRewardWait)
        return;
    unschedule(&AchievementBar::scheduleAchieveRewardGain);
    gainTimer = 0;
    rewardTaken = true;
    showState();
}

bool AchievementBar::isReached() const {
    return inventory().attribute(getCode()) > 0;
}

void AchievementBar::showState() {
    // The trophy stays once the reward is taken, but the claim picture needs a goal reached and a
    // reward not yet taken. Reached and taken therefore gives a trophy with the idle button.
    trophy->setVisible(isReached() || rewardTaken);
    claimButton->setDisplayFrame(isReached() && !rewardTaken ? GoalCard::kClaimButton : GoalCard::kIdleButton);
}

void AchievementBar::claim() {
    // The code is stored before the request goes out, so it is already in place when the reply
    // comes.
    serverLayer().pendingAchieveCode = getCode();
    serverLayer().sendAndWait(Request::AchieveReward, _putJsonInt("achieveCode", getCode()));
}

void AchievementsList::addArray(int end) {
    appendData(DAO::getInstance()->getAchievementsArray(end));
}

void AchievementsList::setAchieveComplete() {
    for (Bar* row : getRows())
        static_cast<AchievementBar*>(row)->achieveRewardGain();
}

} // namespace jolvak
