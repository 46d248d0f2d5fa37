/*
 * Provides what the kinds of message row have in common: the bar, its picture and two lines of
 * text, and the record of which message is being received. A subclass calls addBar before anything
 * that shows text or a picture, then setMessage copies the message and greys the row if it is no
 * longer active. The record lives in the mailbox, so all rows share it.
 */
#include "social/messages/message_row.h"

#include "social/players.h"
#include "state/dao.h"
#include "ui/layout.h"

namespace jolvak {
namespace {

constexpr Vec2 kPicturePlace{80, MessageRow::kSize.height / 2};
constexpr float kTextWidth = 430;

} // namespace

Correspondent Correspondent::other(const RaceBody& body) {
    // Whoever is not the player's own id in bodyF is taken as the other; bodyL is not checked.
    return isOwnId(body.bodyF) ? second(body) : first(body);
}

void MessageRow::addBar(std::string_view firstText, float dateHeight, float textHeight) {
    bar = addPanel(this, "ui_message_bar_01.png", kSize, 35, {});
    addPicture(bar, "pop_ui_message_flag.png", kSize.at(0, 0.5f))->setAnchorPoint(kAnchorLeft);
    addPicture(bar, "pop_ui_message_clouds.png", kSize.at(0.5f, 0.5f));
    showPicture(1);
    dateLabel = addText(bar, "2013 /09/31 23:23", 20, linePlace(dateHeight), {.anchor = kAnchorLeft});
    textLabel = addText(bar, firstText, 20, linePlace(textHeight), {.anchor = kAnchorLeft});
}

Vec2 MessageRow::linePlace(float height) {
    // Text starts at x = 123. With the default heights the date lies at y = 68.6 and the text at
    // 29.4.
    return kPicturePlace + Vec2(43, height);
}

Vec2 MessageRow::lastButtonPlace(float width) {
    return {kSize.width / 2 - width / 2 - 15, 0};
}

std::pair<BtnSprite*, Sprite*> MessageRow::addButtonOnTray(std::string_view buttonFrame, std::string_view trayFrame) {
    // The tray is added first so that the button is drawn over it. With a button 100 wide at x =
    // 390, a tray 200 wide is centred at 260 and reaches 360, under the button's left edge at 340.
    Sprite* tray = addChild(Sprite::createWithSpriteFrameName(trayFrame));
    BtnSprite* button = addChild(BtnSprite::create(buttonFrame));
    button->setPosition(lastButtonPlace(button->getWidth()));
    tray->setPosition(button->getPosition() - Vec2(0.65f * tray->getWidth(), 0));
    return {button, tray};
}

void MessageRow::setMessage(const VeltraMessageDTO* entry) {
    message = VeltraMessageDTO::create(entry);
    dateLabel->setString(message->strRegTime);
    if (message->strRegTime.empty())
        textLabel->setPosition(linePlace(0));
    if (!isReceivable())
        greyOut();
}

void MessageRow::showText(std::string_view text) {
    textLabel->setString(text);
    shrinkToWidth(textLabel, kTextWidth);
}

void MessageRow::showPicture(int number) {
    // The new picture is added before the old one is removed, and the member then points to the
    // new one.
    bar->removeChild(std::exchange(picture, addProfilePicture(bar, number, kPicturePlace)));
}

std::string MessageRow::showRacer(const Correspondent& racer) {
    const KakaoDTO* known = messengerFriendOf(rankingEntryOf(racer.id));
    // A racer without a messenger record falls back on the picture and name in the message.
    if (!known) {
        showPicture(racer.picture);
        return racer.name;
    }
    bar->removeChild(std::exchange(picture, addMessengerPicture(bar, *known, kPicturePlace)));
    return known->nickName;
}

void MessageRow::beginReceiving() const {
    DAO::getInstance()->mailbox.receiveMessage = message;
}

const VeltraMessageDTO* MessageRow::messageBeingReceived() {
    return DAO::getInstance()->mailbox.receiveMessage;
}

void MessageRow::markReceived(VeltraMessageDTO& entry) {
    message->nActive = 0;
    // Rows are rebuilt from the list, so without this the message would look active again after a
    // change of tab.
    entry.nActive = 0;
    greyOut();
}

} // namespace jolvak
