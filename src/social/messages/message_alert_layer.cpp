/*
 * Puts together the message box: tabs, a clipped list, two buttons and the pop-ups that open over
 * them. Every change of tab goes through selectMessageList, which brings the panel, the notice
 * picture, the buttons and the list into step. At most one pop-up of each sort is held, and its
 * pointer is null while it is closed, which is how the back key knows what to close.
 */
#include "social/messages/message_alert_layer.h"

#include "social/list_box.h"
#include "social/messages/couple_race_result_layer.h"
#include "social/messages/invite_recommend_friend_layer.h"
#include "ui/buttons/captioned_button.h"
#include "ui/layout.h"
#include "ui/lobby.h"
#include "ui/panels/tabbed_panel.h"

#include <fmt/core.h>

namespace jolvak {
namespace {

constexpr Size kFrame{960, 555};
constexpr Size kButton{190, 62};
// Comes to 192 on either side of the middle, so two buttons 190 wide stand 194 apart.
constexpr float kButtonSpread = 0.2f * kFrame.width;
constexpr int kPopUpZ = 10;

// Shared by the list's background and its clipping window, so that the two stay aligned.
Vec2 listPlace() {
    return {winCentre().x, kFrame.height / 2 + 25};
}

Vec2 buttonPlace(float fromMiddle) {
    return {winCentre().x + fromMiddle, 43};
}

std::string noticeFrame(MessageTab tab) {
    return fmt::format("pop_ui_messege_notice_{:02}.png", static_cast<int>(tab));
}

} // namespace

bool MessageAlertLayer::init() {
    addBackdrop();
    addTabs();
    // The icon hangs on the tabs' panel, so addTabs must have run.
    noticeIcon = addPicture(tabs->getPanel(), noticeFrame(MessageTab::Gifts), {925, 537});
    noticeIcon->setAnchorPoint(kAnchorRight);
    noticeIcon->setVisible(false);

    addListBox(this, kWideWell, listPlace());
    const auto showResult = [this](const VeltraMessageDTO* result) { callCoupleRaceResultPopUp(result); };
    list = passTouchesTo(addChild(MessageAlertClipingLayer::create(getClipingRect(), showResult), kListZ));

    // The server hands out one gift at a time, so this button only animates.
    receiveAllButton = addButton("全部接收", kButton, buttonPlace(-kButtonSpread), {}, 5);
    // It only closes the box, so it wears the look of backing out beside the button that acts.
    const auto close = [this] { destoryPopUp(); };
    confirmButton = addButton("确 认", kButton, buttonPlace(kButtonSpread), close, 5, {.role = ButtonRole::Cancel});

    // Selecting a tab touches the icon, both buttons and the list, so it waits until all of them
    // exist.
    callMessageList();
    return true;
}

void MessageAlertLayer::addTabs() {
    const auto layout = TabbedPanelLayout::standing(kFrame, 25, 6);
    const auto onTab = [this](int tab) { selectMessageList(static_cast<MessageTab>(tab)); };
    tabs = passTouchesTo(addChild(TabbedPanel::create(layout, onTab)));
    tabs->addTab(static_cast<int>(MessageTab::Gifts), "礼 物 卡 槽");
    tabs->addTab(static_cast<int>(MessageTab::MessengerFriends), "kakao朋友信息")->setVisible(false);
    tabs->addTab(static_cast<int>(MessageTab::GameFriends), "游戏朋友信息")->setVisible(false);
}

Rect MessageAlertLayer::getClipingRect() const {
    return wideListWindow(listPlace());
}

void MessageAlertLayer::selectMessageList(MessageTab tab) {
    const bool showsGifts = tab == MessageTab::Gifts;
    tabs->showTab(static_cast<int>(tab));
    noticeIcon->setDisplayFrame(noticeFrame(tab));
    receiveAllButton->setVisible(showsGifts);
    // With the other button hidden, this one moves to the middle.
    confirmButton->setPosition(buttonPlace(showsGifts ? kButtonSpread : 0));
    list->setMessageList(tab);
}

void MessageAlertLayer::callCoupleRaceResultPopUp(const VeltraMessageDTO* result) {
    // An open result is taken down first; otherwise its pointer would be overwritten and the old
    // layer would stay on screen.
    destoryCoupleRaceResultPopUp();
    // The pop-up closes itself through this callback, so the pointer here is cleared however it is
    // closed.
    resultPopUp = CoupleRaceResultLayer::create([this] { destoryCoupleRaceResultPopUp(); });
    resultPopUp->setPopup(result);
    yieldTouchesTo(addChild(resultPopUp, kPopUpZ));
}

void MessageAlertLayer::destoryCoupleRaceResultPopUp() {
    // The member is null before the removal starts, so nothing can reach the departing pop-up
    // through it.
    removeChild(std::exchange(resultPopUp, nullptr));
}

void MessageAlertLayer::callInviteGameFriendPopUp(const VeltraMessageDTO* request) {
    destoryInviteGameFriendPopUp();
    profilePopUp = InviteRecommendFriendLayer::create([this] { destoryInviteGameFriendPopUp(); });
    profilePopUp->setPopup(request);
    yieldTouchesTo(addChild(profilePopUp, kPopUpZ));
}

void MessageAlertLayer::destoryInviteGameFriendPopUp() {
    removeChild(std::exchange(profilePopUp, nullptr));
}

void MessageAlertLayer::destoryPopUp() {
    lobby().destoryMessagePopUp();
}

void MessageAlertLayer::keyBackClicked() {
    // One press closes one thing: with a result open, the first press removes the result and the
    // next one the box, if no profile is open.
    if (resultPopUp)
        destoryCoupleRaceResultPopUp();
    else if (profilePopUp)
        destoryInviteGameFriendPopUp();
    else
        destoryPopUp();
}

} // namespace jolvak
