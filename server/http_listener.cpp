#include "server/http_listener.h"

#include <fmt/core.h>
#include <httplib.h>

namespace server {
namespace {

constexpr std::size_t kThreads = 4;
constexpr std::size_t kMaxBodyBytes = 8192;

} // namespace

HttpListener::HttpListener(const std::string& address, int port, Handler handler)
    : http(std::make_unique<httplib::Server>()) {
    http->new_task_queue = [] { return new httplib::ThreadPool(kThreads); };
    http->set_payload_max_length(kMaxBodyBytes);
    http->set_tcp_nodelay(true);
    // An idle connection would hold a thread, and hold up stopping.
    http->set_keep_alive_max_count(1);
    // The library's default, SO_REUSEPORT, would let a second server share the port unnoticed.
    http->set_socket_options([](socket_t socket) {
        const int on = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    });
    http->Post("/(.{1,64})", [handler = std::move(handler)](const httplib::Request& request, httplib::Response& reply) {
        const Response response = handler(request.matches[1].str(), request.body);
        reply.status = response.status;
        reply.set_content(response.body, "text/plain");
    });

    boundPort = port == 0 ? http->bind_to_any_port(address) : http->bind_to_port(address, port) ? port : -1;
    if (boundPort < 0)
        throw std::runtime_error(fmt::format("cannot listen on {}:{}", address, port));
    listening = std::async(std::launch::async, [this] { return http->listen_after_bind(); });
    // A stop that came before the loop began would be lost.
    while (!http->is_running() && listening.wait_for(std::chrono::microseconds(100)) == std::future_status::timeout) {
    }
}

HttpListener::~HttpListener() {
    http->stop();
    listening.wait();
}

} // namespace server
