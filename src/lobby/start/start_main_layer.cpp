#include "lobby/start/start_main_layer.h"

#include "lobby/main_ui_layer.h"
#include "ui/layout.h"

namespace jolvak {

void StartMainLayer::setRanking(bool single) {
    isSingleRanking = single;
    removeAllChildren();
    // Both are known before either enters the scene, because the left one then has the page refreshed.
    leftLayer = StartLeftLayer::create();
    rightLayer = StartRightLayer::create();
    rightLayer->setPositionX(winSize().width);
    passTouchesTo(addChild(leftLayer, 1, kLeftPanelTag));
    passTouchesTo(addChild(rightLayer, 0, kRightPanelTag));
}

void StartMainLayer::changeRanking(bool single) {
    isSingleRanking = single;
    mainUi().changeRanking(single);
}

void StartMainLayer::UpdateFriendShipPoint() {
    if (rightLayer)
        rightLayer->UpdateFriendShipPoint();
}

} // namespace jolvak
