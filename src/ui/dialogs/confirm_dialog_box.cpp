/*
 * Asks the player one question from a fixed table and acts on the answer. setPopup finds the
 * question's row, works out the name for its text and notes whether there is one; buyItem then
 * runs the row's action with the stored value. A row without an action starts a wait instead, in
 * which update runs until the server layer's done flag is up or time runs out, and then closes the
 * dialog. init must come before setPopup, as it makes the text node.
 */
#include "ui/dialogs/confirm_dialog_box.h"

#include "engine/base/log.h"
#include "net/server_loading_layer.h"
#include "ui/dialogs/confirm_actions.h"
#include "ui/dialogs/subjects.h"
#include "ui/layout.h"

#include <algorithm>

namespace jolvak {
namespace {

// Measured against the sum of update's time steps.
constexpr float kLongestCharmWait = 10;

// People's names must stay as they stand: grouping would turn a player called "Ann2000" into
// "Ann2,000".
enum class Amounts { AsTheyStand, Grouped };

struct Question {
    Confirm code;
    std::string_view text; ///< "{}" stands for the name
    subject::Source name;
    void (*action)(int value); ///< null where the dialog waits for a charm to be sent
    /// A purchase names its amounts as the shop shows them.
    Amounts amounts = Amounts::AsTheyStand;
};

constexpr Amounts kGrouped = Amounts::Grouped;

// clang-format off
constexpr Question kQuestions[] = {
    {Confirm::SendCharmToRanked, "{} 님에게\n부적을 보내시겠습니까?",  subject::sampleRanked,    nullptr},
    {Confirm::SendCharmToFriend, "{} 님에게\n부적을 보내시겠습니까?",  subject::sampleFriend,    nullptr},
    {Confirm::Invite,            "{} 님을\n초대하시겠습니까?",         subject::messengerFriend, sendInviteMessage},
    {Confirm::FriendRequest,     "{} 님께\n친구신청을 하시겠습니까?",  subject::requestedFriend, sendRequestFriendMessage},
    {Confirm::GoldGift,          "{} 를\n선물하시겠습니까?",           subject::goldPack,        goldGiftAccounts,    kGrouped},
    {Confirm::ReloadRanking,     "需要连接网络.\n 要马上在连接吗？",   subject::none,            rankAccounts},
    {Confirm::BuyItem,           "{} 道具\n购买吗?",                   subject::product,         itemAccounts,        kGrouped},
    {Confirm::BuyCoins,          "{} \n购买吗?",                       subject::product,         coinAccounts,        kGrouped},
    {Confirm::BuyGold,           "{} \n购买吗?",                       subject::goldPack,        goldAccounts,        kGrouped},
    {Confirm::BuySingleCharms,   "{} \n购买吗?",                       subject::product,         singleCharmAccounts, kGrouped},
    {Confirm::BuyCoupleCharms,   "{} \n购买吗?",                       subject::product,         coupleCharmAccounts, kGrouped},
    {Confirm::BuyFromFriendShop, "{} (을/를)\n구매하시겠습니까?",      subject::product,         friendShop,          kGrouped},
    {Confirm::BuyHero,           "{} 英雄\n购买吗?",                   subject::product,         heroAccounts,        kGrouped},
};
// clang-format on

const Question* findQuestion(Confirm code) {
    // Rows are matched by code, so their order in the table is free.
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

// A question without a row gets an empty text and no subject, which leaves OK without effect.
void confirmDialogBox::setPopup(Confirm question, int subject) {
    code = question;
    value = subject;
    const Question* row = findQuestion(code);
    subject::Name name = row ? row->name(value) : std::nullopt;
    if (row && row->amounts == Amounts::Grouped)
        name = subject::withGroupedAmounts(name);
    // An empty name still counts as a name. subject::none returns "", so the ranking question can
    // be confirmed, while a missing name blocks OK.
    subjectExists = name.has_value();
    content->setString(row ? subject::fill(row->text, name) : "");
}

void confirmDialogBox::buyItem() {
    if (!subjectExists)
        return;
    // No null test is needed on the row: subjectExists can be true only when setPopup found one
    // for this same code.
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
    // Either condition ends the wait. At 9.9 with the flag down it goes on; at 10.1 it ends
    // whatever the flag says.
    if (waited <= kLongestCharmWait && !serverLayer().doneFlag)
        return;
    // The wait is stopped and reset before closing, so that nothing here touches the dialog after
    // the lobby has been asked to remove it.
    unscheduleUpdate();
    waited = 0;
    destoryPopUp();
}

} // namespace jolvak
