// The face of a mission or an achievement: its title, how far it has come, and what it pays.
#pragma once

#include "engine/nodes/scale9_sprite.h"
#include "state/engine_names.h"

namespace jolvak {

class StrokeText;

class GoalCard : public Creatable<GoalCard, Scale9Sprite> {
public:
    static constexpr Size kSize{907, 86};
    /// The height at which the card's contents stand.
    static constexpr float kLineY = 44;
    /// From the card's centre to that of the button that claims its reward.
    static constexpr Vec2 kButtonOffset{395, 0};
    static constexpr std::string_view kClaimButton = "mission_pop_btn_01.png";
    static constexpr std::string_view kIdleButton = "mission_pop_btn_02.png";
    /// Seconds after which a reward that was asked for counts as taken.
    static constexpr float kRewardWait = 10;

    bool init(std::string_view frameName, std::string_view title, std::string_view target);

    void showTitle(std::string_view title);
    /// A count beyond the target shows as the target.
    void showProgress(int count, int target);
    /// Any currency but coins shows as gold.
    void showReward(int currency, int amount);
    void hideReward();

private:
    void placeProgress();

    StrokeText* nameLabel = nullptr;
    StrokeText* progressLabel = nullptr;
    StrokeText* targetLabel = nullptr;
    Sprite* rewardIcon = nullptr;
    StrokeText* rewardLabel = nullptr;
};

} // namespace jolvak
