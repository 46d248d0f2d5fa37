/*
 * Turns the messages of the chosen tab into rows in a scrolling list. The tab is remembered in
 * listKind, which selects both the mailbox list to read and the kind of row to build for each
 * message. When a gift's reply arrives, each gift row is handed its list entry and decides for
 * itself whether the reply concerns it.
 */
#include "social/messages/message_alert_cliping_layer.h"

#include "engine/base/log.h"
#include "social/messages/couple_race_messages.h"
#include "social/messages/gift_message.h"
#include "social/messages/invite_message.h"
#include "social/players.h"
#include "social/ranking/ranking_bars.h"
#include "state/dao.h"
#include "ui/layout.h"

#include <cstdlib>

namespace jolvak {

bool MessageAlertClipingLayer::init(Rect clipRect, std::function<void(const VeltraMessageDTO*)> showResult) {
    onResult = std::move(showResult);
    setWindow(clipRect, MessageRow::kSize.height);
    return true;
}

const List<VeltraMessageDTO>& MessageAlertClipingLayer::source() const {
    const Mailbox& mailbox = DAO::getInstance()->mailbox;
    if (listKind == MessageTab::Gifts)
        return mailbox.giftMessageList;
    return listKind == MessageTab::MessengerFriends ? mailbox.kakaoMessageList : mailbox.friendMessageList;
}

MessageRow* MessageAlertClipingLayer::createRow(const VeltraMessageDTO& entry) const {
    // The gift tab builds the same row for every entry and leaves the kind to the row.
    if (listKind == MessageTab::Gifts)
        return GiftMessage::create();
    switch (entry.bodyT) {
    case MessageKind::CoupleRequest: return CoupleRaceMessage::create();
    case MessageKind::CoupleResult: return CoupleRaceResultMessage::create(onResult);
    case MessageKind::FriendRequest: return listKind == MessageTab::GameFriends ? InviteMessage::create() : nullptr;
    default: return nullptr;
    }
}

void MessageAlertClipingLayer::setMessageList(MessageTab tab) {
    // Must be set first, since source and createRow both read it.
    listKind = tab;
    removeRows();
    const List<VeltraMessageDTO>& entries = source();
    for (int slot = 0; slot < std::ssize(entries); ++slot) {
        if (MessageRow* row = createRow(*entries[slot])) {
            row->setMessage(entries[slot]);
            // The slot is the message's index, not the number of rows so far. If the second of
            // three messages has no row, the third still goes to slot 2.
            addRow(row, slot);
        }
    }
}

void MessageAlertClipingLayer::responseMessage() {
    for (int index = 0; index < std::ssize(getRows()); ++index) {
        auto* gift = dynamic_cast<GiftMessage*>(getRows()[index]);
        // Row and entry are paired by index, which fits the gift tab because it skips no entry. On
        // the other tabs the cast gives null and nothing happens.
        if (VeltraMessageDTO* entry = elementAt(source(), index); gift && entry)
            gift->responseMessage(entry);
    }
    engine::log::debug("메시지 갱신 ");
}

Sprite* MessageAlertClipingLayer::createUser(int /*index*/) {
    constexpr int kGreetings = 4;
    Sprite* bar = Sprite::createWithSpriteFrameName(kSingleBarFrame);
    const Size size = bar->getContentSize();
    addProfilePicture(bar, 1, size.at(0.12f, 0.5f));
    // The remainder runs from 0 to 3, so the frames are 01 to 04; a draw of 7 gives 7 % 4 + 1 = 4.
    addPicture(bar, fmt::format("pop_ui_friend_text_{:02}.png", lrand48() % kGreetings + 1), size.at(0.45f, 0.5f));
    return bar;
}

} // namespace jolvak
