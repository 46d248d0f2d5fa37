// A panel with tabs sticking out of its top edge.
#pragma once

#include "ui/buttons/captioned_button.h"
#include "ui/touch_layer.h"

#include <map>

namespace jolvak {

struct TabbedPanelLayout {
    /// A large panel that stands on the bottom of the window. `tabIndent` is from its left edge to the first tab.
    static TabbedPanelLayout standing(Size panel = {960, 550}, float tabIndent = 25, float tabGap = 5);

    Size panelSize;
    Vec2 panelCentre;
    Size tabSize;
    Vec2 firstTab; ///< its centre
    float tabStep = 0;
    float captionHeight = 0.6f;
    bool delaysTabs = false; ///< a tab acts after its bounce, rather than at once
};

/// The screen passes it touches. The current tab cannot be pressed.
class TabbedPanel : public Creatable<TabbedPanel, TouchLayer> {
public:
    /// `onTab` hears the id of the tab that the player has changed to.
    bool init(const TabbedPanelLayout& layout, std::function<void(int)> onTab);

    /// In the next free place. A tab that is then hidden takes no touches.
    CaptionedButton* addTab(int id, std::string_view caption);
    CaptionedButton* getTab(int id) const { return tabs.at(id); }

    /// Marks the tab as the current one, without calling back.
    void showTab(int id);
    std::optional<int> getCurrentTab() const { return current; }

    Scale9Sprite* getPanel() const { return panel; }

private:
    TabbedPanelLayout places;
    std::function<void(int)> onChange;
    Scale9Sprite* panel = nullptr;
    std::map<int, CaptionedButton*> tabs;
    std::optional<int> current;
};

} // namespace jolvak
