// One accepted connection as the HTTP library reads and writes it: plain or TLS, each way within a deadline.
#pragma once

#include <httplib.h>
#include <openssl/ssl.h>

#include <array>
#include <atomic>
#include <chrono>
#include <functional>
#include <memory>

namespace server {

/// A slow or silent client cannot hold the connection past its deadline, however it spaces its bytes.
class HttpConnection final : public httplib::Stream {
public:
    using Clock = std::chrono::steady_clock;

    /// With `tls`, the connection speaks TLS with that context. Its reads end at `readDeadline`, and each write may
    /// wait for `writePatience`. A raised `stopping` ends every wait within a tenth of a second.
    HttpConnection(socket_t socket, SSL_CTX* tls, Clock::time_point readDeadline, Clock::duration writePatience,
                   const std::atomic<bool>& stopping);
    ~HttpConnection() override;
    HttpConnection(const HttpConnection&) = delete;
    HttpConnection& operator=(const HttpConnection&) = delete;

    /// The TLS handshake, within the read deadline; true at once for plain HTTP.
    bool open();

    bool is_readable() const override;
    bool is_writable() const override;
    ssize_t read(char* bytes, std::size_t size) override;
    ssize_t write(const char* bytes, std::size_t size) override;
    void get_remote_ip_and_port(std::string& ip, int& port) const override;
    void get_local_ip_and_port(std::string& ip, int& port) const override;
    socket_t socket() const override { return fd; }

private:
    enum class Want { Read, Write };

    /// Until the socket is ready or the deadline passes.
    bool await(Want want, Clock::time_point deadline) const;
    /// A call of `recv`, `send`, `SSL_read` or `SSL_write`, repeated while it would block; the byte count, or -1.
    ssize_t retry(Want direction, Clock::time_point deadline, const std::function<ssize_t()>& attempt);

    socket_t fd;
    std::unique_ptr<SSL, decltype(&SSL_free)> tls;
    Clock::time_point readDeadline;
    Clock::duration writePatience;
    const std::atomic<bool>& stopping;
    // The library reads a request a byte at a time.
    std::array<char, 4096> buffer{};
    std::size_t start = 0;
    std::size_t end = 0;
};

/// The address of either end of a socket, as digits, with its port.
std::pair<std::string, int> addressOf(socket_t socket, bool remote);

} // namespace server
