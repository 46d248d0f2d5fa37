/*
 * Carries messages and host events from a bridge object to its partner, to itself, or to both. The
 * short forms of a sender fill in the missing arguments and call the longest one, which names a
 * virtual handler and leaves the choice of receiver to `deliver`. The host's four events do not
 * use `deliver` and go straight to the partner. A partner has to be set first, or whatever is
 * meant for it is dropped silently.
 */
#include "host/message_base.h"

namespace jolvak {

// The two packs are deduced apart because a handler declares `Text` as a reference while the
// argument arrives as a plain string; a single pack would be deduced in two ways and not compile.
// The arguments are passed as constants and not moved, since `Both` uses them twice. A call
// through the member pointer still reaches the override.
template <class... Parameters, class... Arguments>
int CKBase::deliver(Route route, int (CKBase::*handler)(Parameters...), const Arguments&... arguments) {
    // With no partner, `Partner` gives 0, while `Both` shrinks to the object's own handler and
    // returns its result.
    if (route == Route::Self || !partner)
        return route == Route::Partner ? 0 : (this->*handler)(arguments...);
    const int result = (partner->*handler)(arguments...);
    // The partner has already run by now, and this second result is dropped: if the partner gives
    // 5 and the object 7, the sender returns 5.
    if (route == Route::Both)
        (this->*handler)(arguments...);
    return result;
}

void CKBase::SetKBase(CKBase* other) {
    if (other)
        partner = other;
}

// Takes over the other's type word as it is at this moment; a later change there is not followed.
void CKBase::SetKBaseType(CKBase* other) {
    if (other)
        SetKBaseType(other, other->KType());
}

// Unlike the shorter form, this one accepts null, which unsets the partner and still sets the
// type.
void CKBase::SetKBaseType(CKBase* other, int type) {
    partner = other;
    SetKType(type);
}

void CKBase::SetDKBaseType(int type) {
    if (partner)
        partner->SetKType(type);
}

int CKBase::SendBKBaseMessage(const tagKBaseMessage& message) {
    return SendBKBaseMessage(message.number, message.value, message.payload);
}

int CKBase::SendBKBaseMessage(std::uint32_t number, int value, Payload payload) {
    return SendBKBaseMessage(identity, number, value, payload);
}

int CKBase::SendBKBaseMessage(Id receiver, std::uint32_t number, int value, Payload payload) {
    return deliver(Route::Self, &CKBase::KBaseMessage, identity, receiver, number, value, payload);
}

int CKBase::SendDKBaseMessage(const tagKBaseMessage& message) {
    return SendDKBaseMessage(message.number, message.value, message.payload);
}

int CKBase::SendDKBaseMessage(std::uint32_t number, int value, Payload payload) {
    // With no receiver given, the object's own identity serves as both sender and receiver, even
    // though the partner is the one called.
    return SendDKBaseMessage(identity, number, value, payload);
}

int CKBase::SendDKBaseMessage(Id receiver, std::uint32_t number, int value, Payload payload) {
    return deliver(Route::Partner, &CKBase::KBaseMessage, identity, receiver, number, value, payload);
}

int CKBase::SendDBKBaseMessage(const tagKBaseMessage& message) {
    return SendDBKBaseMessage(message.number, message.value, message.payload);
}

int CKBase::SendDBKBaseMessage(std::uint32_t number, int value, Payload payload) {
    return SendDBKBaseMessage(identity, number, value, payload);
}

int CKBase::SendDBKBaseMessage(Id receiver, std::uint32_t number, int value, Payload payload) {
    return deliver(Route::Both, &CKBase::KBaseMessage, identity, receiver, number, value, payload);
}

int CKBase::SendObjectMessage(std::uint32_t number, int value, Payload payload) {
    return deliver(Route::Self, &CKBase::ObjectMessage, number, value, payload);
}

int CKBase::SendDObjectMessage(std::uint32_t number, int value, Payload payload) {
    return deliver(Route::Partner, &CKBase::ObjectMessage, number, value, payload);
}

int CKBase::SendDBKBaseObjectMessage(CKBase& target, std::uint32_t number, int value, Payload payload) {
    // The target comes first, through `ObjectMessage`, and its result is dropped. The partner and
    // then this object get the same values through `KBaseMessage`.
    target.ObjectMessage(number, value, payload);
    return SendDBKBaseMessage(number, value, payload);
}

int CKBase::SendBStringMessage(int event, int code, Payload payload, Text text) {
    return deliver(Route::Self, &CKBase::StringMessage, identity, identity, event, code, payload, text);
}

int CKBase::SendDStringMessage(int event, int code, Payload payload, Text text) {
    return deliver(Route::Partner, &CKBase::StringMessage, identity, identity, event, code, payload, text);
}

int CKBase::SendDBStringMessage(int event, int code, Payload payload, Text text) {
    return deliver(Route::Both, &CKBase::StringMessage, identity, identity, event, code, payload, text);
}

int CKBase::SendBReceiveMessage(int a, int b, int c, Text text) {
    return deliver(Route::Self, &CKBase::ReceiveMessage, identity, identity, a, b, c, text);
}

int CKBase::SendDReceiveMessage(int a, int b, int c, Text text) {
    return deliver(Route::Partner, &CKBase::ReceiveMessage, identity, identity, a, b, c, text);
}

int CKBase::SendDBReceiveMessage(int a, int b, int c, Text text) {
    return deliver(Route::Both, &CKBase::ReceiveMessage, identity, identity, a, b, c, text);
}

int CKBase::SendBBuffer(Payload payload, Bytes data, int a, int b, int c) {
    return deliver(Route::Self, &CKBase::BufferMessage, identity, identity, payload, data, a, b, c);
}

int CKBase::SendDBuffer(Payload payload, Bytes data, int a, int b, int c) {
    return deliver(Route::Partner, &CKBase::BufferMessage, identity, identity, payload, data, a, b, c);
}

int CKBase::SendDBBuffer(Payload payload, Bytes data, int a, int b, int c) {
    return deliver(Route::Both, &CKBase::BufferMessage, identity, identity, payload, data, a, b, c);
}

void CKBase::vircallAuth() {
    if (partner)
        partner->basecallAuth();
}

void CKBase::getNetwork(bool connected) {
    if (partner)
        partner->getNetworkCheck(connected);
}

void CKBase::virPurchaseComplete(Text item, Text purchaseId) {
    if (partner)
        partner->basePurchaseComplete(item, purchaseId);
}

void CKBase::SendDDeviceInfo(Text model, Text systemName, Text osVersion, Text languageCode, Text uniqueId) {
    if (partner)
        partner->setDeviceInfo(model, systemName, osVersion, languageCode, uniqueId);
}

} // namespace jolvak
