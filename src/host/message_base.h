// The base of the two host-bridge objects: an identity, a type word and one partner to pass messages to.
#pragma once

#include "host/flag_word.h"

#include <cstddef>
#include <span>
#include <string>

namespace jolvak {

struct tagKBaseMessage {
    std::uint32_t number = 0;
    tagKHyperUInt payload;
    int value = 0;
};

/// A sender's name says where the message goes: B to the object itself, D to its partner, DB to the partner and
/// then to itself. A sender returns the partner's result when it asked one, and 0 when it reached nobody.
class CKBase : public tagKType {
public:
    using Id = std::uintptr_t;
    using Payload = tagKHyperUInt;
    using Bytes = std::span<const std::byte>;
    using Text = const std::string&;

    CKBase() = default;
    CKBase(const CKBase&) = delete;
    CKBase& operator=(const CKBase&) = delete;

    /// These two ignore a null partner.
    void SetKBase(CKBase* other);
    void SetKBaseType(CKBase* other);
    void SetKBaseType(CKBase* other, int type);
    void SetKBaseID(Id id) { identity = id; }
    void SetDKBaseIDPtr(CKBase* other) { partner = other; }
    void SetDKBaseType(int type);

    int SendBKBaseMessage(const tagKBaseMessage& message);
    int SendBKBaseMessage(std::uint32_t number, int value, Payload payload);
    int SendBKBaseMessage(Id receiver, std::uint32_t number, int value, Payload payload);
    int SendDKBaseMessage(const tagKBaseMessage& message);
    int SendDKBaseMessage(std::uint32_t number, int value, Payload payload);
    int SendDKBaseMessage(Id receiver, std::uint32_t number, int value, Payload payload);
    int SendDBKBaseMessage(const tagKBaseMessage& message);
    int SendDBKBaseMessage(std::uint32_t number, int value, Payload payload);
    int SendDBKBaseMessage(Id receiver, std::uint32_t number, int value, Payload payload);

    int SendObjectMessage(std::uint32_t number, int value, Payload payload);
    int SendDObjectMessage(std::uint32_t number, int value, Payload payload);
    int SendDBKBaseObjectMessage(CKBase& target, std::uint32_t number, int value, Payload payload);

    int SendBStringMessage(int event, int code, Text text) { return SendBStringMessage(event, code, {}, text); }
    int SendDStringMessage(int event, int code, Text text) { return SendDStringMessage(event, code, {}, text); }
    int SendDBStringMessage(int event, int code, Text text) { return SendDBStringMessage(event, code, {}, text); }
    int SendBStringMessage(int event, int code, Payload payload, Text text);
    int SendDStringMessage(int event, int code, Payload payload, Text text);
    int SendDBStringMessage(int event, int code, Payload payload, Text text);

    int SendBReceiveMessage(int a, int b, int c, Text text);
    int SendDReceiveMessage(int a, int b, int c, Text text);
    int SendDBReceiveMessage(int a, int b, int c, Text text);

    int SendBBuffer(Payload payload, Bytes data, int a, int b, int c);
    int SendDBuffer(Payload payload, Bytes data, int a, int b, int c);
    int SendDBBuffer(Payload payload, Bytes data, int a, int b, int c);

    // The host's four events, handed on to the partner.
    void vircallAuth();
    void getNetwork(bool connected);
    void virPurchaseComplete(Text item, Text purchaseId);
    void SendDDeviceInfo(Text model, Text systemName, Text osVersion, Text languageCode, Text uniqueId);

    virtual int ObjectMessage(std::uint32_t /*number*/, int /*value*/, Payload) { return 0; }
    virtual int KBaseMessage(Id /*sender*/, Id /*receiver*/, std::uint32_t /*number*/, int /*value*/, Payload) {
        return 0;
    }
    virtual int StringMessage(Id /*sender*/, Id /*receiver*/, int /*event*/, int /*code*/, Payload, Text) { return 0; }
    virtual int ReceiveMessage(Id /*sender*/, Id /*receiver*/, int, int, int, Text) { return 0; }
    virtual int BufferMessage(Id /*sender*/, Id /*receiver*/, Payload, Bytes, int, int, int) { return 0; }

    virtual void basecallAuth() {}
    virtual void getNetworkCheck(bool /*connected*/) {}
    virtual void basePurchaseComplete(Text /*item*/, Text /*purchaseId*/) {}
    virtual void setDeviceInfo(Text /*model*/, Text /*system*/, Text /*version*/, Text /*language*/, Text /*id*/) {}

private:
    enum class Route { Self, Partner, Both };

    template <class... Parameters, class... Arguments>
    int deliver(Route route, int (CKBase::*handler)(Parameters...), const Arguments&... arguments);

    int comparedWithInt() const override { return Type(); }

    Id identity = reinterpret_cast<Id>(this);
    CKBase* partner = nullptr;
};

} // namespace jolvak
