// Last week's ranking: the best three singles or couples, and the player's own result. It grants nothing.
#pragma once

#include "ui/touch_layer.h"

namespace jolvak {

class TabbedPanel;

class WeeklyRankingPopUpLayer : public Creatable<WeeklyRankingPopUpLayer, Modal> {
public:
    bool init();

    void changeList(bool single);
    void DestoryWeeklyRankingPopUp();
    void destoryPopUp() override { DestoryWeeklyRankingPopUp(); }

private:
    void addTabs();
    void setPopup();

    TabbedPanel* tabs = nullptr;
    Node* singlePage = nullptr;
    Node* couplePage = nullptr;
};

} // namespace jolvak
