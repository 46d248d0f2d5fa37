// Takes HTTP posts on threads of its own, for as long as it lives.
#pragma once

#include <functional>
#include <future>
#include <memory>
#include <string>
#include <string_view>

namespace httplib {
class Server;
}

namespace server {

struct Response {
    int status = 200;
    std::string body;
};

class HttpListener {
public:
    /// The path comes without its leading slash.
    using Handler = std::function<Response(std::string_view path, std::string_view body)>;

    /// Port 0 takes any free one. Throws `std::runtime_error` when it cannot listen.
    HttpListener(const std::string& address, int port, Handler handler);
    ~HttpListener();

    int port() const { return boundPort; }

private:
    std::unique_ptr<httplib::Server> http;
    int boundPort = 0;
    std::future<bool> listening;
};

} // namespace server
