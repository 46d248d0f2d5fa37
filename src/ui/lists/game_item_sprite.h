// The item icon of the shops and dialogs: a picture with a reward, a bonus, an owned count and a sale badge.
#pragma once

#include "engine/nodes/sprite.h"
#include "state/engine_names.h"

namespace jolvak {

class StrokeText;

enum class SaleType { None = 0, Sale = 1, Event = 2 };

/// Rates are fractions: 0.1 shows as 10%.
class GameItemSprite : public Creatable<GameItemSprite, Sprite> {
public:
    /// Null when no loaded sheet has the frame.
    static GameItemSprite* createWithSpriteFrameName(std::string_view frameName, int rewardCount = 0,
                                                     float bonusRate = 0, bool showReward = false, int ownedCount = 0,
                                                     bool showCount = false, SaleType saleType = SaleType::None,
                                                     float saleRate = 0);

    /// With no picture, and all four parts hidden.
    bool init();
    bool init(std::string_view frameName);

    /// The bonus shows whenever its rate is not 0.
    void setItemRewardCount(int count, float rate, bool show);
    void setItemCount(int count, bool show);
    /// An unknown type changes only the rate.
    void setEventRate(SaleType saleType, float rate);
    /// Scales the content size as well as the picture.
    void setScaleSize(float factor);

    /// For lists, to remember where a touch began.
    void setIsSelected(bool isSelected) { selected = isSelected; }
    bool getIsSelected() const { return selected; }

private:
    StrokeText* rewardLabel = nullptr;
    StrokeText* bonusLabel = nullptr;
    Sprite* countBadge = nullptr;
    Label* countLabel = nullptr;
    Sprite* saleBadge = nullptr;
    Label* saleLabel = nullptr;
    bool selected = false;
};

} // namespace jolvak
