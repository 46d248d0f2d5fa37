// HTTP on worker threads, one for each lane of requests, with replies delivered on the main thread.
#pragma once

#include "engine/base/ref.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

struct HttpRequest {
    enum class Method { Get, Post };

    Method method = Method::Get;
    std::string url;
    std::string body;
    std::vector<std::string> headers; ///< a line that is not "name: value" is left out
    std::string tag;
    /// Nobody waits for it: it goes out on a lane of its own, so that no exchange that holds the screen queues behind
    /// it.
    bool inBackground = false;
    // Both count from `send`, so that the time spent queued behind other requests is part of them.
    std::chrono::milliseconds connectTimeout = std::chrono::seconds(30);
    std::chrono::milliseconds timeout = std::chrono::seconds(60); ///< for the whole exchange
};

struct HttpResponse {
    HttpRequest request;
    bool succeeded = false; ///< a whole reply with a 2xx status
    int status = 0;
    std::string body;
    std::string error;
};

/// Speaks only http and https, and https only to a server whose certificate it can verify.
class HttpClient {
public:
    using CallBack = std::function<void(const HttpResponse&)>;

    static constexpr std::size_t kMaxReplyBytes = 8 << 20;

    HttpClient();
    ~HttpClient();

    /// From now on, an https server must show a certificate that chains to one in this PEM file, in place of the
    /// system's authorities; an empty path trusts the system's again. This lets a server sign its own certificate.
    void setTrustedCertificates(std::filesystem::path file);

    /// Always calls back, in a later frame, and keeps `target` alive until then. Requests go out one at a time for each
    /// method, so posts reach the server in order and a slow picture holds none of them up; posts in the background
    /// keep an order of their own.
    void send(HttpRequest request, Ref<Object> target, CallBack callBack);

    /// The same exchange, on the calling thread, with the time-outs counted from the call.
    HttpResponse sendAndWait(HttpRequest request);

    // For the director and the test rig.
    void deliverReplies();
    /// True when nothing is under way any more.
    bool waitForReplies(std::chrono::milliseconds patience);
    /// Drops every request at once, with no call-back.
    void cancelAll();

private:
    struct State;
    std::unique_ptr<State> state;
};

HttpClient& httpClient();

} // namespace engine
