/*
 * Places a panel and a row of tabs, and tracks which tab is current. A press marks its tab through
 * showTab() and then calls back, while a direct showTab() only marks. Until the first showTab() no
 * tab is current.
 */
#include "ui/panels/tabbed_panel.h"

#include "ui/layout.h"

namespace jolvak {
namespace {

constexpr std::string_view kCurrentTab = "ui_btn_box_04.png";
constexpr std::string_view kOtherTab = "ui_btn_box_05.png";

} // namespace

TabbedPanelLayout TabbedPanelLayout::standing(Size panel, float tabIndent, float tabGap) {
    constexpr Size kTab{300, 120};
    constexpr float kTuckedIn = 40;
    // The panel stands on the window's bottom, so its height is also the y of its top edge. At a
    // height of 550 the panel's centre is at 275 and a tab's at 550 + 60 - 40 = 570, overlapping
    // the panel by 40.
    const Vec2 topLeft(winCentre().x - panel.width / 2, panel.height);
    return {.panelSize = panel,
            .panelCentre = topLeft + panel.at(0.5f, -0.5f),
            .tabSize = kTab,
            .firstTab = topLeft + kTab.centre() + Vec2(tabIndent, -kTuckedIn),
            .tabStep = kTab.width + tabGap};
}

bool TabbedPanel::init(const TabbedPanelLayout& layout, std::function<void(int)> onTab) {
    places = layout;
    onChange = std::move(onTab);
    panel = addPanel(this, "ui_hud_box_01.png", layout.panelSize, 36, layout.panelCentre, 1);
    return true;
}

CaptionedButton* TabbedPanel::addTab(int id, std::string_view caption) {
    const ButtonLook look{.frame = kOtherTab, .inset = 35, .captionSize = 0.3f, .captionHeight = places.captionHeight};
    // The map's size before the insertion is the number of tabs already placed, so each new one
    // needs an id of its own.
    const Vec2 place = places.firstTab + Vec2(places.tabStep * static_cast<float>(tabs.size()), 0);
    CaptionedButton* tab = addChildAt(CaptionedButton::create(caption, places.tabSize, look), place);
    tabs[id] = tab;

    const auto change = [this, id] {
        // Marking first lets the callback read the new id from getCurrentTab().
        showTab(id);
        onChange(id);
    };
    return buttons.add(tab, change,
                       {.delayed = places.delaysTabs, .behind = panel, .when = [this, id] { return current != id; }});
}

void TabbedPanel::showTab(int id) {
    current = id;
    for (const auto& [tabId, tab] : tabs)
        tab->setDisplayFrame(tabId == id ? kCurrentTab : kOtherTab);
}

} // namespace jolvak
