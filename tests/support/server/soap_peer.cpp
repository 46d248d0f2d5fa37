#include "tests/support/server/soap_peer.h"

#include "soap/requests.h"
#include "state/util/util_etc.h"

#include <fmt/format.h>
#include <httplib.h>

#include <deque>
#include <mutex>
#include <thread>

namespace rig {
namespace {

using namespace jolvak;
using Brisk::CPK_Base;

std::string describe(const Brisk::Attributes& attributes) {
    std::vector<std::string> pairs;
    for (const auto& [key, value] : attributes) {
        if (key != CPK_Base::kMethodKey)
            pairs.push_back(key + "=" + value);
    }
    return fmt::format("{}", fmt::join(pairs, " "));
}

std::string escapedReply(std::string_view method, std::string_view attributes, std::string_view rows) {
    std::string payload = fmt::format("<{0} {1}>{2}</{0}>", method, attributes, rows);
    CUtilEtc::ReplaceAll(payload, "<", "&lt;");
    return SoapPeer::envelope(method, payload);
}

} // namespace

SentPackets::SentPackets() {
    setPacketSender([this](const CPK_Base& packet) { packets.push_back(packet); });
}

SentPackets::~SentPackets() {
    setPacketSender({});
}

std::string SentPackets::methods() const {
    std::vector<std::string> names;
    for (const CPK_Base& packet : packets)
        names.push_back(packet.GetMethod());
    return fmt::format("{}", fmt::join(names, " "));
}

std::vector<std::string> SentPackets::of(std::string_view method) const {
    std::vector<std::string> found;
    for (const CPK_Base& packet : packets) {
        if (packet.GetMethod() != method)
            continue;
        std::string& text = found.emplace_back(describe(packet.attributes()));
        for (const Brisk::Attributes& row : packet.rows())
            text += " [" + describe(row) + "]";
    }
    return found;
}

struct SoapPeer::Server {
    struct Answer {
        std::string body;
        int status = 200;
    };

    void serve(const httplib::Request& request, httplib::Response& response) {
        const std::scoped_lock lock(mutex);
        requests.push_back({request.target, request.get_header_value("SOAPAction"), request.body});
        const std::string method = CUtilEtc::CFG_CopyToken(request.body, "<v:Body><", " ");
        std::deque<Answer>& queue = script[method];
        const Answer next = queue.empty() ? Answer{escapedReply(method, "", "")} : queue.front();
        if (queue.size() > 1)
            queue.pop_front();
        response.status = next.status;
        response.set_content(next.body, "text/xml");
    }

    httplib::Server http;
    std::thread thread;
    std::mutex mutex;
    std::map<std::string, std::deque<Answer>> script;
    std::vector<Request> requests;
};

SoapPeer::SoapPeer() : server(std::make_unique<Server>()) {
    server->http.set_tcp_nodelay(true);
    server->http.Post(".*", [this](const auto& request, auto& response) { server->serve(request, response); });
    Brisk::CSoap_Server::Send_ServerConnect("127.0.0.1", server->http.bind_to_any_port("127.0.0.1"));
    server->thread = std::thread([this] { server->http.listen_after_bind(); });
    // A server that is stopped before it runs would never end.
    while (!server->http.is_running())
        std::this_thread::yield();

    setPacketSender([this](const CPK_Base& packet) {
        packets.push_back(packet);
        transport->Connect_Params(packet);
    });
}

SoapPeer::~SoapPeer() {
    server->http.stop();
    server->thread.join();
}

void SoapPeer::answer(const std::string& method, std::string_view attributes, std::string_view rows) {
    answerRaw(method, escapedReply(method, attributes, rows));
}

void SoapPeer::answerRaw(const std::string& method, std::string body, int status) {
    const std::scoped_lock lock(server->mutex);
    server->script[method].push_back({std::move(body), status});
}

std::string SoapPeer::envelope(std::string_view method, std::string_view text) {
    return fmt::format("<?xml version='1.0' encoding='UTF-8'?><soapenv:Envelope><soapenv:Body><ns:{0}Response>"
                       "<ns:return>{1}</ns:return></ns:{0}Response></soapenv:Body></soapenv:Envelope>",
                       method, text);
}

std::vector<SoapPeer::Request> SoapPeer::received() const {
    const std::scoped_lock lock(server->mutex);
    return server->requests;
}

} // namespace rig
