/*
 * Takes the received messages one by one and either refuses them, files them in a mailbox list or
 * turns them into follow-up work. Refusals and weekly records go to the server during the pass,
 * while changed score rows and friends to add are gathered in `result` for the caller. `Router`
 * starts from the stored scores and then raises its own copies, so a later message is compared
 * with what an earlier one achieved.
 */
#include "soap/message_routing.h"

#include "engine/base/log.h"
#include "soap/replies.h"
#include "state/dao.h"
#include "state/util/date_time.h"

namespace jolvak {
namespace {

constexpr int kDay = 24 * 60 * 60;

/// In seconds.
int lifetimeOf(MessageKind kind) {
    const bool isBrief =
        kind == MessageKind::FriendRequest || kind == MessageKind::CoupleRequest || kind == MessageKind::CoupleResult;
    return isBrief ? kDay : 3 * kDay;
}

void refuse(const VeltraMessageDTO& message) {
    SoapRequests::Send_MessageResult(message.strAuthKey, MessageResult::Refused);
}

/// One pass over the messages. The server confirms a change only later, so the pass keeps the best scores itself.
class Router {
public:
    Router() {
        for (const auto& [key, record] : dao.raceObjects.objectDict)
            weeklyBests[key] = record->bodyS;
    }

    void route(VeltraMessageDTO* message);

    RoutingResult result;

private:
    void addFriend(const VeltraMessageDTO& message);
    void fileRace(VeltraMessageDTO* message, std::string_view counterpart);
    void keepWeeklyRecord(const VeltraMessageDTO& message);
    void keepScore(int score);
    void setPending(int code, int count);

    // Members are initialised in the order of declaration, so `dao` has to stay ahead of `now`,
    // which reads it.
    DAO& dao = *DAO::getInstance();
    std::int64_t now = TimeConvert::create(dao.account.serverTimeText)->tTime;
    int best = inventory().count(item::MaxCoupleScore);
    int dailyBest = inventory().count(item::DailyMaxCoupleScore);
    std::map<std::string, int> weeklyBests; ///< by the pair's key
};

void Router::route(VeltraMessageDTO* message) {
    // Reaching the lifetime counts as expired: a friend request is refused at an age of exactly
    // 86,400 seconds, a gold gift at 259,200.
    if (now - TimeConvert::create(message->strRegTime)->tTime >= lifetimeOf(message->bodyT)) {
        refuse(*message);
        return;
    }

    switch (message->bodyT) {
    case MessageKind::GoldGift: engine::log::debug("gift item: {}", message->nItemID); [[fallthrough]];
    case MessageKind::SingleCharm:
    case MessageKind::Demand: dao.mailbox.giftMessageList.emplace_back(message); break;
    case MessageKind::FriendRequest: dao.mailbox.friendMessageList.emplace_back(message); break;
    case MessageKind::FriendAdded: addFriend(*message); break;
    case MessageKind::CoupleRequest: fileRace(message, message->strAuthSeq); break;
    case MessageKind::CoupleResult:
        keepWeeklyRecord(*message);
        keepScore(message->bodyS);
        // Of the two sides named in the result, the counterpart is the one that is not the player.
        fileRace(message, message->bodyF == ownAuthSeq() ? message->bodyL : message->bodyF);
        break;
    default: break;
    }
}

void Router::addFriend(const VeltraMessageDTO& message) {
    result.friendsToAdd.push_back(
        {message.bodyID, message.strAuthSeq == message.bodyF ? message.bodyFN : message.bodyLN});
    refuse(message);
}

// The messenger list takes the message only if its sender and the counterpart are both game
// friends and the counterpart is on the messenger too. Otherwise it goes to the friend list, so it
// is never dropped here.
void Router::fileRace(VeltraMessageDTO* message, std::string_view counterpart) {
    const Dict<VeltraUserDTO>& friends = dao.friends.friendUserByAuthSeq;
    const VeltraUserDTO* partner = friends.find(message->strAuthSeq) ? friends.find(counterpart) : nullptr;
    const bool isOnMessenger = partner && dao.messenger.kakaoAppFriendDict.find(partner->strLoginID);
    (isOnMessenger ? dao.mailbox.kakaoMessageList : dao.mailbox.friendMessageList).emplace_back(message);
}

void Router::keepWeeklyRecord(const VeltraMessageDTO& message) {
    // A pair without a record is inserted and sent whatever its score. Results of 300, 450 and 450
    // for such a pair give an Insert, a Replace and nothing.
    const auto [record, isNew] = weeklyBests.try_emplace(message.bodyKEY);
    if (!isNew && record->second >= message.bodyS)
        return;
    record->second = message.bodyS;
    SoapRequests::Send_ObjectData(serverWeek(), message.strMsgText,
                                  isNew ? ObjectOperation::Insert : ObjectOperation::Replace);
}

void Router::keepScore(int score) {
    // With a best of 900 and a daily best of 400, a score of 600 becomes the daily best and leaves
    // `MaxCoupleScore` alone.
    if (score <= best && score <= dailyBest)
        return;
    setPending(item::DailyPrevMaxCoupleScore, best);
    setPending(item::DailyMaxCoupleScore, score);
    dailyBest = score;
    if (score > best) {
        // Has to come before `best` is overwritten, or the previous score would be lost.
        setPending(item::PrevMaxCoupleScore, best);
        setPending(item::MaxCoupleScore, score);
        best = score;
    }
}

void Router::setPending(int code, int count) {
    // A score without a row in the inventory is skipped. The new count is only noted in the extra
    // fields, beside the operation to perform.
    if (VeltraItemDTO* row = inventory().find(code)) {
        row->nExtra2 = count;
        row->nExtra3 = static_cast<int>(ItemOperation::Set);
        result.changedRows.emplace_back(row);
    }
}

} // namespace

RoutingResult routeMessages() {
    Router router;
    for (const VeltraMessageDTO* received : DAO::getInstance()->mailbox.messageList)
        router.route(VeltraMessageDTO::create(received));
    // `result` is a member, which `return` would copy without the explicit move.
    return std::move(router.result);
}

} // namespace jolvak
