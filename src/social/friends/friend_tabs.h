// The panel that the partner picker and the invitations share: one tab for each kind of friend.
#pragma once

#include "state/engine_names.h"

#include <functional>

namespace jolvak {

class TabbedPanel;

/// It stands on the bottom of the window. `changeList` hears true for the messenger friends' tab.
TabbedPanel* createFriendTabs(Size panelSize, std::function<void(bool)> changeList);
void showFriendTab(TabbedPanel* tabs, bool messenger);

} // namespace jolvak
