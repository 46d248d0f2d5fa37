// Carries packets to the SOAP server over HTTP, and posts the replies as notifications.
#pragma once

#include "engine/nodes/layer.h"

#include <string_view>

namespace engine {
struct HttpResponse;
}

namespace jolvak::Brisk {

class CPK_Base;

class CSoap_Server : public engine::Creatable<CSoap_Server, engine::Layer> {
public:
    /// Carries a `const CPK_Base*`, which is valid during the post only.
    static constexpr std::string_view kReplyNotification = "NotiCenter_NetWork";
    /// Carries a `std::string`: one of the two below, or the HTTP client's error.
    static constexpr std::string_view kErrorNotification = "NotiCenter_NetWorkError";
    static constexpr std::string_view kNoResponse = "Download";
    static constexpr std::string_view kUnreadableReply = "unreadable reply";

    bool init();
    virtual void Setup() { Create_Map(); }

    static void Send_ServerConnect(std::string_view address, int port);
    /// An empty key and the default key are not stored.
    static void SetSecret(std::string_view gameID, std::string_view key);

    /// A negative `secretType` takes that of the network globals.
    void Connect_Params(const CPK_Base& request, int secretType = -1);

    static void CallFuncND_WebResult(const engine::HttpResponse* response);
    /// `tag` is the request's method, or "error". With any other the reply is dropped.
    static void Recv_DataPacket(std::string_view body, std::string_view tag);

private:
    void Create_Map();
};

} // namespace jolvak::Brisk
