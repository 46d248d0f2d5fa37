// The start page's right half: the play hero on a stage with the play pet beside it. Each leads to its shop.
#pragma once

#include "ui/lobby.h"
#include "ui/touch_layer.h"

namespace jolvak {

class HeroPetSprite;
class StrokeNumber;

class StartRightLayer : public Creatable<StartRightLayer, TouchLayer> {
public:
    bool init();
    void ccTouchesBegan(const Touch& touch) override;
    void ccTouchesEnded(const Touch& touch) override;

    void changeCharacter();
    void changePet();
    void UpdateFriendShipPoint();

    /// Opens the news hub.
    void CallAnnouncementPopUp();
    void CallEventPopUp();
    void CallFriendShopPopUp();
    /// Opens the host's offer wall.
    void CallChargingPopUp();

private:
    void addStage();
    Scale9Sprite* addScoreBox();
    void CreateMenuBtn(const Node& scoreBox);
    /// The shop of the figure under the finger.
    std::optional<Page> shopAt(const Touch& touch) const;

    Sprite* heroPicture = nullptr;
    HeroPetSprite* petFigure = nullptr;
    StrokeNumber* friendPointNumber = nullptr;
    std::optional<Page> touchedShop;
};

} // namespace jolvak
