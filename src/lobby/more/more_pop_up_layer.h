// The pop-up behind the lobby's "more" button: the settings and the profile, each on a tab.
#pragma once

#include "ui/touch_layer.h"

namespace jolvak {

class CreditsLayer;
class ProfileLayer;
class SetUpLayer;
class TabbedPanel;

class morePopUpLayer : public Creatable<morePopUpLayer, Modal> {
public:
    /// Opens on the settings.
    bool init();
    void destoryPopUp() override;
    void keyBackClicked() override;

    void changeMenu(bool settings);

    void callCreditsLayer();
    void destoryCreditsLayer();

private:
    void showPage(bool settings);

    TabbedPanel* tabs = nullptr;
    SetUpLayer* settingsPage = nullptr;
    ProfileLayer* profilePage = nullptr;
    CreditsLayer* creditsLayer = nullptr;
};

} // namespace jolvak
