/*
 * Combines the friend tabs, a reward panel and one invitation list at a time. A button pressed in
 * the list arrives as a data index, which is kept while the lobby asks for confirmation. When
 * sendInviteComplete is called, that index finds the row to mark, and the count is read afresh
 * from the inventory.
 */
#include "social/friends/invite_pop_up_layer.h"

#include "engine/base/log.h"
#include "social/friends/friend_tabs.h"
#include "social/friends/invite_lists.h"
#include "social/list_box.h"
#include "state/dao.h"
#include "ui/layout.h"
#include "ui/lobby.h"
#include "ui/panels/tabbed_panel.h"
#include "ui/text/digit_numbers.h"

namespace jolvak {
namespace {

constexpr Size kFrame{962, 548};

Vec2 framePlace() {
    return {winCentre().x, kFrame.height / 2};
}

std::string_view rewardFrame(bool messenger) {
    return messenger ? "pop_ui_friend_box_03.png" : "pop_ui_friend_box_04.png";
}

} // namespace

bool invitePopUpLayer::init() {
    engine::log::debug("invitePopUpLayer");
    addBackdrop();
    tabs = passTouchesTo(addChild(createFriendTabs(kFrame, [this](bool messenger) { changeList(messenger); })));

    // The reward pictures are children of the tabs' panel, so their places are measured inside its
    // frame and not in the window.
    Node* frame = tabs->getPanel();
    addPanel(frame, "ui_hud_box_07.png", {546, 392}, 36, kFrame.at(0.7f, 0.52f));
    rewardPanel = addPicture(frame, rewardFrame(true), kFrame.at(0.71f, 0.585f));
    inviteCount = rewardPanel->addChildAt(FontFriendCountNumber::create(), {445, 420});
    showInviteCount();

    // Five points larger than the list on each side: 370 by 442 around 360 by 432, on the same
    // centre.
    addListBox(this, {370, 442}, getClipingRect().centre());

    const auto close = [this] { destoryPopUp(); };
    addButton("确 认", {190, 62}, framePlace() + Vec2(0, -225), close, 1);
    // Comes last, because changeList uses the tabs, the reward panel and the count made above.
    changeList(true);
    return true;
}

Rect invitePopUpLayer::getClipingRect() const {
    // Measured from the frame's centre. The left edge is 481 - 459 = 22 inside the frame, and the
    // lower edge is 274 - 182 = 92 above the bottom of the window.
    return {framePlace() + Vec2(-459, -182), {360, 432}};
}

void invitePopUpLayer::changeList(bool messenger) {
    showsMessenger = messenger;
    showFriendTab(tabs, messenger);
    rewardPanel->setDisplayFrame(rewardFrame(messenger));
    // The count belongs to messenger invitations, so the other tab hides it.
    inviteCount->setVisible(messenger);

    removeChild(list);
    const auto invite = [this](int index) { inviteCountSetting(index); };
    if (messenger) {
        DAO::getInstance()->refreshKakaoInViteFriendArray();
        list = InViteKakaoFriendLayer::create(getClipingRect(), invite);
    } else {
        DAO::refreshGameFriendArray();
        list = InViteGameFriendLayer::create(getClipingRect(), invite);
    }
    passTouchesTo(addChild(list, kListZ));
}

void invitePopUpLayer::inviteCountSetting(int index) {
    // Kept because sendInviteComplete is called without an index.
    askedIndex = index;
    lobby().callConfirmPopUp(showsMessenger ? Confirm::Invite : Confirm::FriendRequest, index);
}

void invitePopUpLayer::sendInviteComplete() {
    showInviteCount();
    list->sendInviteComplete(askedIndex);
}

void invitePopUpLayer::showInviteCount() {
    const int count = inventory().count(item::TotalInviteCount);
    engine::log::debug("TotalInViteCount():{}", count);
    inviteCount->ViewNumberSprite(0, count);
}

void invitePopUpLayer::destoryPopUp() {
    lobby().destoryInvitePopUp();
}

} // namespace jolvak
