/*
 * Runs a menu of two tabs whose pages are both built at the start and swapped by visibility, while
 * the credits are built on demand above them. A tap on a tab goes through changeMenu, which also
 * tells the lobby root what is shown. Closing the menu is left to the root.
 */
#include "lobby/more/more_pop_up_layer.h"

#include "lobby/main_ui_layer.h"
#include "lobby/more/credits_layer.h"
#include "lobby/more/profile_layer.h"
#include "lobby/more/set_up_layer.h"
#include "ui/panels/tabbed_panel.h"

namespace jolvak {
namespace {

constexpr int kSettingsTab = 0;
constexpr int kProfileTab = 1;
constexpr int kCreditsZ = 5;

} // namespace

bool morePopUpLayer::init() {
    addBackdrop();
    const auto onTab = [this](int tab) { changeMenu(tab == kSettingsTab); };
    tabs = passTouchesTo(addChild(TabbedPanel::create(TabbedPanelLayout::standing(), onTab)));
    tabs->addTab(kSettingsTab, "设 置");
    tabs->addTab(kProfileTab, "简 介");
    // Each page brings its own panel; this one only keeps touches off the feet of the tabs.
    tabs->getPanel()->setVisible(false);

    settingsPage = passTouchesTo(addChild(SetUpLayer::create()));
    profilePage = passTouchesTo(addChild(ProfileLayer::create()));
    // Not changeMenu, which would also set the root's UI type and guide while the menu is still
    // being built.
    showPage(true);
    return true;
}

void morePopUpLayer::destoryPopUp() {
    mainUi().destoryMorePopUp();
}

// The innermost screen gets the key: the credits, then the profile page. On the settings page it
// closes the menu.
void morePopUpLayer::keyBackClicked() {
    if (creditsLayer)
        creditsLayer->keyBackClicked();
    else if (profilePage->isVisible())
        profilePage->keyBackClicked();
    else
        destoryPopUp();
}

void morePopUpLayer::changeMenu(bool settings) {
    if (!settings)
        profilePage->hideProfileImageLayer();
    showPage(settings);
    // Set before setGuide, which picks its page by the UI type.
    mainUi().setMainUiIndex(settings ? UiType::Settings : UiType::Profile);
    mainUi().setGuide();
}

void morePopUpLayer::showPage(bool settings) {
    tabs->showTab(settings ? kSettingsTab : kProfileTab);
    settingsPage->setVisible(settings);
    profilePage->setVisible(!settings);
}

void morePopUpLayer::callCreditsLayer() {
    // A second call replaces the open credits, so no layer is left without a pointer to it.
    destoryCreditsLayer();
    creditsLayer = yieldTouchesTo(addChild(CreditsLayer::create([this] { destoryCreditsLayer(); }), kCreditsZ));
}

void morePopUpLayer::destoryCreditsLayer() {
    // The pointer is cleared before the removal, so keyBackClicked can't reach a removed layer.
    removeChild(std::exchange(creditsLayer, nullptr));
}

} // namespace jolvak
