/*
 * Sends a packet as a SOAP envelope in an HTTP POST and turns the answer back into a record.
 * Connect_Params tags the request with its method. CallFuncND_WebResult sorts out failed transfers
 * and decodes the body, and Recv_DataPacket uses the tag to choose the kind of record to fill. The
 * outcome leaves as a notification, either the reply or an error text, so the sender of a request
 * gets no return value. Address, keys and secret type live in the network globals and must be set
 * before a request is sent.
 */
#include "soap/protocol/transport.h"

#include "engine/base/log.h"
#include "engine/base/notification_centre.h"
#include "engine/platform/http_client.h"
#include "engine/platform/settings.h"
#include "soap/protocol/envelope.h"
#include "soap/protocol/packet.h"
#include "state/network/brisk.h"
#include "state/setting_keys.h"

// Envelopes hold passwords and auth ids, so the log gets only their method and length.

namespace jolvak::Brisk {
namespace {

namespace log = engine::log;

// Used only when the settings hold no namespace of their own.
constexpr std::string_view kDefaultNamespace = "urn:jolvak:services";

// Passes the address of the caller's local record, so an observer that needs the data later must
// copy it.
void postReply(const CPK_Base& reply) {
    engine::notificationCentre().postNotification(CSoap_Server::kReplyNotification, &reply);
}

// Wraps the text in a std::string, the type that observers of this notification expect, even for
// the constants that are views.
void postError(std::string_view text) {
    engine::notificationCentre().postNotification(CSoap_Server::kErrorNotification, std::string(text));
}

} // namespace

// Setup is virtual, so a derived class can lay itself out differently without replacing init.
bool CSoap_Server::init() {
    Setup();
    return true;
}

void CSoap_Server::Create_Map() {
    setPosition({0, 0});
    setContentSize({200, 100});
}

void CSoap_Server::Send_ServerConnect(std::string_view address, int port) {
    _Set_ServerUrl(fmt::format("http://{}:{}", address, port));
}

// The game id is stored in any case. Only the key is filtered, so a skipped key leaves the stored
// one in force.
void CSoap_Server::SetSecret(std::string_view gameID, std::string_view key) {
    _Set_GameID(gameID);
    if (!key.empty() && key != _Get_DefaultSecretKey())
        _Set_SecretKey(key);
}

void CSoap_Server::Connect_Params(const CPK_Base& request, int secretType) {
    const std::string serviceNamespace = engine::settings().getString(setting::kSoapNamespace, kDefaultNamespace);
    const std::string_view service = request.info().service;
    // Any value from 0 up is cast as it stands, so the caller must pass a number that SecretType
    // has.
    const SecretType type{secretType < 0 ? _Get_SecretType() : secretType};
    const std::string envelope = writeEnvelope(request, type, serviceNamespace);

    // The service name and the namespace must match between URL, header and envelope, so all come
    // from the same variables. The tag returns with the response and is all that later tells which
    // operation the body answers. The length is counted in bytes, as HTTP requires.
    engine::httpClient().send({.method = engine::HttpRequest::Method::Post,
                               .url = fmt::format("{}/TelvoServer/services/{}?wsdl", _Get_ServerUrl(), service),
                               .body = envelope,
                               .headers = {"Content-Type: text/xml; charset=utf-8",
                                           fmt::format("SOAPAction:{}/{}", serviceNamespace, service),
                                           fmt::format("Content-Length:{}", envelope.size())},
                               .tag = request.GetMethod()},
                              this, [](const engine::HttpResponse& response) { CallFuncND_WebResult(&response); });
    log::debug("Connect_Params ==>  szRequest : {}, {} bytes", request.GetMethod(), envelope.size());
}

// Each path ends in one step: an error for a missing response, a failed transfer or a body that
// cannot be decoded, and otherwise a call to Recv_DataPacket.
void CSoap_Server::CallFuncND_WebResult(const engine::HttpResponse* response) {
    if (!response) {
        log::debug("WebImgUrl Download Error ");
        postError(kNoResponse);
        return;
    }

    const std::string& tag = response->request.tag;
    if (!tag.empty())
        log::debug("WebImgUrl Download Commpleted : {} ", tag);
    if (!response->succeeded) {
        log::debug("pHttpResponse->isSucceed() ==>  Error Buffer : {} ", response->error);
        postError(response->error);
    } else if (const std::optional<std::string> body = decodeReply(response->body)) {
        Recv_DataPacket(*body, tag);
    } else {
        postError(kUnreadableReply);
    }
}

void CSoap_Server::Recv_DataPacket(std::string_view body, std::string_view tag) {
    log::debug("Recv_DataPacket ==>  pRecvData : {}, {} bytes", tag, body.size());
    // Here the body is not parsed but stored whole as the "error" attribute, and it goes out as a
    // reply, not as an error notification.
    if (tag == "error") {
        CPK_Base reply;
        reply.set({"error", body});
        postReply(reply);
    } else if (const PacketKind kind = kindOfMethod(tag); kind != PacketKind::None) {
        // An empty record would pass for a success with no rows, and its handler would wipe what is known.
        CPK_Base reply(kind);
        if (reply.SetData(body))
            postReply(reply);
        else
            postError(kUnreadableReply);
    }
}

} // namespace jolvak::Brisk
