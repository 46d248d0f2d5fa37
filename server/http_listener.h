// Takes HTTP or HTTPS posts on threads of its own, for as long as it lives.
#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace server {

struct Response {
    int status = 200;
    std::string body;
};

/// The PEM files of an HTTPS server: its certificate chain, and the private key.
struct TlsFiles {
    std::filesystem::path certificate;
    std::filesystem::path key;
};

/// How much one client may hold. Many threads, so that clients that stall hold up no others; a bound on the time to
/// read a whole request, so that none holds a thread for long; and a cap for each address, so that one client cannot
/// take them all.
struct ListenerLimits {
    std::size_t threads = 256;
    int connectionsPerAddress = 32;
    std::chrono::milliseconds requestTime{5000}; ///< from the connection's turn to the request's last byte
    std::chrono::milliseconds replyTime{5000};   ///< for each part of the reply that the client is slow to take
};

class HttpListener {
public:
    /// The path comes without its leading slash.
    using Handler = std::function<Response(std::string_view path, std::string_view body)>;

    /// Port 0 takes any free one. With `tls`, it speaks HTTPS only. Throws `std::runtime_error` when it cannot listen
    /// or the files do not make a certificate and its key.
    HttpListener(const std::string& address, int port, Handler handler, const std::optional<TlsFiles>& tls = {},
                 const ListenerLimits& limits = {});
    ~HttpListener();
    HttpListener(const HttpListener&) = delete;
    HttpListener& operator=(const HttpListener&) = delete;

    int port() const { return boundPort; }

private:
    class BoundedServer;

    std::unique_ptr<BoundedServer> http;
    int boundPort = 0;
    std::future<bool> listening;
};

} // namespace server
