/*
 * Joins the friend tabs to one wide list at a time, and reports the chosen partner with the kind
 * of friend. Changing tabs replaces the list, the kind and the partner together, so that a choice
 * made on one tab is not sent under the other's kind.
 */
#include "social/friends/friend_select_layer.h"

#include "net/legacy/legacy_facade.h"
#include "social/friends/friend_tabs.h"
#include "social/friends/partner_lists.h"
#include "social/list_box.h"
#include "state/dao.h"
#include "ui/layout.h"
#include "ui/panels/tabbed_panel.h"

namespace jolvak {
namespace {

constexpr Size kFrame{960, 550};

} // namespace

bool FriendSelectLayer::init(OnStart start, std::function<void()> cancel) {
    onStart = std::move(start);
    onCancel = std::move(cancel);
    addBackdrop();
    tabs = passTouchesTo(addChild(createFriendTabs(kFrame, [this](bool messenger) { changeList(messenger); })));
    addListBox(this, kWideWell, getClipingRect().centre());

    constexpr Size kButton{190, 64};
    constexpr float kSpread = 0.2f * kFrame.width;
    const auto close = [this] { destoryPopUp(); };
    addButton("取 消", kButton, {winCentre().x - kSpread, 45}, close, 5);
    auto* startButton = addChildAt(CaptionedButton::create("게임시작", kButton), {winCentre().x + kSpread, 45}, 5);
    // checkGameStart sets startPressed before it reports, and nothing here clears it, so one
    // pop-up starts one run.
    buttons.add(startButton, [this] { checkGameStart(); }, {.when = [this] { return !startPressed; }});

    // Creates the first list and the first partner record, and needs the tabs to exist.
    changeList(true);
    return true;
}

void FriendSelectLayer::onEnter() {
    Modal::onEnter();
    LegacyFacade::Send_RankInfo(3, 1, 1, 99);
}

Rect FriendSelectLayer::getClipingRect() const {
    // The well is centred 550 / 2 + 35 = 310 above the bottom. Taking off half its size puts the
    // lower edge at 310 - 225 = 85.
    return {Vec2(winCentre().x, kFrame.height / 2 + 35) - kWideWell.centre(), kWideWell};
}

void FriendSelectLayer::changeList(bool messenger) {
    showFriendTab(tabs, messenger);
    relation = messenger ? FriendType::Messenger : FriendType::Game;
    // An empty record rather than null, so that onStart gets an object even if no row is tapped.
    partner = VeltraUserDTO::create();

    removeChild(list);
    DAO::getInstance()->refreshFriendArray();
    DAO::refreshGameFriendArray();
    const auto choose = [this](const VeltraUserDTO* chosen) { setStart(chosen); };
    if (messenger)
        list = KakaoFriendSelectLayer::create(getClipingRect(), choose);
    else
        list = GameFriendSelectLayer::create(getClipingRect(), choose);
    passTouchesTo(addChild(list, kListZ));
}

void FriendSelectLayer::checkGameStart() {
    startPressed = true;
    onStart(relation, partner);
}

} // namespace jolvak
