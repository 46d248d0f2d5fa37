/*
 * Shows the people who can be invited in a small set of reused rows. Each list supplies its own
 * kind of row through createItem and its records through addArray. A pressed button sends its
 * row's data index out through onInvite, and the answer comes back by that index to InviteList,
 * which changes the button of the row that shows the record.
 */
#include "social/friends/invite_lists.h"

#include "engine/base/log.h"
#include "social/list_box.h"
#include "social/players.h"
#include "state/dao.h"
#include "ui/layout.h"

namespace jolvak {
namespace {

constexpr Size kBar{359, 74};
constexpr Vec2 kPicturePlace{80, kBar.height / 2};
constexpr std::string_view kInviteFrame = "pop_ui_friend_btn_01.png";

} // namespace

bool InviteList::init(Rect area, OnInvite invite) {
    // createItem hands this callback to each row, so it has to be in place before any row is made.
    onInvite = std::move(invite);
    setScrollLayer(area, kRecordsPerPage, kBar, kRowsInUse);
    return true;
}

void InviteList::sendInviteComplete(int index) {
    // Rows change records as the list scrolls, so the row is looked up by its present index. If no
    // row shows that record, nothing is marked. The cast holds because both lists create only
    // InviteBar rows.
    for (Bar* row : getRows()) {
        if (row->getIndex() == index)
            static_cast<InviteBar*>(row)->sendInviteComplete();
    }
}

Bar* InViteKakaoFriendLayer::createItem(int /*index*/) {
    return InViteFriendBar::create(onInvite);
}

void InViteKakaoFriendLayer::addArray(int count) {
    appendData(DAO::getInstance()->getKakaoInViteFriendArray(count));
}

Bar* InViteGameFriendLayer::createItem(int /*index*/) {
    return InViteRecommendFriendBar::create(onInvite);
}

void InViteGameFriendLayer::addArray(int count) {
    appendData(DAO::getGameFriendArray(count));
}

void InviteBar::setUp(OnInvite invite, std::function<void()> action, ButtonOptions options) {
    onInvite = std::move(invite);
    bar = addPanel(this, "ui_message_bar_01.png", kBar, 35, {});
    addPicture(bar, "pop_ui_invite_flag.png", kBar.at(0, 0.5f))->setAnchorPoint(kAnchorLeft);
    nameLabel = addText(bar, "", kBar.height / 4, {140, kBar.height / 2}, {.anchor = kAnchorLeft});
    // Added to the row and not to the bar, so it is placed from the row's centre: 0.4 * 359 puts
    // it about 144 to the right, at middle height.
    inviteButton = addChildAt(BtnSprite::create(kInviteFrame), kBar.at(0.4f, 0));
    buttons.add(inviteButton, std::move(action), std::move(options));
}

void InviteBar::ccTouchesBegan(const Touch& touch) {
    if (buttons.press(touch))
        engine::log::debug("index:{}", getIndex());
}

void InviteBar::showName(std::string_view name) {
    nameLabel->setString(name);
    shrinkToWidth(nameLabel, 148);
    // The row may have been marked as invited for its last record, so the button gets its first
    // frame back with each new name.
    inviteButton->setDisplayFrame(kInviteFrame);
}

void InviteBar::sendInviteComplete() {
    inviteButton->setDisplayFrame("pop_ui_friend_btn_02.png");
}

bool InViteFriendBar::init(OnInvite invite) {
    const auto onButton = [this] {
        engine::log::debug("친구초대 ");
        sendInViteKakaoFriend();
    };
    setUp(std::move(invite), onButton, {.delayed = false, .locks = false});
    return true;
}

void InViteFriendBar::setBarData(const BarData& data, int dataIndex) {
    Bar::setBarData(data, dataIndex);
    // Without a record at this index the row keeps the name and picture it had.
    if (const auto* user = recordAt<KakaoDTO>(data, dataIndex)) {
        showName(user->nickName);
        // A new sprite, so that a late download for the row's last friend lands out of sight.
        bar->removeChild(std::exchange(picture, addMessengerPicture(bar, *user, kPicturePlace)));
    }
}

void InViteFriendBar::sendInViteKakaoFriend() {
    engine::log::debug("카톡친구 초대 팝업창 ");
    onInvite(getIndex());
}

bool InViteRecommendFriendBar::init(OnInvite invite) {
    setUp(std::move(invite), [this] { sendRequestFriend(); }, {.delayed = false});
    // Set once for the row. setBarData changes only the name, so each recommended player has this
    // same picture.
    addProfilePicture(bar, 1, kPicturePlace);
    return true;
}

void InViteRecommendFriendBar::setBarData(const BarData& data, int dataIndex) {
    engine::log::debug("index:{}", dataIndex);
    Bar::setBarData(data, dataIndex);
    if (const auto* entry = recordAt<VeltraRankDTO>(data, dataIndex))
        showName(entry->strUserName);
}

void InViteRecommendFriendBar::sendRequestFriend() {
    engine::log::debug("추천친구 친구신청 팝업창 ");
    onInvite(getIndex());
}

} // namespace jolvak
