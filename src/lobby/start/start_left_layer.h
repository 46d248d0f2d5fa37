// The start page's left half: the frame around the friend ranking.
#pragma once

#include "ui/touch_layer.h"

namespace jolvak {

class GiftLayer;
class singleRankingSprite;
class StartMainLayer;

class StartLeftLayer : public Creatable<StartLeftLayer, TouchLayer> {
public:
    bool init();
    void onEnter() override;
    void ccTouchesEnded(const Touch& touch) override;

    /// Makes a new list for the single ranking; there is none for the couple ranking.
    void changeRanking(bool single);
    /// The box that the list fills.
    Rect getClipingRect() const { return clipRect; }
    /// Flashes the ranking's name, if the player wants guides.
    void ShowUiGuide();

    void callGiftLayerPopUp();
    void destoryGiftLayerPopUp();
    bool isGiftOpen() const { return giftLayer != nullptr; }

    // Passed on to the list.
    void scrollTo(int topRow);
    void sendAmuletComple(int row);
    void setIsSingleAmulet();
    std::optional<int> selectedRow() const;

private:
    void createRanking();
    void showMyRank();
    StartMainLayer& page() const;

    Rect clipRect;
    Sprite* guideTitle = nullptr;
    singleRankingSprite* singleList = nullptr;
    GiftLayer* giftLayer = nullptr;
    bool isSingleRanking = true;
};

} // namespace jolvak
