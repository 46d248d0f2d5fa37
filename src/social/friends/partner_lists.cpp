/*
 * Lets one partner be picked from either of two record types. Each row turns its record into a
 * VeltraUserDTO, and a tap passes that with the row's index to the list. The list keeps the index,
 * reports the partner and has its rows compare themselves with it. Because the selection lives in
 * the list as a data index, it outlasts the reuse of rows.
 */
#include "social/friends/partner_lists.h"

#include "social/list_box.h"
#include "social/players.h"
#include "state/dao.h"
#include "ui/layout.h"
#include "ui/text/frame_names.h"

#include <fmt/core.h>

namespace jolvak {

bool PartnerList::init(Rect area, OnChosen chosen) {
    onChosen = std::move(chosen);
    setScrollLayer(area, kRecordsPerPage, kWideRow, kRowsInUse);
    return true;
}

void PartnerList::setStart(int index, const VeltraUserDTO* partner) {
    // Stored before the rows are checked, since checkSelect reads it back. The row marked until
    // now loses its mark in the same pass.
    selectIndex = index;
    onChosen(partner);
    for (Bar* row : getRows())
        static_cast<PartnerBar*>(row)->checkSelect();
}

Bar* KakaoFriendSelectLayer::createItem(int /*index*/) {
    return FriendBar::create(this);
}

void KakaoFriendSelectLayer::addArray(int count) {
    appendData(DAO::getInstance()->getFriendArray(count));
}

Bar* GameFriendSelectLayer::createItem(int /*index*/) {
    return RecommendBar::create(this);
}

void GameFriendSelectLayer::addArray(int count) {
    appendData(DAO::getGameFriendArray(count));
}

bool PartnerBar::init(PartnerList* owner) {
    constexpr Size kBar{907, 86};
    constexpr Size kInsets{35, 35};
    constexpr float kMiddle = kBar.height / 2;

    list = owner;
    BtnScale9Sprite* bar = addChild(BtnScale9Sprite::create("ui_message_bar_01.png", kBar, kInsets, kInsets));
    addPicture(bar, "pop_ui_partner_flag.png", {0, kMiddle})->setAnchorPoint(kAnchorLeft);
    addPicture(bar, "pop_ui_partner_thread.png", {kBar.width, kMiddle})->setAnchorPoint(kAnchorRight);
    addProfilePicture(bar, 1, {80, kMiddle});
    text = addText(bar, "", kBar.height / 4, {140, kMiddle}, {.anchor = kAnchorLeft});
    addPicture(bar, heroRankFrame(item::FirstHero), {800, kMiddle});
    // A child of the row, not of the bar, at order 1 so that it is drawn over the bar.
    selectionMark = addPicture(this, "pop_ui_messege_bar_box.png", {}, 1);
    selectionMark->setVisible(false);

    // The whole bar is the button, so a tap anywhere on it chooses the partner.
    buttons.add(bar, [this] { setStart(); }, {.delayed = false, .locks = false, .animated = false});
    return true;
}

void PartnerBar::show(VeltraUserDTO* user, std::string_view name) {
    partner = user;
    text->setString(fmt::format("对\"{}\"发送了情侣比赛申请.", name));
    shrinkToWidth(text, 610);
    // A reused row may still show the mark of its last record, or may have come to the selected
    // one.
    checkSelect();
}

void PartnerBar::checkSelect() {
    selectionMark->setVisible(list->getSelectIndex() == getIndex());
}

void PartnerBar::setStart() {
    // A row that has not been given a record has no partner, and a tap on it changes nothing.
    if (partner)
        list->setStart(getIndex(), partner);
}

void FriendBar::setBarData(const BarData& data, int dataIndex) {
    Bar::setBarData(data, dataIndex);
    if (const auto* user = recordAt<VeltraUserDTO>(data, dataIndex)) {
        // Looked up by login ID. Someone missing from the messenger's dictionary appears under the
        // nickname in the game.
        const KakaoDTO* known = DAO::getInstance()->messenger.kakaoAppFriendDict.find(user->strLoginID);
        show(VeltraUserDTO::create(user), known ? known->nickName : user->strNickName);
    }
}

void RecommendBar::setBarData(const BarData& data, int dataIndex) {
    Bar::setBarData(data, dataIndex);
    if (const auto* entry = recordAt<VeltraRankDTO>(data, dataIndex)) {
        // A ranking entry is another type, so a user record is built from it. Only the ID, which
        // goes into strAuthSeq, and the name are filled in.
        VeltraUserDTO* user = VeltraUserDTO::create();
        user->strAuthSeq = entry->strUserID;
        user->strNickName = entry->strUserName;
        show(user, user->strNickName);
    }
}

} // namespace jolvak
