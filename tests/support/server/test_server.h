// The real game server on a loopback port, with a back door to its accounts and ways to make it fail.
#pragma once

#include "server/game/account.h"
#include "server/game/cipher.h"
#include "server/listener/http_listener.h"

#include <json/value.h>

#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

namespace rig {

enum class Fault {
    // The request is not carried out.
    Http500,
    EmptyBody,
    Garbage,       ///< a body that cannot be decrypted
    UnknownStatus, ///< a sound reply with a "serverStatus" that means nothing
    // The request is carried out.
    LostReply, ///< the exchange fails all the same
    CutReply,  ///< only the first half of the reply arrives
    LateReply, ///< the reply waits for `releaseLateReplies`
};

/// Follows `engine::clock`. Paths are written as in the request table: "Account/Auth".
class TestServer {
public:
    struct Request {
        std::string path;
        Json::Value body; ///< null when it could not be read
    };

    static constexpr int kAlways = std::numeric_limits<int>::max();

    /// Starts it, with its files in a temporary folder of its own.
    TestServer();
    ~TestServer();

    /// Ends in a slash, and stays the same over a restart.
    std::string url() const;
    const server::Cipher& cipher() const;

    void stop();
    /// Opens the stored accounts again.
    void start();
    /// From now on it speaks HTTPS only, with this certificate; `url` says so.
    void serveHttps(const server::TlsFiles& files);

    /// Changes a device's account, which is opened under `name` if there is none.
    server::Account edit(const std::string& deviceId, const std::function<void(server::Account&)>& change,
                         const std::string& name = "Player");
    /// Sets counts by item code, as in `{{200, 5000}, {1003, 1}}`; the rest stays, or is that of a new account.
    server::Account seed(const std::string& deviceId, const std::map<int, int>& items = {},
                         const std::string& name = "Player");
    /// Adds "Rival1", "Rival2" and so on, with scores that fall from `count` x 1000 to 1000.
    void seedRanking(int count);
    /// Throws when the device has none.
    server::Account account(const std::string& deviceId) const;

    /// The requests received, oldest first: all of them, or those of one path.
    std::vector<Request> requests(std::string_view path = {}) const;
    std::vector<std::string> paths() const;
    void forgetRequests();

    /// The next `times` requests to the path go wrong.
    void fail(const std::string& path, Fault fault, int times = kAlways);
    /// The next `times` requests to the path are not carried out and get this JSON text, encrypted.
    void replyWith(const std::string& path, const std::string& json, int times = kAlways);
    /// Decides the fate of each request that the two above leave alone. It is called on the server's threads.
    void chooseFaults(std::function<std::optional<Fault>(const Request&)> choose);
    /// Ends all faults and set replies.
    void mend();
    bool isKeepingAReply() const;
    void releaseLateReplies();

private:
    struct Parts;
    std::unique_ptr<Parts> parts;
};

} // namespace rig
