/*
 * Shows a gift on a message bar and claims it when its button is pressed. The message's kind picks
 * the pictures and the wording from a table. A claim first records the message as the one being
 * received, and responseMessage later compares that record with the row to decide whether to mark
 * it.
 */
#include "social/messages/gift_message.h"

#include "engine/base/log.h"
#include "net/server_loading_layer.h"
#include "ui/layout.h"

#include <algorithm>

namespace jolvak {
namespace {

constexpr std::string_view kSender = "운영자";

struct GiftLook {
    MessageKind kind{};
    std::string_view tray;
    std::string_view button;
    std::string_view text; ///< follows the sender's name
};

// The first entry also dresses a new row in init, before it has a message.
constexpr GiftLook kLooks[] = {
    {MessageKind::SingleCharm, "pop_ui_messege_mbox_03.png", "pop_ui_messege_btn_03.png", "发送了单人符咒."},
    {MessageKind::GoldGift, "pop_ui_messege_mbox_05.png", "pop_ui_messege_btn_04.png", "发送了礼物."},
    {MessageKind::Demand, "pop_ui_messege_mbox_05.png", "pop_ui_messege_btn_04.png", "正追讨礼物."},
};

} // namespace

bool GiftMessage::init() {
    const GiftLook& plain = kLooks[0];
    addBar(plain.text);
    std::tie(receiveButton, kindPicture) = addButtonOnTray(plain.button, plain.tray);

    const auto receive = [this] {
        engine::log::debug("받기");
        getReceiveItem();
    };
    buttons.add(receiveButton, receive, {.delayed = false, .locks = false, .when = [this] { return isReceivable(); }});
    return true;
}

void GiftMessage::setMessage(const VeltraMessageDTO* entry) {
    MessageRow::setMessage(entry);
    const GiftLook* look = std::ranges::find(kLooks, entry->bodyT, &GiftLook::kind);
    // A kind without an entry keeps the look from init, though the base has already set the date
    // and any greying.
    if (look == std::end(kLooks))
        return;
    kindPicture->setDisplayFrame(look->tray);
    receiveButton->setDisplayFrame(look->button);
    showText(fmt::format("{}{}", kSender, look->text));
}

void GiftMessage::getReceiveItem() {
    // Recorded for every kind, but a request goes out for a gold gift alone. The record comes
    // first so that the reply has something to be matched with.
    beginReceiving();
    if (message->bodyT == MessageKind::GoldGift)
        serverLayer().sendAndWait(Request::ReceivePost, _putJsonInt("postNum", message->nItemID));
}

void GiftMessage::responseMessage(VeltraMessageDTO* entry) {
    const VeltraMessageDTO* received = messageBeingReceived();
    // The recorded item number must be this row's, for example 7 and 7. The entry is tested for
    // its kind only, so the caller has to pass the one that belongs to this row.
    if (received && received->nItemID == message->nItemID && entry->bodyT == MessageKind::GoldGift)
        markReceived(*entry);
}

void GiftMessage::greyOut() {
    receiveButton->setColor(kGreyedOut);
}

} // namespace jolvak
