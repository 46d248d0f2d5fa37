/*
 * Fills two kinds of message row. A request counts down the day it is open for, and its button
 * opens the couple race pop-up. A result shows the finished race and claims its coins: the press
 * marks the message as being received and sends the claim, and responseMessage later matches the
 * answer to its row by key. Rows can be given another message, so setMessage replaces whatever
 * depends on the old one.
 */
#include "social/messages/couple_race_messages.h"

#include "engine/base/log.h"
#include "net/legacy/legacy_facade.h"
#include "social/players.h"
#include "state/dao.h"
#include "state/util/date_time.h"
#include "ui/buttons/captioned_button.h"
#include "ui/layout.h"
#include "ui/lobby.h"

namespace jolvak {
namespace {

constexpr int kRequestSeconds = 24 * 3600;

std::int64_t secondsOf(std::string_view time) {
    return TimeConvert::create(time)->tTime;
}

} // namespace

bool CoupleRaceMessage::init() {
    addBar("发送了情侣比赛申请.", 0.3f * kSize.height - 2, 1);
    const Vec2 recordPlace = linePlace(-0.25f * kSize.height);
    addText(bar, "기록:", 20, recordPlace, {.anchor = kAnchorLeft});
    // The number only fills the place until setMessage puts in the record.
    scoreNumber = addNumber(bar, 1000000, 20, recordPlace + Vec2(58, 0),
                            {.font = font::kScore, .anchor = kAnchorLeft, .colour = {255, 180, 0}});

    constexpr Size kButton{137, 71};
    const Vec2 buttonPlace = lastButtonPlace(kButton.width);
    Sprite* tray = addChild(Sprite::createWithSpriteFrameName("pop_ui_messege_mbox_01.png"));
    tray->setPosition(buttonPlace - Vec2(0.95f * tray->getWidth(), 0));
    timerLabel = addText(tray, "24:00", 15, {53, 18});

    const ButtonLook look{.frame = "ui_btn_box_01.png", .captionSize = 0.3f};
    auto* readyButton = addChildAt(CaptionedButton::create("준비하기", kButton, look), buttonPlace);
    buttons.add(readyButton, [this] { runReceiveBtn(); }, {.delayed = false});
    return true;
}

void CoupleRaceMessage::setMessage(const VeltraMessageDTO* entry) {
    MessageRow::setMessage(entry);
    showText(fmt::format("对{}发送了情侣比赛申请.", showRacer(Correspondent::first(*message))));
    scoreNumber->setNumber(message->bodyS);

    const std::string& serverTime = DAO::getInstance()->account.serverTimeText;
    // A request registered at 10:00, with the server's time at 11:00, leaves 86400 - 3600 = 82800
    // seconds, shown as 23:00:00. Both times come from the server's side, so the device's clock
    // plays no part.
    remainingSeconds = secondsOf(message->strRegTime) - secondsOf(serverTime) + kRequestSeconds;
    // A countdown left from the row's last message would run beside the new one and take off two
    // seconds at a time.
    timerLabel->stopAllActions();
    timerCount();
}

void CoupleRaceMessage::timerCount() {
    // Also catches requests that are already more than a day old, whose remainder is negative. No
    // further call is scheduled.
    if (remainingSeconds < 1) {
        timerLabel->setString("00:00");
        return;
    }
    // Shows the value from before the decrement: 3661 appears as 01:01:01, and 3660 is left for
    // the next call.
    const std::int64_t seconds = remainingSeconds--;
    timerLabel->setString(fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60));
    timerLabel->runAfter(1, [this] { timerCount(); });
}

void CoupleRaceMessage::runReceiveBtn() {
    // A sender with a ranking entry counts as a messenger friend, anyone else as a game friend.
    const FriendType relation = rankingEntryOf(message->bodyF) ? FriendType::Messenger : FriendType::Game;
    lobby().callCoupleRacePopUp(StartType::CoupleFromPartner, relation, message);
}

bool CoupleRaceResultMessage::init(ShowResult show) {
    showResult = std::move(show);
    addBar("님과의 커플레이스를 완료했습니다.");
    receiveButton = addButtonOnTray("pop_ui_messege_btn_01.png", "pop_ui_messege_mbox_02.png").first;
    buttons.add(receiveButton, [this] { getReceiveItem(); });
    return true;
}

void CoupleRaceResultMessage::ccTouchesEnded(const Touch& touch) {
    engine::log::debug("결과메시지 터치");
    MessageRow::ccTouchesEnded(touch);
}

void CoupleRaceResultMessage::setMessage(const VeltraMessageDTO* entry) {
    MessageRow::setMessage(entry);
    const Correspondent partner = Correspondent::other(*message);
    engine::log::debug("nProFileNum:{}", partner.picture);
    showText(fmt::format("完成了与{}的情侣比赛.", showRacer(partner)));
}

void CoupleRaceResultMessage::getReceiveItem() {
    // Has to come before the requests, because responseMessage accepts an answer only while a
    // message is being received.
    beginReceiving();
    showResult(message);
    // The result is shown in either case, but only a message that can still be received is
    // acknowledged and paid. A bodyC of 1000 adds 500 coins.
    if (isReceivable()) {
        LegacyFacade::Send_MessageResult(message->strAuthKey, MessageResult::Acknowledged);
        LegacyFacade::Send_ItemsData(item_type::Coins, item::Coins, 0, message->bodyC / 2, ItemOperation::Add);
    }
}

void CoupleRaceResultMessage::responseMessage(VeltraMessageDTO* entry) {
    const VeltraMessageDTO* received = messageBeingReceived();
    // The answer may belong to another row's message, so the keys are compared. With nothing being
    // received it is ignored.
    if (received && received->strAuthKey == message->strAuthKey)
        markReceived(*entry);
}

void CoupleRaceResultMessage::greyOut() {
    receiveButton->setColor(kGreyedOut);
}

} // namespace jolvak
