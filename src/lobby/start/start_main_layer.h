// The lobby's start page: the friend ranking on the left, the play hero and the play pet on the right.
#pragma once

#include "lobby/start/start_left_layer.h"
#include "lobby/start/start_right_layer.h"

namespace jolvak {

class StartMainLayer : public Creatable<StartMainLayer, TouchLayer> {
public:
    bool init() { return true; }

    /// Builds both halves anew, the right one a window's width to the right.
    void setRanking(bool single);
    void changeRanking(bool single);
    bool getIsSingleRanking() const { return isSingleRanking; }
    void UpdateFriendShipPoint();

    StartLeftLayer* getLeftLayer() const { return leftLayer; }
    StartRightLayer* getRightLayer() const { return rightLayer; }

private:
    bool isSingleRanking = true;
    StartLeftLayer* leftLayer = nullptr;
    StartRightLayer* rightLayer = nullptr;
};

} // namespace jolvak
