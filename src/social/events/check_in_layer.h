// The check-in card: a stamp for each day in a row, and a reward on the seventh. It only shows; it credits nothing.
#pragma once

#include "ui/touch_layer.h"

#include <array>

namespace jolvak {

class CheckInLayer : public Creatable<CheckInLayer, Modal> {
public:
    /// Hidden until `setPopup`.
    bool init();
    void onEnter() override;
    void destoryPopUp() override;

    /// `reward` is the product that the seventh day gives.
    void setPopup(int reward);
    /// Stamps the next day, and goes on until the card is up to date.
    void startStamp();
    /// Reveals the seventh day's reward, then closes.
    void giveRewardItem();

private:
    static constexpr int kPlainDays = 6;

    /// The seventh day has come, and there is a reward that has not been revealed yet.
    bool isRewardDue() const;
    void finishStamping();

    std::array<Sprite*, kPlainDays> stamps{};
    BtnSprite* seventhDayButton = nullptr;
    Sprite* rewardPicture = nullptr;
    Label* rewardLabel = nullptr;
    int rewardCode = 0;
    int stampIndex = 0;
};

} // namespace jolvak
