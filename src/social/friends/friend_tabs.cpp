/*
 * Turns the panel's tab numbers into the one bool that its users deal in, and back again in
 * showFriendTab, so that the numbering stays private to this code.
 */
#include "social/friends/friend_tabs.h"

#include "ui/panels/tabbed_panel.h"

namespace jolvak {
namespace {

enum Tab { kMessengerTab, kRecommendedTab };

} // namespace

TabbedPanel* createFriendTabs(Size panelSize, std::function<void(bool)> changeList) {
    const auto layout = TabbedPanelLayout::standing(panelSize, 20);
    TabbedPanel* tabs =
        TabbedPanel::create(layout, [change = std::move(changeList)](int tab) { change(tab == kMessengerTab); });
    // Tabs are added under the same numbers that the callback compares.
    tabs->addTab(kMessengerTab, "邀 请 朋 友");
    tabs->addTab(kRecommendedTab, "推 荐 朋 友");
    return tabs;
}

void showFriendTab(TabbedPanel* tabs, bool messenger) {
    tabs->showTab(messenger ? kMessengerTab : kRecommendedTab);
}

} // namespace jolvak
