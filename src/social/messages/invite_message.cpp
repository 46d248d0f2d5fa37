/*
 * Shows a friend request with two answers, both of which work only while the message is still
 * active. Accepting records the message as the one being received before sending; refusing just
 * sends the result. The row turns grey when responseMessage finds that the recorded message is its
 * own.
 */
#include "social/messages/invite_message.h"

#include "engine/base/log.h"
#include "net/legacy/legacy_facade.h"
#include "ui/buttons/captioned_button.h"
#include "ui/layout.h"

namespace jolvak {
namespace {

constexpr Size kButton{105, 71};

} // namespace

bool InviteMessage::init() {
    addBar("님이 친구신청을 했습니다..");
    const Vec2 place = lastButtonPlace(kButton.width);
    // Leaves 10 between the buttons. The right one is centred at 455 - 52.5 - 15 = 387.5 and this
    // one at 387.5 - 115 = 272.5.
    refuseButton = addAnswer("거부", "ui_btn_box_03.png", place - Vec2(kButton.width + 10, 0), [this] { refuse(); });
    acceptButton = addAnswer("승락", "ui_btn_box_01.png", place, [this] { accept(); });
    return true;
}

CaptionedButton* InviteMessage::addAnswer(std::string_view caption, std::string_view frameName, Vec2 place,
                                          std::function<void()> action) {
    const ButtonLook look{.frame = frameName, .captionSize = 0.3f};
    return buttons.add(addChildAt(CaptionedButton::create(caption, kButton, look), place), std::move(action),
                       {.delayed = false, .locks = false, .when = [this] { return isReceivable(); }});
}

void InviteMessage::setMessage(const VeltraMessageDTO* entry) {
    MessageRow::setMessage(entry);
    // Reads the row's own copy, which the base call has just replaced, so the base must run first.
    const Correspondent other = Correspondent::other(*message);
    showPicture(other.picture);
    showText(fmt::format("{}邀请好友.", other.name));
}

void InviteMessage::refuse() {
    engine::log::debug("친구거절 ");
    // Nothing is recorded here, so a refusal by itself does not make responseMessage match this
    // row.
    LegacyFacade::Send_MessageResult(message->strAuthKey, MessageResult::Refused);
}

void InviteMessage::accept() {
    engine::log::debug("친구승인 ");
    beginReceiving();
    LegacyFacade::Send_UserFriendsData(message->bodyID);
}

void InviteMessage::responseMessage(VeltraMessageDTO* entry) {
    engine::log::debug("친구신청 완료 ");
    const VeltraMessageDTO* received = messageBeingReceived();
    // Requests are told apart by strAuthKey, whereas the acceptance itself is sent with bodyID.
    if (received && received->strAuthKey == message->strAuthKey && entry->bodyT == MessageKind::FriendRequest)
        markReceived(*entry);
}

void InviteMessage::greyOut() {
    refuseButton->setColor(kGreyedOut);
    acceptButton->setColor(kGreyedOut);
}

} // namespace jolvak
