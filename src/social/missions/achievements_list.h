// The scrolling list of achievements, and its row.
#pragma once

#include "state/records/definitions.h"
#include "ui/lists/vertical_scroll_layer.h"

namespace jolvak {

class GoalCard;

class AchievementBar : public Creatable<AchievementBar, Bar> {
public:
    bool init();
    void setBarData(const BarData& data, int dataIndex) override;

    /// Shows the row's achievement again, as the inventory has it now.
    void achieveRewardGain();
    /// Once scheduled, marks the reward as taken after a wait.
    void scheduleAchieveRewardGain(float dt);

    /// 0 while the row is empty.
    int getCode() const { return achievement ? achievement->code() : 0; }
    BtnSprite* getClaimButton() const { return claimButton; }

private:
    bool isReached() const;
    void showState();
    void claim();

    GoalCard* card = nullptr;
    Sprite* trophy = nullptr;
    BtnSprite* claimButton = nullptr;
    Ref<VeltraAchieveObjDTO> achievement;
    bool rewardTaken = false;
    float gainTimer = 0;
};

/// The surprise missions. There are none to load, so it stays empty.
class EventMissionList : public Creatable<EventMissionList, VerticalScrollLayer> {
protected:
    Bar* createItem(int /*index*/) override { return AchievementBar::create(); }
};

/// Reads on from the global state's paging cursor.
class AchievementsList : public Creatable<AchievementsList, VerticalScrollLayer> {
public:
    /// Refreshes every row.
    void setAchieveComplete();

protected:
    Bar* createItem(int /*index*/) override { return AchievementBar::create(); }
    void addArray(int end) override;
};

} // namespace jolvak
