/*
 * Shows one group of packs at a time, driven by a table that ties each group to its tab, its
 * confirm question and its list. A tab leads to changeItemGroup and on to showList, which swaps
 * the list and resets the selection and the slider. The list reports a chosen position back
 * through selectItem. buyItem turns the group and the position into a price and a code, and passes
 * the code to the lobby's confirm pop-up.
 */
#include "lobby/cash/pop_up_cash_shop.h"

#include "engine/base/log.h"
#include "lobby/cash/cash_shop_lists.h"
#include "state/items/item_codes.h"
#include "ui/layout.h"
#include "ui/panels/tabbed_panel.h"
#include "ui/price_check.h"

#include <algorithm>

namespace jolvak {
namespace {

constexpr Size kInnerBox{510, 365};
// Lists are added again at each change of group, after the rim, so the rim needs a higher z to
// stay above them.
constexpr int kRimZ = 150;

// Gives each list class a maker of the same function type, so that the table can hold them as
// plain pointers.
template <class List>
CashShopList* make(CashShopList::OnSelect onSelect) {
    return List::create(std::move(onSelect));
}

// A group with `showsTab` false still gets a tab, only a hidden one, so looking up its tab by
// group works as for the others.
struct Department {
    CashGroup group;
    std::string_view caption;
    bool showsTab;
    Confirm question;
    CashShopList* (*makeList)(CashShopList::OnSelect);
};

// clang-format off
constexpr Department kDepartments[] = {
    {CashGroup::Coins,        "铜币", true,  Confirm::BuyCoins,        make<PopUpCashShopCoin>},
    {CashGroup::Gold,         "金币", true,  Confirm::BuyGold,         make<PopUpCashShopGold>},
    {CashGroup::SingleCharms, "符籍", true,  Confirm::BuySingleCharms, make<PopUpCashShopSingle>},
    {CashGroup::CoupleCharms, "커플", false, Confirm::BuyCoupleCharms, make<PopUpCashShopCouple>},
};
// clang-format on

const Department* findDepartment(CashGroup group) {
    const auto* department = std::ranges::find(kDepartments, group, &Department::group);
    return department == std::end(kDepartments) ? nullptr : department;
}

} // namespace

bool PopUpCashShop::init() {
    engine::log::debug("PopUpCashShop");
    addBackdrop();
    addTabs();
    addPanel(this, "pop_ui_friend_box_09.png", kInnerBox, 36, winCentre());
    slider = addChildAt(Slider::create(), winCentre() + kInnerBox.at(0.44f, 0));
    addPanel(this, "ui_hud_box_05.png", kInnerBox, 36, winCentre(), kRimZ);

    constexpr Size kButton{190, 86};
    // Halfway between the window's bottom and the box's lower edge: in a window 720 high the edge
    // is at 360 - 182.5 = 177.5 and the buttons are at 88.75.
    const Vec2 below{winCentre().x, (winCentre().y - kInnerBox.height / 2) / 2};
    addButton("购 买", kButton, below + kInnerBox.at(0.25f, 0), [this] { buyItem(); });
    addCloseButton(kButton, below - kInnerBox.at(0.25f, 0));
    // Uses both the tabs and the slider, so it comes after they are made.
    showList();
    return true;
}

void PopUpCashShop::addTabs() {
    constexpr Size kTab{118, 88};
    const TabbedPanelLayout layout{.panelSize = {535, 387},
                                   .panelCentre = winCentre(),
                                   .tabSize = kTab,
                                   .firstTab = winCentre() + kInnerBox.at(-0.25f, 0.55f),
                                   .tabStep = 1.07f * kTab.width,
                                   .captionHeight = 0.65f};
    // Tab ids are the group values themselves, so the cast back is exact.
    const auto onTab = [this](int id) { changeItemGroup(static_cast<CashGroup>(id)); };
    tabs = passTouchesTo(addChild(TabbedPanel::create(layout, onTab)));
    for (const Department& department : kDepartments)
        tabs->addTab(static_cast<int>(department.group), department.caption)->setVisible(department.showsTab);
}

void PopUpCashShop::destoryPopUp() {
    lobby().destoryCashShopPopUp();
}

void PopUpCashShop::changeItemGroup(CashGroup next) {
    // Choosing the current group again keeps its list, selection and scroll position.
    if (std::exchange(group, next) != next)
        showList();
}

void PopUpCashShop::showList() {
    // The pointer is cleared along with the removal, so a group without a department leaves it
    // null and not pointing at the removed list.
    removeChild(std::exchange(list, nullptr));
    tabs->showTab(static_cast<int>(group));
    // The old position belonged to the old list and could name a different pack in the new one.
    selectItem(0);
    scrollBar(0);
    if (const Department* department = findDepartment(group)) {
        list = passTouchesTo(addChild(department->makeList([this](int position) { selectItem(position); })));
        list->setSlider(slider);
    }
}

// Sets only the mode and the tabs. The group stays as it was, so a caller that wants another one
// must also use changeItemGroup.
void PopUpCashShop::setPopup(bool forGift) {
    isGift = forGift;
    for (const Department& department : kDepartments)
        tabs->getTab(static_cast<int>(department.group))->setVisible(department.showsTab && !isGift);
}

void PopUpCashShop::scrollBar(float ratio) {
    slider->setFraction(ratio);
}

void PopUpCashShop::buyItem() {
    const Department* department = findDepartment(group);
    const std::optional<int> price = packPrice(group, selected);
    // A position without a pack has no price, and the button then does nothing.
    if (!department || !price)
        return;

    const int code = packCode(group, selected);
    // Gold packs skip the price check, since the check is made against gold, which is what the
    // other groups cost.
    if (group == CashGroup::Gold)
        lobby().callConfirmPopUp(isGift ? Confirm::GoldGift : department->question, code);
    else if (checkPrice(item::Gold, *price, code))
        lobby().callConfirmPopUp(department->question, code);
}

} // namespace jolvak
