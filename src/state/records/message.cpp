/*
 * Reads the body text of messages and race objects into the shared RaceBody fields. The "T" key is
 * read first and decides whether the other keys are read at all or fixed defaults are used.
 */
#include "state/records/message.h"

#include "state/records/key_value.h"

namespace jolvak {
namespace {

MessageKind kindOf(const KeyValueBody& body) {
    // Any number is kept, even one without an enumerator; such a kind counts as neither race nor
    // friendship.
    return static_cast<MessageKind>(body.number("T"));
}

bool isRace(MessageKind kind) {
    return kind == MessageKind::CoupleRequest || kind == MessageKind::CoupleResult;
}

bool isFriendship(MessageKind kind) {
    return kind == MessageKind::FriendRequest || kind == MessageKind::FriendAdded;
}

RaceBody readRace(const KeyValueBody& body) {
    return {
        .bodyT = kindOf(body),
        .bodyF = body.text("F"),
        .bodyFN = body.text("FN"),
        .bodyFP = body.number("FP"),
        .bodyFH = body.number("FH"),
        .bodyL = body.text("L"),
        .bodyLN = body.text("LN"),
        .bodyLP = body.number("LP"),
        .bodyLH = body.number("LH"),
        .bodyS = body.number("S"),
        .bodyD = body.number("D"),
        .bodyM = body.number("M"),
        .bodyC = body.number("C"),
        .bodyKEY = body.text("KEY"),
    };
}

RaceBody plainMessage(MessageKind kind) {
    return {.bodyT = kind, .bodyFP = 1, .bodyFH = 1, .bodyLP = 1, .bodyLH = 1};
}

} // namespace

bool VeltraMessageDTO::init() {
    // Assigns only the RaceBody part, so the message's own members keep their values.
    RaceBody::operator=(plainMessage(MessageKind::None));
    return true;
}

bool VeltraMessageDTO::init(const VeltraMessageDTO* other) {
    *this = *other;
    const KeyValueBody body(strMsgText);
    const MessageKind kind = kindOf(body);
    const bool namesPlayers = isFriendship(kind) || isRace(kind);
    RaceBody::operator=(namesPlayers ? readRace(body) : plainMessage(kind));
    // This field lies outside RaceBody and must be reset separately, or a plain message would keep
    // the ID copied from the other one.
    bodyID = namesPlayers ? body.text("ID") : "";
    return true;
}

bool VeltraObjectDTO::init(const VeltraObjectDTO* other) {
    *this = *other;
    const KeyValueBody body(strObjectData);
    // An object of another kind keeps its kind alone; its pictures and heroes are 0, not the 1
    // that a plain message gets.
    RaceBody::operator=(isRace(kindOf(body)) ? readRace(body) : RaceBody{.bodyT = kindOf(body)});
    return true;
}

} // namespace jolvak
