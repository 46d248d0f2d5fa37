// The missions pop-up. Of its three tabs the player sees only the achievements.
#pragma once

#include "ui/lobby.h"
#include "ui/touch_layer.h"

namespace jolvak {

class TabbedPanel;

class MissionLayer : public Creatable<MissionLayer, Modal> {
public:
    bool init();
    void onEnter() override;
    void destoryPopUp() override { lobby().destoryMissionPopUp(); }

    /// Builds the tab's list afresh. An unknown tab is ignored.
    void changeMenu(MissionTab tab);
    Rect getClipingRect() const { return listArea; }

    // Each does nothing while its list is not the one shown.
    void createMission(int code);
    void setAchieveComplete();

private:
    void addTabs();
    Layer* createList(MissionTab tab) const;

    TabbedPanel* tabs = nullptr;
    Sprite* banner = nullptr;
    Rect listArea;
    Layer* list = nullptr;
};

} // namespace jolvak
