// The far side of the SOAP client. While one of these lives, it is the client's sender.
#pragma once

#include "engine/base/ref.h"
#include "soap/protocol/packet.h"
#include "soap/protocol/transport.h"

#include <memory>

namespace rig {

/// Keeps the requests that are built.
class SentPackets {
public:
    SentPackets();
    virtual ~SentPackets();

    /// Joined by blanks.
    std::string methods() const;
    /// Those of one method, each as "key=value key=value [key=value ...]" with a bracket to a row.
    std::vector<std::string> of(std::string_view method) const;

    std::vector<jolvak::Brisk::CPK_Base> packets;
};

/// Also sends them through the transport to a server on loopback, which answers from a script.
class SoapPeer : public SentPackets {
public:
    struct Request {
        std::string target;
        std::string action;
        std::string body;
    };

    SoapPeer();
    ~SoapPeer() override;

    /// Queues an answer; a method's last one is repeated. With none, it succeeds with no attributes and no rows.
    void answer(const std::string& method, std::string_view attributes, std::string_view rows = {});
    /// The same, with the whole HTTP body.
    void answerRaw(const std::string& method, std::string body, int status = 200);

    /// The envelope that returns `text`.
    static std::string envelope(std::string_view method, std::string_view text);

    std::vector<Request> received() const;

private:
    struct Server;
    std::unique_ptr<Server> server;
    engine::Ref<jolvak::Brisk::CSoap_Server> transport = jolvak::Brisk::CSoap_Server::create();
};

} // namespace rig
