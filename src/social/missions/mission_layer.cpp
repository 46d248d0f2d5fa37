/*
 * Shows one list at a time inside a tabbed panel and swaps it when a tab is chosen. `init` lays
 * out the panel, the list area and the banner, all of which `changeMenu` relies on; `onEnter` then
 * opens the first list. Calls meant for a particular list find out by a cast whether it is the one
 * in `list`.
 */
#include "social/missions/mission_layer.h"

#include "social/list_box.h"
#include "social/missions/achievements_list.h"
#include "social/missions/default_mission_list.h"
#include "state/dao.h"
#include "ui/layout.h"
#include "ui/panels/tabbed_panel.h"

namespace jolvak {
namespace {

constexpr std::string_view kDailyBanner = "mission_pop_text_01.png";
constexpr std::string_view kSurpriseBanner = "mission_pop_text_02.png";

Layer* fill(VerticalScrollLayer* list, Rect area) {
    list->setScrollLayer(area, kRecordsPerPage, kWideRow, kRowsInUse);
    return list;
}

} // namespace

bool MissionLayer::init() {
    addBackdrop();
    addTabs();
    // The well, the list area and the banner are all measured from the panel, so the tabs have to
    // exist by now.
    const Rect panel = tabs->getPanel()->boundingBox();
    const Vec2 middle = panel.centre() + Vec2(0, 25);
    addListBox(this, kWideWell, middle);
    listArea = wideListWindow(middle);

    banner = addPicture(this, kDailyBanner, panel.origin + Vec2(925, 531), 5);
    banner->setAnchorPoint(kAnchorRight);
    addCloseButton({188, 62}, {middle.x, 43}, 5);
    return true;
}

void MissionLayer::addTabs() {
    const auto onTab = [this](int id) { changeMenu(static_cast<MissionTab>(id)); };
    tabs = passTouchesTo(addChild(TabbedPanel::create(TabbedPanelLayout::standing(), onTab)));
    const auto addTab = [this](MissionTab tab, std::string_view caption) {
        return tabs->addTab(static_cast<int>(tab), caption);
    };

    Node* surprise = addTab(MissionTab::Surprise, "惊 喜 任 务");
    surprise->setVisible(false);
    addTab(MissionTab::Daily, "每 日 任 务")->setVisible(false);
    // Takes the place of the hidden first tab, so that the one visible tab does not stand behind a
    // gap.
    addTab(MissionTab::Achievements, "业     绩")->setPosition(surprise->getPosition());
}

void MissionLayer::onEnter() {
    Modal::onEnter();
    changeMenu(MissionTab::Achievements);
}

void MissionLayer::changeMenu(MissionTab tab) {
    Layer* next = createList(tab);
    // Checked before the old list is removed, so an unknown tab leaves the present list in place.
    if (!next)
        return;
    removeChild(list);
    list = passTouchesTo(addChild(next, kListZ));

    tabs->showTab(static_cast<int>(tab));
    banner->setDisplayFrame(tab == MissionTab::Surprise ? kSurpriseBanner : kDailyBanner);
    banner->setVisible(tab != MissionTab::Achievements);
}

Layer* MissionLayer::createList(MissionTab tab) const {
    switch (tab) {
    case MissionTab::Surprise: return fill(EventMissionList::create(), listArea);
    case MissionTab::Daily: return DefaultMissionList::create(listArea);
    case MissionTab::Achievements:
        // Comes before the list is created, so that the rows are built from refreshed data.
        DAO::getInstance()->refreshAchievementsData();
        return fill(AchievementsList::create(), listArea);
    }
    // Reached when the tab's number, cast from a plain int in `onTab`, matches no enumerator.
    return nullptr;
}

void MissionLayer::createMission(int code) {
    // The cast gives null both for another kind of list and before the first list is made.
    if (auto* daily = dynamic_cast<DefaultMissionList*>(list))
        daily->createMission(code - item_type::MissionComplete);
}

void MissionLayer::setAchieveComplete() {
    if (auto* achievements = dynamic_cast<AchievementsList*>(list))
        achievements->setAchieveComplete();
}

} // namespace jolvak
