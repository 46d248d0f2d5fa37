#include "ui/dialogs/confirm_dialog_box.h"

#include "engine/log.h"
#include "net/server_loading_layer.h"
#include "ui/dialogs/confirm_actions.h"
#include "ui/dialogs/subjects.h"
#include "ui/layout.h"

#include <algorithm>

namespace jolvak {
namespace {

constexpr float kLongestCharmWait = 10;

struct Question {
    Confirm code;
    std::string_view text; ///< "{}" stands for the name
    subject::Source name;
    void (*action)(int value); ///< null where the dialog waits for a charm to be sent
};

// clang-format off
constexpr Question kQuestions[] = {
    {Confirm::SendCharmToRanked, "{} 님에게\n부적을 보내시겠습니까?",  subject::sampleRanked,    nullptr},
    {Confirm::SendCharmToFriend, "{} 님에게\n부적을 보내시겠습니까?",  subject::sampleFriend,    nullptr},
    {Confirm::Invite,            "{} 님을\n초대하시겠습니까?",         subject::messengerFriend, sendInviteMessage},
    {Confirm::FriendRequest,     "{} 님께\n친구신청을 하시겠습니까?",  subject::requestedFriend, sendRequestFriendMessage},
    {Confirm::GoldGift,          "{} 를\n선물하시겠습니까?",           subject::goldPack,        goldGiftAccounts},
    {Confirm::ReloadRanking,     "需要连接网络.\n 要马上在连接吗？",   subject::none,            rankAccounts},
    {Confirm::BuyItem,           "{} 道具\n购买吗?",                   subject::product,         itemAccounts},
    {Confirm::BuyCoins,          "{} \n购买吗?",                       subject::product,         coinAccounts},
    {Confirm::BuyGold,           "{} \n购买吗?",                       subject::goldPack,        goldAccounts},
    {Confirm::BuySingleCharms,   "{} \n购买吗?",                       subject::product,         singleCharmAccounts},
    {Confirm::BuyCoupleCharms,   "{} \n购买吗?",                       subject::product,         coupleCharmAccounts},
    {Confirm::BuyFromFriendShop, "{} (을/를)\n구매하시겠습니까?",      subject::product,         friendShop},
    {Confirm::BuyHero,           "{} 英雄\n购买吗?",                   subject::product,         heroAccounts},
};
// clang-format on

const Question* findQuestion(Confirm code) {
    const auto* question = std::ranges::find(kQuestions, code, &Question::code);
    return question == std::end(kQuestions) ? nullptr : question;
}

} // namespace

bool confirmDialogBox::init() {
    engine::log::debug("confirmDialogBox");
    addFrame(0.6f);
    content = addText(panel, "", kFontSize, kPanelSize.at(0.5f, 0.45f), {.z = kTextZ});
    content->setAlignment(HAlign::Centre, VAlign::Centre);
    return true;
}

void confirmDialogBox::setPopup(Confirm question, int subject) {
    code = question;
    value = subject;
    const Question* row = findQuestion(code);
    const subject::Name name = row ? row->name(value) : std::nullopt;
    subjectExists = name.has_value();
    content->setString(row ? subject::fill(row->text, name) : "");
}

void confirmDialogBox::buyItem() {
    if (!subjectExists)
        return;
    if (const auto action = findQuestion(code)->action)
        action(value);
    else
        sendSingleAmulet();
}

void confirmDialogBox::destoryPopUp() {
    lobby().destoryConfirmPopUp();
}

void confirmDialogBox::update(float dt) {
    engine::log::debug("확인창 retryTime:{:f}", waited);
    waited += dt;
    if (waited <= kLongestCharmWait && !serverLayer().doneFlag)
        return;
    unscheduleUpdate();
    waited = 0;
    destoryPopUp();
}

} // namespace jolvak
